/*
 * Checks how SpineUtils puts pictures, canvases and skins on the slots of a skeleton, and how it
 * tells whether a point lies in a slot. Tests build a small skeleton with model(), change a slot
 * by name and then look at pixels of the drawn screen, at the atlas region behind the slot or at
 * the list of displayed textures. That list is static, so the fixture empties it after each test.
 * The lifetime tests watch textures and pages through weak pointers, which do not keep them alive,
 * and step a frame before they look.
 */
#include "scribble/SpineUtils.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/AtlasPage.h"
#include "engine/animation/AtlasRegion.h"
#include "engine/animation/RegionAttachment.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "scribble/CanvasTest.h"

using engine::Color4B;
using engine::Vec2;
using scribble::SpineUtils;

namespace {

// The middle of the 320 x 480 screen that the tests read back; the attachment offsets in model()
// are added to it to find a slot on the screen.
constexpr Vec2 kSkeletonAt{160, 240};

class SpineUtilsTest : public scribble::testing::CanvasTest {
protected:
    // Textures one test leaves in the static list would be counted by the next, and a test below
    // expects a size of exactly one.
    void TearDown() override { SpineUtils::clearDisplayTexs(); }

    // "top" and "bottom" are 40 x 40 regions standing at (0, 30) and (0, -30) from the skeleton's origin, both
    // cut from one shared atlas region; "hat" has a second skin with a picture of its own.
    engine::SkeletonNode* model() {
        // One flat grey, so a slot that still shows the atlas reads (90, 90, 90) wherever it is
        // sampled.
        picture("model.png", 32, 32, [](int, int) { return Color4B{90, 90, 90, 255}; });
        text("model.atlas", R"({"format": "atlas", "version": 1, "pages": [{"file": "model.png", "size": [32, 32],
            "regions": [{"name": "grey", "xy": [0, 0], "size": [16, 16]}, {"name": "other", "xy": [16, 0], "size": [16, 16]}]}]})");
        // "bare" has no attachment, and the "party" skin knows no attachment but the hat's: both
        // are there for the cases in which a change finds nothing to work on.
        std::string json = R"({"format": "skeleton", "version": 1, "bones": [{"name": "root"}],
            "slots": [{"name": "top", "bone": "root", "attachment": "top"},
                      {"name": "bottom", "bone": "root", "attachment": "bottom"},
                      {"name": "hat", "bone": "root", "attachment": "hat"},
                      {"name": "bare", "bone": "root"}],
            "skins": {"default": {
                "top": {"top": {"kind": "region", "region": "grey", "y": 30, "size": [40, 40]}},
                "bottom": {"bottom": {"kind": "region", "region": "grey", "y": -30, "size": [40, 40]}},
                "hat": {"hat": {"kind": "region", "region": "grey", "x": 100, "size": [10, 10]}}},
              "party": {"hat": {"hat": {"kind": "region", "region": "other", "x": 100, "size": [10, 10]}}}},
            "animations": {}})";
        engine::SkeletonNode* skeleton = engine::SkeletonNode::createWithFile(text("model.json", json), "model.atlas");
        // GoogleTest's ASSERT macros need a function that returns void, so this one can only use
        // EXPECT.
        EXPECT_NE(skeleton, nullptr);
        skeleton->setPosition(kSkeletonAt);
        scene()->addChild(skeleton);
        return skeleton;
    }

    // Row 0 is the top of the picture: red and green above, blue and yellow below. With a
    // different colour in each quarter, a flip or a turn shows in the samples.
    std::string quadrants() {
        return picture("quadrants.png", 16, 16,
                       [](int x, int y) { return y < 8 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : kYellow); });
    }

    // Compares with exactly 1, so a texture listed twice fails just as a missing one does.
    static bool listed(engine::Texture2D* texture) {
        const auto& list = SpineUtils::getDisplayTexs();
        return std::count_if(list.begin(), list.end(),
                             [texture](const auto& shown) { return shown.get() == texture; }) == 1;
    }
};

