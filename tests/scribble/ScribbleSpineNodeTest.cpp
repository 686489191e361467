/*
 * Checks a canvas that stands in for the picture of one skeleton slot: it follows the slot's place
 * and turn, takes touches there, and is shown by the model through an atlas page of its own. Tests
 * build a skeleton from generated files with model(), bind a canvas with slotCanvas(), then step a
 * frame so the canvas moves to its slot. Canvases live in a static cache keyed by slot name, which
 * outlasts a scene and must be cleared before a name is used for a fresh one.
 */
#include "scribble/ScribbleSpineNode.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Atlas.h"
#include "engine/animation/AtlasPage.h"
#include "engine/animation/AtlasRegion.h"
#include "engine/animation/RegionAttachment.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "scribble/CanvasTest.h"

using engine::Vec2;
using scribble::Scribble;
using scribble::ScribbleSpineNode;

namespace {

constexpr Vec2 kSkeletonAt{160, 240};

class ScribbleSpineNodeTest : public scribble::testing::CanvasTest {
protected:
    // The cache is shared by all tests in the process, so a canvas left under "face" would be
    // handed to the next test that creates one. The name passed is ignored and everything goes.
    void TearDown() override { ScribbleSpineNode::clearScribbleNodeInCache(""); }

    // A skeleton at (160, 240) whose "face" slot shows a 32 x 32 region on a bone at (20, 10) turned by
    // `turn` degrees counter-clockwise; "cloth" is a mesh wholly left of and below the origin; "box" is a
    // bounding box and "empty" shows nothing. `face` is the face's atlas region.
    engine::SkeletonNode* model(float turn,
                                const std::string& face = R"({"name": "face", "xy": [0, 0], "size": [32, 32]})") {
        // The 64 x 32 page holds two 32 x 32 regions side by side, the face at x 0 and the cloth
        // at x 32. Its grey differs from the red paint, so red on screen can come from the canvas
        // alone.
        picture("model.png", 64, 32, [](int, int) { return engine::Color4B{90, 90, 90, 255}; });
        text("model.atlas", R"({"format": "atlas", "version": 1, "pages": [{"file": "model.png", "size": [64, 32],
            "regions": [)" + face +
                                R"(, {"name": "cloth", "xy": [32, 0], "size": [32, 32]}]}]})");
        // The turn is written into the bone's rotation, so it reaches the slot through the
        // skeleton's own transforms and not through the node.
        std::string json = R"({"format": "skeleton", "version": 1,
            "bones": [{"name": "root"}, {"name": "head", "parent": "root", "x": 20, "y": 10, "rotation": )" +
                           std::to_string(turn) + R"(}],
            "slots": [{"name": "face", "bone": "head", "attachment": "face"},
                      {"name": "cloth", "bone": "root", "attachment": "cloth"},
                      {"name": "box", "bone": "root", "attachment": "box"},
                      {"name": "empty", "bone": "root"}],
            "skins": {"default": {
                "face": {"face": {"kind": "region", "region": "face", "size": [32, 32]}},
                "cloth": {"cloth": {"kind": "mesh", "region": "cloth", "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2],
                                    "vertices": [-30, -30, -10, -30, -30, -10]}},
                "box": {"box": {"kind": "boundingBox", "vertices": [0, 0, 10, 0, 0, 10]}}}},
            "animations": {}})";
        engine::SkeletonNode* skeleton = engine::SkeletonNode::createWithFile(text("model.json", json), "model.atlas");
        EXPECT_NE(skeleton, nullptr);
        skeleton->setPosition(kSkeletonAt);
        scene()->addChild(skeleton);
        return skeleton;
    }

    // The canvas of a slot, set up as the paint logics do, behind the model.
    ScribbleSpineNode* slotCanvas(engine::SkeletonNode* skeleton, const std::string& slot) {
        ScribbleSpineNode* node = ScribbleSpineNode::create({32, 32}, slot);
        // Skeleton and slot are set before displaySkin(), which needs them to find the attachment
        // that will show the canvas. For a name already in the cache, create() returns the old
        // canvas and ignores the size.
        node->setSkeletonAnimation(skeleton);
        node->setSlot(skeleton->findSlot(slot));
        node->displaySkin();
        node->useBrush(solidPicture("dot.png", 4, kRed), Scribble::Paint);
        node->useTarget(solidPicture("red.png", 32, kRed));
        scene()->addChild(node, -1000);
        return node;
    }

