/*
 * Checks what drawing a skeleton leaves behind: the corners recorded on its slots and the colours
 * on the screen. Each test writes a skeleton file and the standard atlas into the content folder,
 * builds a node from them and draws it, either by stepping the director or straight into a
 * picture. Corners change only when the node is drawn, so a test has to draw before it reads them.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationTest.h"
#include "engine/animation/Atlas.h"
#include "engine/animation/AtlasPage.h"
#include "engine/animation/RegionAttachment.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/TextureCache.h"

using namespace engine;

namespace {
class SkeletonDrawTest : public engine::testing::AnimationTest {};

constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

// Compares the four corners to within 0.001 in a single check, so a failure prints the whole quad
// at once. Expected corners are written in the order top-left, bottom-left, top-right,
// bottom-right.
void expectCorners(const QuadCorners& actual, const QuadCorners& expected, const std::string& what) {
    auto near = [](Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; };
    EXPECT_TRUE(near(actual.topLeft, expected.topLeft) && near(actual.bottomLeft, expected.bottomLeft) &&
                near(actual.topRight, expected.topRight) && near(actual.bottomRight, expected.bottomRight))
        << what << ": top-left (" << actual.topLeft.x << ", " << actual.topLeft.y << "), bottom-left ("
        << actual.bottomLeft.x << ", " << actual.bottomLeft.y << "), top-right (" << actual.topRight.x << ", "
        << actual.topRight.y << "), bottom-right (" << actual.bottomRight.x << ", " << actual.bottomRight.y << ")";
}
}  // namespace

TEST_F(SkeletonDrawTest, EveryDrawRecordsRegionCornersInTheParentsSpaceWithoutTheNodesScale) {
    // The head is turned a quarter, so each corner of its 40 x 20 quad lands somewhere different.
    std::string file =
        writeSkeleton(R"({"name": "root"}, {"name": "head", "parent": "root", "x": 50, "y": 20, "rotation": 90})",
                      R"({"name": "face", "bone": "head", "attachment": "face"},
           {"name": "ghost", "bone": "root", "color": "#ffffff00", "attachment": "ghost"},
           {"name": "cloth", "bone": "root", "attachment": "cloth"})",
                      R"("default": {"face": {"face": {"kind": "region", "region": "red", "size": [40, 20]}},
                       "ghost": {"ghost": {"kind": "region", "region": "blue", "x": -5, "size": [10, 30]}},
                       "cloth": {"cloth": {"kind": "mesh", "region": "red", "uvs": [0, 0, 1, 0, 0, 1],
                                           "triangles": [0, 1, 2], "vertices": [0, 0, 9, 0, 0, 9]}}})");
    SkeletonNode* node = SkeletonNode::createWithFile(file, writeStandardAtlas());
    ASSERT_NE(node, nullptr);
    Node* holder = Node::create();
    holder->setPosition(1000, 1000);  // the record is in the holder's space: its own place does not count
    holder->addChild(node);
    stage()->addChild(holder);
    node->setPosition(200, 300);
    // Scale and rotation are set only to show that the recorded corners leave them out; the
    // position is the one part of the node's placement that counts.
    node->setScale(2);
    node->setRotation(30);
    step();

    // The head stands at (200 + 50, 300 + 20) = (250, 320). Its top-left corner (-20, 10), turned
    // a quarter to the left, becomes (-10, -20) and lands at (240, 300).
    expectCorners(node->findSlot("face")->getCorners(), {{240, 300}, {260, 300}, {240, 340}, {260, 340}}, "face");
    // Centred at (200 - 5, 300) and 10 x 30 in size: 190 to 200 across, 285 to 315 up.
    expectCorners(node->findSlot("ghost")->getCorners(), {{190, 315}, {190, 285}, {200, 315}, {200, 285}},
                  "a slot of alpha 0 is measured too");
    EXPECT_EQ(node->findSlot("ghost")->getCorners().toRect(), (Rect{190, 285, 10, 30}));
    expectCorners(node->findSlot("cloth")->getCorners(), {}, "a mesh gets no corners");

    node->setPosition(-20, 10);
    expectCorners(node->findSlot("face")->getCorners(), {{240, 300}, {260, 300}, {240, 340}, {260, 340}},
                  "nothing changes until the next draw");
    // The head is now at (-20 + 50, 10 + 20) = (30, 30), with the same offsets to its corners as
    // before.
    step();
    expectCorners(node->findSlot("face")->getCorners(), {{20, 10}, {40, 10}, {20, 50}, {40, 50}}, "moved");
}

TEST_F(SkeletonDrawTest, ATrimmedRegionDrawsItsKeptPixelsAndAWholePictureRewrittenOnItCoversTheWholeQuad) {
    // "trimmed" keeps the middle half of its picture, so a 200 x 200 attachment draws only its middle 100 x 100.
    std::string file = writeSkeleton(R"({"name": "root"})", R"({"name": "face", "bone": "root", "attachment": "face"})",
                                     R"("default": {"face": {"face": {"kind": "region", "region": "trimmed",
                                                                       "size": [200, 200]}}})");
    SkeletonNode* node = SkeletonNode::createWithFile(file, writeStandardAtlas());
    // Built from the same two files as the first node, to show later that rewriting one node's
    // region leaves the other's alone.
    SkeletonNode* twin = SkeletonNode::createWithFile(file, "model/skeleton.atlas");
    ASSERT_NE(node, nullptr);
    ASSERT_NE(twin, nullptr);
    node->setPosition(320, 480);
    twin->setPosition(320, 200);
    Ptr<Image> before = drawScreen(node);
    EXPECT_COLOUR(screenAt(before, {320, 480}), kGreen);
    // 75 left of the centre is inside the 200 x 200 quad, which reaches 100, but outside the kept
    // middle, which reaches 50.
    EXPECT_COLOUR(screenAt(before, {320 - 75, 480}), kBlack);
    EXPECT_EQ(node->findSlot("face")->getCorners().toRect(), (Rect{220, 380, 200, 200}))
        << "the corners are the whole picture's, whatever the atlas trimmed";

    // What the game does to put a picture of its own on a slot.
    writePicture("quarters.png", 2, 2,
                 [](int x, int y) { return y == 0 ? (x == 0 ? kRed : kGreen) : (x == 0 ? kBlue : kWhite); });
    Ptr<AtlasPage> page = AtlasPage::create("SelfAtlasPage");
    page->texture = Director::getInstance()->getTextureCache()->addImage("quarters.png");
    page->width = page->height = 2;
    // The cast relies on the file: "face" is of kind "region" in the skeleton written above.
    auto* attachment = static_cast<RegionAttachment*>(node->findSlot("face")->getAttachment());
    AtlasRegion* region = attachment->getRegion();
    // With the size equal to the original size and no offset, the region no longer counts as
    // trimmed, so its picture fills the quad. Left as they were, these fields would still describe
    // the middle 16 x 16 of a 32 x 32 picture.
    region->width = region->originalWidth = page->width;
    region->height = region->originalHeight = page->height;
    region->offsetX = region->offsetY = 0;
    region->rotate = false;
    region->u = region->v = 0;
    region->u2 = region->v2 = 1;
    region->page = page;
    // The attachment is given the same full range as the region, upright, to match rotate being
    // false.
    attachment->setUVs(0, 0, 1, 1, false);

    Ptr<Image> after = drawScreen(node);
    // Each pixel of the 2 x 2 picture covers a 100 x 100 quarter. Points 75 out from the centre
    // lie well inside their quarters, away from the seams, and the picture's first row is at the
    // top.
    EXPECT_COLOUR(screenAt(after, {320 - 75, 480 + 75}), kRed) << "the whole picture over the whole quad";
    EXPECT_COLOUR(screenAt(after, {320 + 75, 480 + 75}), kGreen);
    EXPECT_COLOUR(screenAt(after, {320 - 75, 480 - 75}), kBlue);
    EXPECT_COLOUR(screenAt(after, {320 + 75, 480 - 75}), kWhite);
    // Beyond the quad's edge at 100: the new picture fills the quad but does not grow past it.
    EXPECT_COLOUR(screenAt(after, {320 - 110, 480}), kBlack);
    EXPECT_EQ(node->findSlot("face")->getCorners().toRect(), (Rect{220, 380, 200, 200}));
    EXPECT_COLOUR(screenAt(drawScreen(twin), {320, 200}), kGreen) << "a second model of the same files keeps its own";

    // A page lives while something holds it: a region given another lets the game's own page go, never the atlas's.
    Ptr<SkeletonNode> keep(node);
    // Weak pointers watch both pages without keeping them alive: the one made here, and the
    // atlas's own, which the region no longer points to.
    WeakPtr<AtlasPage> first(page.get());
    WeakPtr<AtlasPage> atlasPage(node->getAtlas()->getPages().front().get());
    // Gives up the test's own hold, so the region is the last to keep the page until it gets
    // another one.
    page = nullptr;
    region->page = AtlasPage::create("SelfAtlasPage");
    // Lets go of what the pool still holds, so that only real owners count. The node has no parent
    // and needs the pointer taken above to live through this.
    AutoreleasePool::instance().drain();
    EXPECT_FALSE(first);
    EXPECT_TRUE(atlasPage);
}

TEST_F(SkeletonDrawTest, SlotsDrawInOrderWithTheirBlendModesAndPremultipliedColours) {
    // A red bar behind, then blue squares over it: half transparent, added, multiplied; and a mesh on its own.
    std::string file =
        writeSkeleton(R"({"name": "root"})",
                      R"({"name": "bar", "bone": "root", "attachment": "bar"},
           {"name": "half", "bone": "root", "color": "#ffffff80", "attachment": "half"},
           {"name": "add", "bone": "root", "blend": "additive", "attachment": "add"},
           {"name": "times", "bone": "root", "blend": "multiply", "attachment": "times"},
           {"name": "cloth", "bone": "root", "attachment": "cloth"})",
                      R"("default": {"bar": {"bar": {"kind": "region", "region": "red", "x": 100, "size": [300, 60]}},
                       "half": {"half": {"kind": "region", "region": "blue", "size": [40, 40]}},
                       "add": {"add": {"kind": "region", "region": "blue", "x": 100, "size": [40, 40]}},
                       "times": {"times": {"kind": "region", "region": "blue", "x": 200, "size": [40, 40]}},
                       "cloth": {"cloth": {"kind": "mesh", "region": "blue", "uvs": [0, 0, 1, 0, 0, 1],
                                           "triangles": [0, 1, 2], "vertices": [0, 100, 60, 100, 0, 160]}}})");
    // The node's place is added to the file's numbers: the bar runs from 50 to 350 across and 370
    // to 430 up, with the squares centred on it at 100, 200 and 300.
    SkeletonNode* node = SkeletonNode::createWithFile(file, writeStandardAtlas());
    ASSERT_NE(node, nullptr);
    node->setPosition(100, 400);
    Ptr<Image> shot = drawScreen(node);
    // 250 lies between the added and the multiplied square, so only the bar shows.
    EXPECT_COLOUR(screenAt(shot, {100 + 150, 400 + 20}), kRed);
    Color4B half = screenAt(shot, {100, 400});
    // Alpha 0x80 is 128 of 255, about 0.502. The red behind keeps 255 * 0.498 = 127, and the blue
    // adds 255 * 0.502 = 128.
    EXPECT_NEAR(half.r, 127, 3);
    EXPECT_EQ(half.g, 0);
    EXPECT_NEAR(half.b, 128, 3) << "half of blue over half of red: the slot's alpha scales the colour too";
    // The additive square: blue added to the bar's red, with neither one dimmed.
    EXPECT_COLOUR(screenAt(shot, {200, 400}), (Color4B{255, 0, 255, 255}));
    EXPECT_COLOUR(screenAt(shot, {300, 400}), kBlack) << "blue times red";
    // The triangle's corners land at (100, 500), (160, 500) and (100, 560). This point is 10 in
    // from both straight sides; the next one, 50 and 50 in, is past the slanted side, where the
    // two add up to 60.
    EXPECT_COLOUR(screenAt(shot, {110, 510}), kBlue) << "the mesh";
    EXPECT_COLOUR(screenAt(shot, {150, 550}), kBlack) << "outside the mesh's one triangle";
}
