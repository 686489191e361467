/*
 * Loads small skeletons through SkeletonNode and compares world positions, texture coordinates and
 * skin lookups with values worked out by hand. The fixture's load() writes the JSON sections and
 * the standard atlas, then builds the node at a chosen scale. The tests go from the node to a bone
 * or slot, cast the slot's attachment to its kind, and have it compute its vertices from the
 * bones. World positions have y up and turn counter-clockwise, while texture v grows downwards. No
 * frame is stepped, so what is read comes from loading or from a direct call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/AnimationTest.h"
#include "engine/animation/Atlas.h"
#include "engine/animation/BoundingBoxAttachment.h"
#include "engine/animation/MeshAttachment.h"
#include "engine/animation/RegionAttachment.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/WeightedMeshAttachment.h"

using namespace engine;

namespace {
class SkeletonPoseTest : public engine::testing::AnimationTest {
protected:
    // The sections come without their outer brackets: bones and slots as bare lists of objects,
    // skins as bare members. A failed load gives null, so callers assert on the node before they
    // use it.
    SkeletonNode* load(const std::string& bones, const std::string& slots, const std::string& skins, float scale = 1) {
        return SkeletonNode::createWithFile(writeSkeleton(bones, slots, skins), writeStandardAtlas(), scale);
    }
};

// Turns go through sine and cosine in floats, so exact equality would be too strict. The axes are
// checked apart, so a failure shows which one is off.
void expectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// Root at (100, 50); an arm 10 along it, turned a quarter counter-clockwise and stretched twice along itself;
// a hand 5 along the arm.
const char* kArmBones = R"({"name": "root", "x": 100, "y": 50},
    {"name": "arm", "parent": "root", "x": 10, "rotation": 90, "scale": [2, 1]},
    {"name": "hand", "parent": "arm", "x": 5, "rotation": 30})";
}  // namespace

TEST_F(SkeletonPoseTest, BoneWorldsChainParentsWithCounterClockwiseTurnsFromTheMoment) {
    SkeletonNode* node = load(kArmBones, "", R"("default": {})");
    ASSERT_NE(node, nullptr);
    // The bones lie well away from the origin, yet the node takes no size from them.
    EXPECT_EQ(node->getContentSize(), (Size{0, 0}));
    Bone* hand = node->findBone("hand");
    ASSERT_NE(hand, nullptr);

    // The arm's x runs up the screen, twice as long: 5 along it is 10 up from the arm's origin (110, 50).
    expectNear({hand->getWorldX(), hand->getWorldY()}, {110, 60}, "hand origin, before any update");
    // The hand's own x is turned 30 degrees more, and stretched by the arm's scale along the arm only.
    Vec2 along = hand->localToWorld({1, 0}) - Vec2{110, 60};
    // In the arm's frame the hand's x axis is (cos 30, sin 30). The arm's scale makes that (2 cos
    // 30, sin 30), and its quarter turn makes it (-sin 30, 2 cos 30), about (-0.5, 1.73). Turning
    // before scaling would give another result.
    expectNear(along, {-std::sin(degreesToRadians(30)), 2 * std::cos(degreesToRadians(30))}, "hand x axis");

    // With the arm at 0 the hand would belong at (120, 50). The setup pose brings the 90 degrees
    // back, and the world position is read straight after, with no step between.
    node->findBone("arm")->setRotation(0);
    node->setBonesToSetupPose();
    expectNear({hand->getWorldX(), hand->getWorldY()}, {110, 60}, "back to the setup pose");
}

TEST_F(SkeletonPoseTest, RegionQuadsFollowPlacementTrimAndTheLoadScale) {
    SkeletonNode* node = load(R"({"name": "root"}, {"name": "head", "parent": "root", "x": 50, "y": 20})",
                              R"({"name": "plain", "bone": "head", "attachment": "red"},
                                 {"name": "cut", "bone": "head", "attachment": "trimmed"})",
                              R"("default": {
                                   "plain": {"red": {"kind": "region", "x": 10, "rotation": 90, "size": [40, 20]}},
                                   "cut": {"trimmed": {"kind": "region", "size": [64, 32]}}})",
                              0.5f);
    ASSERT_NE(node, nullptr);
    // The cast checks nothing at run time, so the type is asserted before the result is used.
    auto* plain = static_cast<RegionAttachment*>(node->findSlot("plain")->getAttachment());
    ASSERT_EQ(plain->getType(), AttachmentType::Region);
    // At half scale the head stands at (25, 10), the quad 20 x 10 moved 5 along the head and turned upright.
    QuadCorners corners = plain->computeWorldVertices(*node->findBone("head"));
    // Before placement this corner is (-10, 5). The quarter turn makes it (-5, -10), the offset of
    // 5 makes it (0, -10), and the head at (25, 10) brings it to (25, 0). The quad turns about its
    // own centre first and is moved afterwards.
    expectNear(corners.topLeft, {25, 0}, "top-left");
    expectNear(corners.bottomLeft, {35, 0}, "bottom-left");
    expectNear(corners.topRight, {25, 20}, "top-right");
    expectNear(corners.bottomRight, {35, 20}, "bottom-right");

    // The kept pixels are the middle half of the picture, so the quad is the middle half of 32 x 16.
    auto* cut = static_cast<RegionAttachment*>(node->findSlot("cut")->getAttachment());
    // Nothing turns this quad, so its bounding rectangle is the quad itself and can be compared
    // whole.
    Rect box = cut->computeWorldVertices(*node->findBone("head")).toRect();
    EXPECT_EQ(box, (Rect{25 - 8, 10 - 4, 16, 8}));
}

TEST_F(SkeletonPoseTest, TextureCoordinatesOfUprightAndTurnedRegionsAndMeshes) {
    SkeletonNode* node = load(R"({"name": "root"})",
                              R"({"name": "a", "bone": "root", "attachment": "a"},
                                 {"name": "m", "bone": "root", "attachment": "m"})",
                              R"("default": {
                                   "a": {"a": {"kind": "region", "region": "turned", "size": [8, 16]}},
                                   "m": {"m": {"kind": "mesh", "region": "turned", "uvs": [0, 0, 1, 0, 0, 1],
                                               "triangles": [0, 1, 2], "vertices": [0, 0, 8, 0, 0, -16]}}})");
    ASSERT_NE(node, nullptr);
    AtlasRegion* turned = node->getAtlas()->findRegion("turned");
    // Stored turned, the region takes 16 x 8 pixels of the 64 x 32 page at (48, 0).
    EXPECT_FLOAT_EQ(turned->u, 0.75f);
    // The right edge is (48 + 16) / 64 = 1 and the bottom edge 8 / 32 = 0.25. These describe the
    // stored rectangle, not the upright picture.
    EXPECT_FLOAT_EQ(turned->u2, 1.0f);
    EXPECT_FLOAT_EQ(turned->v, 0.0f);
    EXPECT_FLOAT_EQ(turned->v2, 0.25f);

    auto* region = static_cast<RegionAttachment*>(node->findSlot("a")->getAttachment());
    const QuadCorners& uv = region->getUVs();
    // On the page the picture lies a quarter turn clockwise: its x runs down the page and its y
    // runs to the left. So going from top-left to top-right changes v from 0 to 0.25 and leaves u
    // at 1.
    expectNear(uv.topLeft, {1, 0}, "the picture's top-left is the stored top-right");
    expectNear(uv.topRight, {1, 0.25f}, "top-right");
    expectNear(uv.bottomRight, {0.75f, 0.25f}, "bottom-right");
    expectNear(uv.bottomLeft, {0.75f, 0}, "bottom-left");
    // Here v is larger than v2, which shows that the corners are taken as given and not sorted.
    region->setUVs(0, 1, 1, 0, false);
    expectNear(region->getUVs().topLeft, {0, 1}, "upright: (u, v) is the top-left");
    expectNear(region->getUVs().bottomRight, {1, 0}, "and (u2, v2) the bottom-right");

    auto* mesh = static_cast<MeshAttachment*>(node->findSlot("m")->getAttachment());
    ASSERT_EQ(mesh->getType(), AttachmentType::Mesh);
    ASSERT_EQ(mesh->getUVs().size(), 3u);
    // The uvs in the file run from 0 to 1 over the upright picture. For a turned region, (x, y)
    // lands at u = 1 - 0.25y and v = 0.25x, so (0, 1) becomes (0.75, 0).
    expectNear(mesh->getUVs()[0], {1, 0}, "mesh top-left");
    expectNear(mesh->getUVs()[1], {1, 0.25f}, "mesh top-right");
    expectNear(mesh->getUVs()[2], {0.75f, 0}, "mesh bottom-left");
    // The region fields are set first and updateUVs maps over them afterwards. It has to start
    // from the uvs of the file: (1, 0) stays (1, 0) over a whole upright region, whereas mapping
    // the earlier result again would give (1, 0.25).
    mesh->regionU = 0, mesh->regionV = 0, mesh->regionU2 = 1, mesh->regionV2 = 1;
    mesh->regionRotate = false;
    mesh->updateUVs();
    expectNear(mesh->getUVs()[1], {1, 0}, "remapped over a new upright region");
}

TEST_F(SkeletonPoseTest, WeightedVerticesBlendTheirBonesAndBoxesTestPoints) {
    SkeletonNode* node = load(R"({"name": "root"}, {"name": "left", "parent": "root", "x": -10},
                                 {"name": "right", "parent": "root", "x": 10, "rotation": 90})",
                              R"({"name": "w", "bone": "root", "attachment": "w"},
                                 {"name": "box", "bone": "right", "attachment": "box"})",
                              R"("default": {
                                   "w": {"w": {"kind": "weightedMesh", "region": "red", "uvs": [0, 0, 1, 0, 0, 1],
                                     "triangles": [0, 1, 2],
                                     "vertices": [[["left", 0, 4, 1]], [["right", 2, 0, 1]],
                                                  [["left", 0, 0, 0.5], ["right", 0, 0, 0.5]]]}},
                                   "box": {"box": {"kind": "boundingBox",
                                                   "vertices": [-5, -5, 5, -5, 5, 5, -5, 5]}}})");
    ASSERT_NE(node, nullptr);
    Slot* slot = node->findSlot("w");
    ASSERT_EQ(slot->getAttachment()->getType(), AttachmentType::WeightedMesh);
    std::vector<Vec2> world;
    // A weighted mesh is reached through MeshAttachment too. It gets the whole skeleton because
    // its vertices can hang on several bones, not just on the slot's.
    static_cast<MeshAttachment*>(slot->getAttachment())->computeWorldVertices(*node->getSkeleton(), *slot, world);
    ASSERT_EQ(world.size(), 3u);
    expectNear(world[0], {-10, 4}, "on the left bone");
    // The offset (2, 0) turns with its bone to (0, 2), and the bone stands at (10, 0).
    expectNear(world[1], {10, 2}, "on the turned right bone");
    // Each bone places the vertex by itself and the weights blend the places: 0.5 * (-10, 0) + 0.5
    // * (10, 0) = (0, 0).
    expectNear(world[2], {0, 0}, "half way between the two");

    auto* box = static_cast<BoundingBoxAttachment*>(node->findSlot("box")->getAttachment());
    Bone& right = *node->findBone("right");
    // The point is in world space. Seen from the turned bone at (10, 0), (14, 4) is (4, -4),
    // within 5 of the centre, while (16, 0) below is (0, -6), outside.
    EXPECT_TRUE(box->containsPoint(right, {14, 4}));
    EXPECT_FALSE(box->containsPoint(right, {16, 0}));
}

TEST_F(SkeletonPoseTest, SkinsLookUpTheirOwnAttachmentsBeforeTheDefaultOnes) {
    SkeletonNode* node = load(R"({"name": "root"})",
                              R"({"name": "hat", "bone": "root", "attachment": "hat"},
                                 {"name": "shoe", "bone": "root", "attachment": "shoe"})",
                              R"("default": {"hat": {"hat": {"kind": "region", "region": "red", "size": [4, 4]}},
                                             "shoe": {"shoe": {"kind": "region", "region": "red", "size": [4, 4]}}},
                                 "party": {"hat": {"hat": {"kind": "region", "region": "blue", "size": [4, 4]}}})");
    ASSERT_NE(node, nullptr);
    SkeletonData* data = node->getSkeletonData();
    Skin* party = data->findSkin("party");
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(data->findSkin("work"), nullptr);
    int hat = data->findSlotIndex("hat");
    ASSERT_NE(party->getAttachment(hat, "hat"), nullptr);
    // A skin asked directly answers for itself alone. The fall-back to the default skin belongs to
    // the node's setAttachment, tested below.
    EXPECT_EQ(party->getAttachment(hat, "shoe"), nullptr);

    ASSERT_TRUE(node->setSkin("party"));
    ASSERT_TRUE(node->setAttachment("hat", "hat"));
    auto* shown = static_cast<RegionAttachment*>(node->findSlot("hat")->getAttachment());
    // Both skins have a "hat" for this slot, red in one and blue in the other, so the region's
    // name tells which skin answered.
    EXPECT_EQ(shown->getRegion()->name, "blue");
    EXPECT_TRUE(node->setAttachment("shoe", "shoe")) << "the default skin fills in";
    EXPECT_FALSE(node->setAttachment("shoe", "boot"));
    EXPECT_NE(node->findSlot("shoe")->getAttachment(), nullptr) << "an unknown attachment changes nothing";
    EXPECT_TRUE(node->setAttachment("shoe", ""));
    EXPECT_EQ(node->findSlot("shoe")->getAttachment(), nullptr);
}