    // Brings an angle into the range above -180 up to 180, so that whole turns do not matter when
    // angles are compared. fmod keeps the sign of its input: -270 stays -270 and becomes 90, 360
    // becomes 0, and -180 becomes 180.
    static float normalised(float degrees) {
        float d = std::fmod(degrees, 360.0f);
        if (d <= -180) d += 360;
        if (d > 180) d -= 360;
        return d;
    }
};

TEST_F(ScribbleSpineNodeTest, TheCacheKeepsOneCanvasANameUntilCleared) {
    ScribbleSpineNode* eye = ScribbleSpineNode::create({16, 16}, "eye");
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(ScribbleSpineNode::create({64, 64}, "eye"), eye);
    EXPECT_EQ(eye->getCanvasSize().width, 16) << "the second size is ignored";
    ScribbleSpineNode::create({8, 8}, "lip");
    ScribbleSpineNode::removeScribbleNodeInCache("lip");
    EXPECT_EQ(ScribbleSpineNode::getScribbleNodeIncache("lip"), nullptr);
    EXPECT_EQ(ScribbleSpineNode::getScribbleNodeIncache("eye"), eye);
    // Clearing under a name that was never cached still drops "eye", which shows that the argument
    // selects nothing.
    ScribbleSpineNode::clearScribbleNodeInCache("anything");
    EXPECT_EQ(ScribbleSpineNode::getScribbleNodeIncache("eye"), nullptr);
}

TEST_F(ScribbleSpineNodeTest, TheCanvasTurnsWithARegionSlot) {
    for (float turn : {0.0f, 30.0f, 90.0f, -90.0f, 180.0f, 135.0f}) {
        engine::SkeletonNode* skeleton = model(turn);
        ScribbleSpineNode* node = slotCanvas(skeleton, "face");
        player().step();
        // The node's rotation runs clockwise and the bone's counter-clockwise, so the two cancel:
        // a turn of 30 needs a rotation of -30. Normalising also accepts 225 for a turn of 135,
        // since their sum is a full 360.
        EXPECT_NEAR(normalised(node->getRotation() + turn), 0, 0.01f) << turn;
        EXPECT_NEAR(node->getPositionX(), kSkeletonAt.x + 20, 0.01f) << turn;
        EXPECT_NEAR(node->getPositionY(), kSkeletonAt.y + 10, 0.01f) << turn;
        // The next round asks for "face" again; without the clearing it would get this round's
        // canvas, still tied to a skeleton that is about to leave the scene.
        ScribbleSpineNode::clearScribbleNodeInCache("");
        scene()->removeAllChildren();
    }
}

TEST_F(ScribbleSpineNodeTest, PaintLandsUnderTheFingerOnAMovedAndTurnedSlotAndShowsUpright) {
    engine::SkeletonNode* skeleton = model(30);
    ScribbleSpineNode* node = slotCanvas(skeleton, "face");
    // Only the slot shows the canvas here, so that the screen tells what the model shows.
    node->getCanvas()->getSprite()->setVisible(false);
    node->enable();
    // The step comes before the tap because the touch is converted through the node's position and
    // rotation, which are set during the frame.
    player().step();

    // Slot point (8, 8) from its centre, turned 30 degrees counter-clockwise: canvas pixel (24, 24).
    auto turned = [](Vec2 v) {
        // The angle is 30 degrees in radians. The offset (8, 8) becomes about (2.93, 10.93), which
        // puts the finger near (182.93, 260.93) on the screen.
        float c = std::cos(0.5235988f), s = std::sin(0.5235988f);
        return Vec2{v.x * c - v.y * s, v.x * s + v.y * c};
    };
    Vec2 centre = kSkeletonAt + Vec2{20, 10};
    Vec2 finger = centre + turned({8, 8});
    player().tap(finger);

    auto canvas = pixels(node->getCanvas());
    // The 4 x 4 dot centred on (24, 24) covers 22..26 both ways. The second sample, at y 7.5, is
    // the same spot mirrored top to bottom and must stay empty.
    EXPECT_COLOUR(at(canvas, {23.5f, 23.5f}), kRed);
    EXPECT_COLOUR(at(canvas, {23.5f, 7.5f}), kClear);
    auto screen = player().readPixels({0, 0, 320, 480});
    ASSERT_TRUE(screen);
    EXPECT_COLOUR(at(screen, finger), kRed);
    EXPECT_NE(at(screen, centre + turned({8, -8})), kRed) << "not mirrored top to bottom";
    EXPECT_NE(at(screen, centre + turned({-8, 8})), kRed) << "nor left to right";
}