TEST_F(SpineUtilsTest, APictureShowsUprightOnTheSlotAndReachesEverySlotSharingItsRegion) {
    engine::SkeletonNode* skeleton = model();
    ASSERT_TRUE(SpineUtils::changeDisplay(skeleton, "top", quadrants()));
    auto screen = player().readPixels({0, 0, 320, 480});
    ASSERT_TRUE(screen);
    // The slot's square is centred on (160, 270) and reaches 20 to each side, so offsets of 10
    // fall in the middle of a quarter: (150, 280) is in the top left one, which is red.
    Vec2 centre = kSkeletonAt + Vec2{0, 30};
    EXPECT_COLOUR(at(screen, centre + Vec2{-10, 10}), kRed);
    EXPECT_COLOUR(at(screen, centre + Vec2{10, 10}), kGreen);
    EXPECT_COLOUR(at(screen, centre + Vec2{-10, -10}), kBlue);
    // The other slot keeps its own texture coordinates, a part of the region: it shows part of the new picture.
    Color4B shared = at(screen, kSkeletonAt + Vec2{0, -30});
    EXPECT_NE(shared, (Color4B{90, 90, 90, 255}));
}

TEST_F(SpineUtilsTest, ACanvasTextureShowsUprightToo) {
    engine::SkeletonNode* skeleton = model();
    auto* canvas = engine::RenderTexture::create(4, 4);
    // The band covers rows 2 to 4 of the canvas, its upper half. OpenGL keeps a drawn texture
    // bottom row first, unlike a picture loaded from a file, so an upright picture does not prove
    // that a canvas stands upright.
    auto* band = engine::LayerColor::create(kRed, 4, 2);
    band->setPosition(0, 2);
    canvas->begin();
    canvas->drawNode(band);
    canvas->end();
    ASSERT_TRUE(SpineUtils::changeDisplayByRendertextrure(skeleton, "top", canvas->getTexture()));
    auto screen = player().readPixels({0, 0, 320, 480});
    // These points are 10 above and 10 below the slot's centre at (160, 270), one in each half of
    // the canvas.
    EXPECT_COLOUR(at(screen, kSkeletonAt + Vec2{0, 40}), kRed);
    EXPECT_NE(at(screen, kSkeletonAt + Vec2{0, 20}), kRed);
}

TEST_F(SpineUtilsTest, EveryTextureShownIsKeptOnceAndAMissingSlotChangesNothingElse) {
    engine::SkeletonNode* skeleton = model();
    engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(quadrants());
    auto* region = static_cast<engine::RegionAttachment*>(skeleton->findSlot("hat")->getAttachment())->getRegion();
    // Kept only to compare addresses at the end; it is never followed.
    engine::AtlasPage* page = region->page;
    SpineUtils::changeDisplay(skeleton, "top", texture);
    SpineUtils::changeDisplay(skeleton, "hat", texture);
    EXPECT_TRUE(listed(texture));

    engine::Texture2D* other =
        engine::Director::getInstance()->getTextureCache()->addImage(solidPicture("red.png", 2, kRed));
    // "nowhere" is no slot at all and "bare" is a slot without an attachment. The call still
    // succeeds for both, since its result tells whether there was a texture, not whether a slot
    // took it.
    for (const char* slot : {"nowhere", "bare"}) EXPECT_TRUE(SpineUtils::changeDisplay(skeleton, slot, other));
    EXPECT_TRUE(listed(other)) << "kept although no slot shows it";

    std::size_t before = SpineUtils::getDisplayTexs().size();
    EXPECT_FALSE(SpineUtils::changeDisplay(skeleton, "hat", std::string("missing.png")));
    // The cast selects the overload that takes a texture. A null one fails like a file that cannot
    // be loaded, and neither may add to the list.
    EXPECT_FALSE(SpineUtils::changeDisplay(skeleton, "hat", static_cast<engine::Texture2D*>(nullptr)));
    EXPECT_EQ(SpineUtils::getDisplayTexs().size(), before);
    EXPECT_NE(region->page.get(), page) << "the hat's own change stays";
}

