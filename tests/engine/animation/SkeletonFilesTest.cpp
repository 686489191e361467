/*
 * Feeds skeleton and atlas text to SkeletonNode::createWithFile and checks what comes back. Small
 * JSON fragments are joined into a whole document by skeleton(), so a case can swap one section
 * and keep the others good. The damaged cases stand in a table that one test walks, writing both
 * text files afresh for each row and expecting a null node and a logged reason. The other tests
 * load good files, ask for absent ones, and follow a three-page atlas down to its textures and the
 * texture cache.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/AnimationTest.h"
#include "engine/animation/Atlas.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {
class SkeletonFilesTest : public engine::testing::AnimationTest {};

// The page names its picture without a folder, while the tests write it to model/ beside the
// atlas, so the loader has to look for it next to the atlas file.
const char* kAtlas = R"({"format": "atlas", "version": 1, "pages": [{"file": "skeleton.png", "size": [64, 32],
    "regions": [{"name": "red", "xy": [0, 0], "size": [16, 16]}]}]})";

// Parents have to stand before their children: the table below has a case where a parent listed
// later is refused.
const char* kBones = R"([{"name": "root"}, {"name": "head", "parent": "root", "y": 10}])";
// These names tie the fragments together: "head" must be in the bones, and "red" must be found
// under "face" in a skin. A case that changes one fragment has to keep those links or it fails for
// another reason.
const char* kSlots = R"([{"name": "face", "bone": "head", "attachment": "red"}])";
// Nested as skin, slot, attachment name. No "region" is given, so the attachment's own name,
// "red", has to be the one found in the atlas.
const char* kSkins = R"({"default": {"face": {"red": {"kind": "region", "size": [16, 16]}}}})";

// Pastes the pieces in unparsed, so each argument must be a complete JSON value with its own
// brackets. Animations default to an empty object because few cases need them.
std::string skeleton(const std::string& bones, const std::string& slots, const std::string& skins,
                     const std::string& animations = "{}") {
    return R"({"format": "skeleton", "version": 1, "bones": )" + bones + R"(, "slots": )" + slots + R"(, "skins": )" +
           skins + R"(, "animations": )" + animations + "}";
}

// Hangs all later bones straight on b0, so only their count can be at fault, not their depth or
// order. For 3 it gives b0, then b1 and b2 with parent b0; a count below 1 still gives b0.
std::string manyBones(int count) {
    std::string bones = R"([{"name": "b0"})";
    for (int i = 1; i < count; ++i) bones += R"(, {"name": "b)" + std::to_string(i) + R"(", "parent": "b0"})";
    return bones + "]";
}

// The fields go in after "kind" and a comma, so they must be a non-empty list of members with no
// comma at the end. The result stands in for kSkins and keeps its face and red names, which kSlots
// relies on.
std::string mesh(const std::string& fields) {
    return R"({"default": {"face": {"red": {"kind": "mesh", )" + fields + "}}}}";
}

struct BrokenFile {
    // Only a label for the failure message; it plays no part in the check.
    const char* what;
    std::string skeleton;
    std::string atlas;
    const char* reason;  // a part of the logged reason
};

// The reasons give the place as a path with indices from zero, so bones[1].parent is the second
// bone. Rows such as the unknown parent pass no slots and an empty default skin, because kSlots
// needs the bone "head" and could otherwise fail for a reason of its own.
std::vector<BrokenFile> brokenFiles() {
    // Half of a good document leaves brackets open, so the parser runs into the end of the text
    // and not into a wrong character.
    std::string good = skeleton(kBones, kSlots, kSkins);
    // Some rows sit just past a limit. 1001 bones is one too many, index 3 is one past the
    // vertices 0 to 2, and a region at x 56 with width 16 ends at 72 on a page 64 wide. Two keys
    // both at 0.5 are refused as well, so key times must rise and not merely never fall.
    return {
        {"cut off", good.substr(0, good.size() / 2), kAtlas, "cut off"},
        {"not JSON at all", "\x89PNG\r\n", kAtlas, "not JSON"},
        {"nested a hundred thousand deep", std::string(100000, '[') + std::string(100000, ']'), kAtlas,
         "must be an object"},
        {"another format", R"({"format": "layout", "version": 1})", kAtlas, "format"},
        {"bones not a list", skeleton(R"({"root": {}})", kSlots, kSkins), kAtlas, "bones: must be an array"},
        {"a number that is text", skeleton(R"([{"name": "root", "x": "12"}])", "[]", R"({"default": {}})"), kAtlas,
         "bones[0].x: must be a number"},
        {"an unknown parent",
         skeleton(R"([{"name": "root"}, {"name": "a", "parent": "ghost"}])", "[]", R"({"default": {}})"), kAtlas,
         "bones[1].parent"},
        {"a parent listed later (a cycle)",
         skeleton(R"([{"name": "root"}, {"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}])", "[]",
                  R"({"default": {}})"),
         kAtlas, "bones[1].parent"},
        {"a second root", skeleton(R"([{"name": "root"}, {"name": "other"}])", "[]", R"({"default": {}})"), kAtlas,
         "bones[1]"},
        {"an absurd count of bones", skeleton(manyBones(1001), "[]", R"({"default": {}})"), kAtlas, "more than 1000"},
        {"a slot on no bone", skeleton(kBones, R"([{"name": "face", "bone": "neck"}])", R"({"default": {}})"), kAtlas,
         "slots[0].bone"},
        {"no default skin", skeleton(kBones, "[]", R"({"party": {}})"), kAtlas, "default"},
        {"a picture the atlas lacks",
         skeleton(kBones, kSlots, R"({"default": {"face": {"red": {"kind": "region", "region": "pink",
                                                          "size": [4, 4]}}}})"),
         kAtlas, "pink"},
        {"an unknown attachment kind", skeleton(kBones, kSlots, R"({"default": {"face": {"red": {"kind": "text"}}}})"),
         kAtlas, "kind"},
        {"a triangle index out of range",
         skeleton(kBones, kSlots, mesh(R"("uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 3],
                                          "vertices": [0, 0, 1, 0, 0, 1])")),
         kAtlas, "triangles[2]"},
        {"vertices that do not match the uvs",
         skeleton(kBones, kSlots, mesh(R"("uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2], "vertices": [0, 0])")),
         kAtlas, "vertices"},
        {"weights that do not add up", skeleton(kBones, kSlots, R"({"default": {"face": {"red": {"kind": "weightedMesh",
             "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2],
             "vertices": [[["head", 0, 0, 0.5]], [["head", 1, 0, 1]], [["head", 0, 1, 1]]]}}}})"),
         kAtlas, "add up"},
        {"a setup attachment in no skin",
         skeleton(kBones, R"([{"name": "face", "bone": "head", "attachment": "x"}])", kSkins), kAtlas,
         "slots[0].attachment"},
        {"keys out of order", skeleton(kBones, kSlots, kSkins, R"({"nod": {"bones": {"head": {"rotate": [
             {"time": 0.5, "value": 1}, {"time": 0.5, "value": 2}]}}}})"),
         kAtlas, "rotate[1].time"},
        {"an unknown ease",
         skeleton(kBones, kSlots, kSkins,
                  R"({"nod": {"bones": {"head": {"rotate": [{"time": 0, "value": 1, "ease": "wobble"}]}}}})"),
         kAtlas, "ease"},
        {"an animated slot that does not exist",
         skeleton(kBones, kSlots, kSkins,
                  R"({"blink": {"slots": {"eye": {"color": [{"time": 0, "value": "#ffffff"}]}}}})"),
         kAtlas, "eye"},
        {"a cut-off atlas", skeleton(kBones, kSlots, kSkins), std::string(kAtlas).substr(0, 40), "atlas"},
        {"a region past its page", skeleton(kBones, kSlots, kSkins),
         R"({"format": "atlas", "version": 1, "pages": [{"file": "skeleton.png", "size": [64, 32],
             "regions": [{"name": "red", "xy": [56, 0], "size": [16, 16]}]}]})",
         "past the edge"},
        {"a page picture that is missing", skeleton(kBones, kSlots, kSkins),
         R"({"format": "atlas", "version": 1, "pages": [{"file": "gone.png", "size": [64, 32], "regions": []}]})",
         "gone.png"},
    };
}
}  // namespace

TEST_F(SkeletonFilesTest, DamagedFilesCountAsMissingAndSayWhy) {
    // The picture stays good through the whole loop, so the row about a missing picture has to
    // name another file.
    writeSolidPicture("model/skeleton.png", 64, 32, {255, 0, 0, 255});
    for (const BrokenFile& broken : brokenFiles()) {
        // Both files are rewritten for each row, or the damage of one row would carry over into
        // the next. The paths stay the same, so the loader has to read the files again on each
        // call.
        write("model/skeleton.json", broken.skeleton);
        write("model/skeleton.atlas", broken.atlas);
        EXPECT_EQ(SkeletonNode::createWithFile("model/skeleton.json", "model/skeleton.atlas"), nullptr) << broken.what;
        // "model/skeleton" begins both paths, so it fits whether the skeleton or the atlas gets
        // the blame.
        EXPECT_TRUE(warned({"model/skeleton", broken.reason}))
            << broken.what << ": nothing logged with \"" << broken.reason << "\"";
    }
}

TEST_F(SkeletonFilesTest, AGoodFileLoadsAndMissingFilesGiveNothing) {
    writeSolidPicture("model/skeleton.png", 64, 32, {255, 0, 0, 255});
    write("model/skeleton.json", skeleton(kBones, kSlots, kSkins));
    write("model/skeleton.atlas", kAtlas);
    SkeletonNode* node = SkeletonNode::createWithFile("model/skeleton.json", "model/skeleton.atlas");
    ASSERT_NE(node, nullptr);
    // This also vouches for the shared fragments: if they caused warnings themselves, the damaged
    // cases would prove little.
    EXPECT_TRUE(warnings().empty());
    ASSERT_NE(node->findSlot("face"), nullptr);
    EXPECT_NE(node->findSlot("face")->getAttachment(), nullptr);
    EXPECT_EQ(node->findSlot("nose"), nullptr);

    // Each call pairs one absent file with one that has just loaded, so either file missing is
    // enough to fail.
    EXPECT_EQ(SkeletonNode::createWithFile("model/gone.json", "model/skeleton.atlas"), nullptr);
    EXPECT_EQ(SkeletonNode::createWithFile("model/skeleton.json", "model/gone.atlas"), nullptr);
}

TEST_F(SkeletonFilesTest, EveryPageShowsItsOwnPictureOnceAndABrokenPageFailsTheLoad) {
    writeSolidPicture("model/skeleton.png", 64, 32, {255, 0, 0, 255});
    writeSolidPicture("model/skeleton2.png", 32, 32, {0, 255, 0, 255});
    writeSolidPicture("model/skeleton3.png", 16, 16, {0, 0, 255, 255});
    write("model/skeleton.json", skeleton(kBones, kSlots, kSkins));
    write("model/skeleton.atlas", R"({"format": "atlas", "version": 1, "pages": [
        {"file": "skeleton.png", "size": [64, 32], "regions": [{"name": "red", "xy": [0, 0], "size": [16, 16]}]},
        {"file": "skeleton2.png", "size": [32, 32], "regions": [{"name": "green", "xy": [0, 0], "size": [16, 16]}]},
        {"file": "skeleton3.png", "size": [16, 16], "regions": [{"name": "blue", "xy": [0, 0], "size": [16, 16]}]}]})");
    SkeletonNode* node = SkeletonNode::createWithFile("model/skeleton.json", "model/skeleton.atlas");
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(warnings().empty());
    const char* files[] = {"model/skeleton.png", "model/skeleton2.png", "model/skeleton3.png"};
    const char* regions[] = {"red", "green", "blue"};
    // The three widths differ, so a page that got another page's picture would be noticed.
    const int widths[] = {64, 32, 16};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(files[i]);
        Texture2D* texture = node->getAtlas()->findRegion(regions[i])->page->texture;
        // A fatal check, since the next line reads through the pointer.
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPixelsWide(), widths[i]);
        // The cache holds the page under its file: a sprite of the same file decodes nothing again.
        EXPECT_EQ(Director::getInstance()->getTextureCache()->addImage(files[i]), texture);
    }

    // The first load left the pictures in the cache under their files. Without this the second
    // load could take the good skeleton2.png from there and never read the damaged bytes.
    Director::getInstance()->getTextureCache()->removeAllTextures();
    // The text starts with the signature of a PNG, so it passes for one at first glance and fails
    // only when it is decoded.
    write("model/skeleton2.png", "\x89PNG\r\n\x1a\n not a picture after all");
    EXPECT_EQ(SkeletonNode::createWithFile("model/skeleton.json", "model/skeleton.atlas"), nullptr);
    EXPECT_TRUE(warned({"model/skeleton", "skeleton2.png"}));
}