TEST_F(ScribbleSpineNodeTest, OnATrimmedRegionTheCanvasSpansAndShowsTheWholePicture) {
    // The atlas kept only the top-right quarter of the face's picture.
    engine::SkeletonNode* skeleton =
        model(0, R"({"name": "face", "xy": [0, 0], "size": [16, 16], "orig": [32, 32], "offset": [16, 0]})");
    ScribbleSpineNode* node = slotCanvas(skeleton, "face");
    node->getCanvas()->getSprite()->setVisible(false);
    node->enable();
    player().step();
    Vec2 centre = kSkeletonAt + Vec2{20, 10};
    // The centre is that of the full 32 x 32 picture. Centring on the kept quarter would be off by
    // 8 points each way.
    EXPECT_NEAR(node->getPositionX(), centre.x, 0.01f);
    EXPECT_NEAR(node->getPositionY(), centre.y, 0.01f);

    Vec2 finger = centre + Vec2{-8, -8};  // in the quarter the atlas trimmed off
    player().tap(finger);
    // Red here means the model draws the canvas over the full picture size; a region still trimmed
    // to 16 x 16 would not reach this point.
    auto screen = player().readPixels({0, 0, 320, 480});
    ASSERT_TRUE(screen);
    EXPECT_COLOUR(at(screen, finger), kRed);
}

TEST_F(ScribbleSpineNodeTest, AMeshSlotCentresTheCanvasOnItsOwnVertices) {
    engine::SkeletonNode* skeleton = model(0);
    ScribbleSpineNode* node = slotCanvas(skeleton, "cloth");
    player().step();
    // The vertices span -30..-10 on both axes, so the middle of their bounds is (-20, -20). Their
    // average would be about (-23.3, -23.3), so this tells the two apart.
    EXPECT_EQ(node->getPosition(), (kSkeletonAt + Vec2{-20, -20}));
    EXPECT_EQ(node->getRotation(), 0);
}

TEST_F(ScribbleSpineNodeTest, ASlotWithABoundingBoxOrNothingChangesNothing) {
    engine::SkeletonNode* skeleton = model(0);
    for (const char* slot : {"box", "empty"}) {
        ScribbleSpineNode* node = slotCanvas(skeleton, slot);
        // The position is set after the slot is bound, so any movement seen after the step comes
        // from the frame's update.
        node->setPosition(5, 6);
        player().step();
        EXPECT_EQ(node->getPosition(), (Vec2{5, 6})) << slot;
    }
}

TEST_F(ScribbleSpineNodeTest, ShowingTheCanvasAgainFreesThePageShownBeforeButNeverTheAtlasPage) {
    engine::SkeletonNode* skeleton = model(0);
    auto* face = static_cast<engine::RegionAttachment*>(skeleton->findSlot("face")->getAttachment());
    // The weak pointer is taken before slotCanvas(), which points the region at another page. It
    // watches the atlas's page without keeping it alive.
    engine::WeakPtr<engine::AtlasPage> atlasPage = face->getRegion()->page.get();
    engine::AtlasPage& own = *skeleton->getAtlas()->getPages().front();
    // These settings have to be in place before the canvas is shown, because the new page copies
    // them at that moment.
    own.minFilter = own.magFilter = engine::Texture2D::kNearest;
    own.uWrap = own.vWrap = engine::Texture2D::kRepeat;
    ScribbleSpineNode* node = slotCanvas(skeleton, "face");
    engine::WeakPtr<engine::AtlasPage> first = face->getRegion()->page.get();
    EXPECT_EQ(first->name, ScribbleSpineNode::kAtlasPageName);
    EXPECT_EQ(first->texture, node->getCanvas()->getTexture());
    EXPECT_EQ(first->width, 32);
    EXPECT_EQ(first->height, 32);
    // Filters and wraps come from the atlas's first page.
    EXPECT_EQ(first->minFilter, engine::Texture2D::kNearest);
    EXPECT_EQ(first->magFilter, engine::Texture2D::kNearest);
    EXPECT_EQ(first->uWrap, engine::Texture2D::kRepeat);
    EXPECT_EQ(first->vWrap, engine::Texture2D::kRepeat);
    EXPECT_TRUE(atlasPage) << "the atlas keeps its own page";
    // Showing the canvas again puts a new page in the region and releases the one `first` watches.
    // The weak pointer turns empty once nothing else holds that page.
    node->displaySkin();
    player().step();  // the frame's autorelease pool lets go of the first page too
    EXPECT_FALSE(first);
    EXPECT_TRUE(atlasPage);
}

}  // namespace