// The painted face is a new canvas on every screen that shows it: kept for good, the memory would grow with every
// round of the story, and a cached picture kept so could never be purged.
TEST_F(SpineUtilsTest, APictureLivesWhileASlotShowsItAndGoesWithTheModel) {
    engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache();
    // Two models, since a model's slots share one region.
    engine::SkeletonNode* painted = model();
    engine::SkeletonNode* dressed = model();
    // The test holds both textures weakly, so whatever keeps them alive past the next frame is the
    // work of changeDisplay.
    engine::WeakPtr<engine::Texture2D> canvas = engine::RenderTexture::create(4, 4)->getTexture();
    engine::WeakPtr<engine::Texture2D> cached = cache->addImage(quadrants());
    SpineUtils::changeDisplay(painted, "top", canvas.get());
    SpineUtils::changeDisplay(dressed, "top", cached.get());
    // Lets a frame pass, so that references held only until its end are gone before the purge;
    // otherwise they could keep the textures alive and hide a missing owner.
    player().step();
    cache->removeUnusedTextures();
    EXPECT_TRUE(canvas) << "a purge took the canvas from under its slot";
    EXPECT_TRUE(cached) << "a purge took the picture from under its slot";
    EXPECT_TRUE(listed(canvas.get()));

    painted->removeFromParent();
    dressed->removeFromParent();
    player().step();
    cache->removeUnusedTextures();
    EXPECT_FALSE(canvas);
    EXPECT_FALSE(cached);
    // A further change on a third model must leave the new red picture as the sole entry, so the
    // two dead textures have to be off the list by then.
    SpineUtils::changeDisplay(model(), "top", solidPicture("red.png", 2, kRed));
    EXPECT_EQ(SpineUtils::getDisplayTexs().size(), 1u) << "the list still names pictures that are gone";
}

TEST_F(SpineUtilsTest, AChangedRegionFreesThePageOfTheChangeBeforeButNeverTheAtlasPage) {
    engine::SkeletonNode* skeleton = model();
    auto* region = static_cast<engine::RegionAttachment*>(skeleton->findSlot("top")->getAttachment())->getRegion();
    engine::WeakPtr<engine::AtlasPage> atlasPage = region->page.get();
    SpineUtils::changeDisplay(skeleton, "top", quadrants());
    // The first change gave the region a page of its own, recognised by its name, in place of the
    // page loaded with the atlas.
    engine::WeakPtr<engine::AtlasPage> first = region->page.get();
    EXPECT_EQ(first->name, SpineUtils::kAtlasPageName);
    SpineUtils::changeDisplay(skeleton, "top", solidPicture("red.png", 2, kRed));
    player().step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(atlasPage);
    // The region takes the size of the picture it shows: 2 for red.png, where the atlas gave it
    // 16.
    EXPECT_EQ(region->width, 2);
}

TEST_F(SpineUtilsTest, ASkinChangeFindsTheSlotsAttachmentInThatSkin) {
    engine::SkeletonNode* skeleton = model();
    engine::Slot* hat = skeleton->findSlot("hat");
    engine::Attachment* before = hat->getAttachment();
    // Three calls that must do nothing: an unknown skin, an unknown slot, and a slot for which
    // "party" has no attachment.
    SpineUtils::changeSkin(skeleton, "nothing", "hat");
    SpineUtils::changeSkin(skeleton, "party", "nowhere");
    SpineUtils::changeSkin(skeleton, "party", "top");
    EXPECT_EQ(hat->getAttachment(), before);
    SpineUtils::changeSkin(skeleton, "party", "hat");
    ASSERT_NE(hat->getAttachment(), before);
    auto* region = static_cast<engine::RegionAttachment*>(hat->getAttachment())->getRegion();
    // The default hat is cut from "grey", so this name shows that the attachment came from the
    // other skin.
    EXPECT_EQ(region->name, "other");
}

TEST_F(SpineUtilsTest, APointIsInASlotWhenInsideItsLastDrawnQuad) {
    engine::SkeletonNode* skeleton = model();
    engine::Slot* slot = skeleton->findSlot("top");
    // A diamond: top-left (0, 10), bottom-left (-10, 0), top-right (10, 0), bottom-right (0, -10).
    slot->setCorners({{0, 10}, {-10, 0}, {10, 0}, {0, -10}});
    // Inside means |x| + |y| < 10. (4, 4) gives 8 and is in; (7, 7) gives 14 and is out, though a
    // bounding box would hold it. The corner (10, 0) gives exactly 10 and counts as outside.
    struct Case {
        Vec2 p;
        bool inside;
    } cases[] = {{{0, 0}, true},   {{4, 4}, true},   {{-4, -4}, true}, {{7, 7}, false},
                 {{-8, 8}, false}, {{10, 0}, false}, {{20, 0}, false}};
    for (const Case& c : cases) EXPECT_EQ(SpineUtils::isPointInSlot(slot, c.p), c.inside) << c.p.x << ", " << c.p.y;
}

}  // namespace
