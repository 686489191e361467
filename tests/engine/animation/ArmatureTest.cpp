/*
 * Checks armatures from the file text through to pixels: loading and forgetting a file, posing
 * bones, switching displays, drawing, and playing movements. The fixture writes a small flower
 * file and its pictures, then loads them through the shared data manager, from which
 * Armature::create() finds "flower" by name. Tests that need time to pass put the armature on the
 * stage and step the director, one movement frame per step, while callbacks append what they hear
 * to one list in the order it arrives. Tests of pose, displays and drawing work on an armature
 * that is never put on the stage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationTest.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureAnimation.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/animation/ArmatureData.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/animation/ArmatureSkin.h"
#include "engine/core/FileUtils.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

// A stem turned upright with a bloom on top (in front, by its z) and a blue back bone behind it at the same
// place; a leaf with two pictures; a bare bone on the left with none. "nod" loops a bloom nod with an event half
// way, "fade" fades the bloom and hides the leaf, "grow" plays once with events at both ends.
const char* kFlower = R"({"format": "armature", "version": 1, "armatures": [{"name": "flower",
  "bones": [
    {"name": "root"},
    {"name": "stem", "parent": "root", "rotation": 90},
    {"name": "bloom", "parent": "stem", "x": 100, "rotation": -90, "z": 1, "displays": [{"image": "bloom.png"}]},
    {"name": "leaf", "parent": "root", "x": 10, "y": 30, "rotation": 20, "scale": [1.5, 2], "display": 1,
     "displays": [{"image": "leaf.png", "anchor": [0, 0.5]}, {"image": "leaf2.png"}]},
    {"name": "back", "parent": "root", "y": 100, "displays": [{"image": "back.png"}]},
    {"name": "bare", "parent": "root", "x": -100}],
  "movements": [
    {"name": "nod", "frames": 60, "loop": true,
     "bones": {"bloom": {"rotate": [{"frame": 0, "value": 0, "ease": "quadIn"}, {"frame": 30, "value": -10},
                                    {"frame": 60, "value": 0}]}},
     "events": [{"frame": 30, "name": "nodded"}]},
    {"name": "fade", "frames": 30,
     "bones": {"bloom": {"opacity": [{"frame": 0, "value": 255}, {"frame": 30, "value": 0}]},
               "leaf": {"display": [{"frame": 0, "value": 0}, {"frame": 15, "value": -1}]}}},
    {"name": "grow", "frames": 20, "events": [{"frame": 20, "name": "ended"}, {"frame": 0, "name": "began"}]}]}]})";

// Starts each test with the flower already loaded. The base class destroys the data manager in
// TearDown(), so what one test adds or removes is not there for the next.
class ArmatureTest : public engine::testing::AnimationTest {
protected:
    // The base SetUp() has to run first: it makes the "flower" folder that the pictures go into,
    // and the director the tests step. A failed ASSERT here makes the test framework skip the
    // test's body.
    void SetUp() override {
        AnimationTest::SetUp();
        writeSolidPicture("flower/bloom.png", 20, 20, kRed);
        writeSolidPicture("flower/leaf.png", 8, 4, kGreen);
        writeSolidPicture("flower/leaf2.png", 6, 6, kGreen);
        writeSolidPicture("flower/back.png", 40, 40, kBlue);
        write("flower/flower.ExportJson", kFlower);
        ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo("flower/flower.ExportJson"));
    }

    // Makes a flower that survives stepping, since the stage holds it when a step empties the
    // autorelease pool. Both callbacks write into heard, so movement reports ("start nod") and
    // frame events ("nodded @30") can be compared as one sequence.
    Armature* makeOnStage() {
        Armature* armature = Armature::create("flower");
        stage()->addChild(armature);
        armature->getAnimation()->setMovementEventCallFunc(
            [this](Armature*, MovementEventType type, const std::string& movement) {
                // Indexed by the enum's number, so the names must stay in the order of
                // MovementEventType's values: start 0, complete 1, loop complete 2.
                static const char* kNames[] = {"start", "complete", "loop complete"};
                heard.push_back(std::string(kNames[static_cast<int>(type)]) + " " + movement);
            });
        armature->getAnimation()->setFrameEventCallFunc([this](Armature*, const std::string& event, int frame) {
            heard.push_back(event + " @" + std::to_string(frame));
        });
        return armature;
    }

    // Reports since the test began or last cleared it; a test clears it before playing the next
    // movement it wants to compare on its own.
    std::vector<std::string> heard;
};
}  // namespace

TEST_F(ArmatureTest, DataAddedTwiceOrRemovedTwiceOrWhileInUseIsHarmless) {
    ArmatureDataManager* manager = ArmatureDataManager::getInstance();
    // SetUp() has already loaded this file, so this is the second add, and it still has to report
    // success.
    EXPECT_TRUE(manager->addArmatureFileInfo("flower/flower.ExportJson"));
    ArmatureData* data = manager->getArmatureData("flower");
    ASSERT_NE(data, nullptr);

    Armature* armature = makeOnStage();
    ASSERT_NE(armature, nullptr);
    std::vector<std::string> misses;
    // The observer writes into the local list by reference, so it is taken off again below before
    // that list goes out of scope.
    FileUtils::getInstance()->setMissObserver([&](const std::string& name) { misses.push_back(name); });
    // Three removals in a row: a loaded file, the same file once it is forgotten, and a name that
    // was never added. The last two must neither fail nor go looking for the file.
    manager->removeArmatureFileInfo("flower/flower.ExportJson");
    manager->removeArmatureFileInfo("flower/flower.ExportJson");
    manager->removeArmatureFileInfo("flower/never.ExportJson");
    FileUtils::getInstance()->setMissObserver(nullptr);
    EXPECT_TRUE(misses.empty()) << "forgetting a file the pack lacks reads nothing";
    EXPECT_EQ(manager->getArmatureData("flower"), nullptr);
    EXPECT_EQ(Armature::create("flower"), nullptr);
    EXPECT_TRUE(warned({"flower"}));

    // The armature on stage keeps what it was made from.
    armature->getAnimation()->play("nod");
    // Frame 40 of "nod" lies between the keys at 30 (-10) and 60 (0), so the bloom is still turned
    // away from its setup angle of -90. That shows the movement plays on after the manager has
    // forgotten the data.
    step(40);
    EXPECT_EQ(armature->getArmatureData(), data);
    EXPECT_NE(armature->getBone("bloom")->getRotation(), -90);

    // A failed add must not get in the way of the good one that follows.
    EXPECT_FALSE(manager->addArmatureFileInfo("flower/missing.ExportJson"));
    EXPECT_TRUE(manager->addArmatureFileInfo("flower/flower.ExportJson")) << "and it can come back";
    EXPECT_NE(Armature::create("flower"), nullptr);
}

// Nothing is stepped or drawn here, so create() alone has to leave the world transforms worked
// out.
TEST_F(ArmatureTest, BonesStandPosedAsSoonAsTheArmatureIsMade) {
    Armature* armature = Armature::create("flower");
    ASSERT_NE(armature, nullptr);
    ArmatureBone* bloom = armature->getBone("bloom");
    ASSERT_NE(bloom, nullptr);
    // The stem's 90 degrees turn the bloom's x of 100 into (0, 100). The bloom's own -90 cancels
    // the stem's turn, which leaves the level axis a = 1, b = 0.
    const AffineTransform& world = bloom->getNodeToArmatureTransform();
    EXPECT_NEAR(world.tx, 0, 1e-4f);
    EXPECT_NEAR(world.ty, 100, 1e-4f) << "100 along the upright stem";
    EXPECT_NEAR(world.a, 1, 1e-4f) << "turned back level";
    EXPECT_NEAR(world.b, 0, 1e-4f);

    const BonePose& leaf = armature->getBone("leaf")->getBoneData().bone.setup;
    EXPECT_FLOAT_EQ(leaf.x, 10);
    EXPECT_FLOAT_EQ(leaf.y, 30);
    EXPECT_FLOAT_EQ(leaf.scaleX, 1.5f);
    EXPECT_FLOAT_EQ(leaf.scaleY, 2);

    // The map gives its bones in order of name, so the expected list is alphabetical and not in
    // the file's order. A null bone would add "?" to its name and fail the comparison.
    std::vector<std::string> names;
    for (const auto& [name, bone] : armature->getBoneMap()) names.push_back(name + (bone ? "" : "?"));
    EXPECT_EQ(names, (std::vector<std::string>{"back", "bare", "bloom", "leaf", "root", "stem"}));
    EXPECT_EQ(armature->getBone("branch"), nullptr);
}

// The leaf starts with two displays and shows number 1. The test never steps, so the nodes it
// makes stay alive in the autorelease pool without a parent.
TEST_F(ArmatureTest, DisplayListsTakeAnyNodeAddedAtAnIndexAndMinusOneHides) {
    Armature* armature = Armature::create("flower");
    ArmatureBone* leaf = armature->getBone("leaf");
    EXPECT_EQ(leaf->getDisplayIndex(), 1) << "the file's display";
    auto* skin = dynamic_cast<ArmatureSkin*>(leaf->getDisplayRenderNode());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->getDisplayName(), "leaf2.png");
    EXPECT_EQ(skin->getContentSize(), (Size{6, 6}));
    EXPECT_EQ(armature->getBone("bare")->getDisplayRenderNode(), nullptr) << "a bone without displays shows none";

    Node* own = Node::create();
    Node* extra = Node::create();
    leaf->addDisplay(own, 0);
    // After the replacement at 0 there are still two displays, so index 7 lies past the end and
    // the node lands at index 2, which is the index shown next.
    leaf->addDisplay(extra, 7);
    EXPECT_EQ(leaf->getDisplayCount(), 3u) << "replaced at 0, appended past the end";
    EXPECT_EQ(leaf->getDisplay(0), own);
    leaf->changeDisplayWithIndex(2);
    EXPECT_EQ(leaf->getDisplayRenderNode(), extra);
    EXPECT_EQ(extra->getParent(), nullptr) << "a display has no parent";
    leaf->changeDisplayWithIndex(9);
    EXPECT_EQ(leaf->getDisplayRenderNode(), extra) << "an index out of range changes nothing";
    leaf->changeDisplayWithIndex(-1);
    EXPECT_EQ(leaf->getDisplayRenderNode(), nullptr);
}

// With the armature at (320, 480), the bloom and the back bone both stand at (320, 580). The red
// picture reaches 10 from there and the blue one 20, so a point 15 to the right is past the red
// and still on the blue.
TEST_F(ArmatureTest, DisplaysDrawAtTheirBonesInOrderOfZ) {
    Armature* armature = Armature::create("flower");
    Sprite* own = Sprite::create(writeSolidPicture("own.png", 10, 10, kGreen));
    armature->getBone("bare")->addDisplay(own, 0);
    armature->getBone("bare")->changeDisplayWithIndex(0);
    armature->setPosition(320, 480);

    Ptr<Image> shot = drawScreen(armature);
    EXPECT_COLOUR(screenAt(shot, {320, 580}), kRed) << "the bloom, in front of the back bone listed after it";
    EXPECT_COLOUR(screenAt(shot, {320 + 15, 580}), kBlue) << "the back bone's bigger picture around it";
    EXPECT_COLOUR(screenAt(shot, {220, 480}), kGreen) << "a sprite made by code shows at its bone";
    // The armature's own origin: the root has no picture, and the small leaf is drawn around (330,
    // 510), clear of this point.
    EXPECT_COLOUR(screenAt(shot, {320, 480}), kBlack);
}

TEST_F(ArmatureTest, ABonesBlendReachesThePicturesItShowsAndThoseAddedLater) {
    Armature* armature = Armature::create("flower");
    armature->setPosition(320, 480);
    ArmatureBone* bloom = armature->getBone("bloom");
    // One and one adds source to target: red (255, 0, 0) over blue (0, 0, 255) gives (255, 0,
    // 255).
    bloom->setBlendFunc({BlendFunc::kOne, BlendFunc::kOne});
    EXPECT_COLOUR(screenAt(drawScreen(armature), {320, 580}), (Color4B{255, 0, 255, 255}))
        << "the red bloom added to the blue behind it";

    // This sprite joins after the blend was set, so addDisplay() itself has to hand the bone's
    // blend on to it.
    Sprite* later = Sprite::create(writeSolidPicture("later.png", 10, 10, kGreen));
    bloom->addDisplay(later, 0);
    EXPECT_EQ(later->getBlendFunc(), (BlendFunc{BlendFunc::kOne, BlendFunc::kOne}));
    Sprite* untouched = Sprite::create("later.png");
    armature->getBone("bare")->addDisplay(untouched, 0);
    EXPECT_EQ(untouched->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED) << "other bones leave theirs alone";
}

// Plays a movement that ends, a loop, a loop told to play once, a stopped one and an unknown one,
// and compares the whole list of reports each time. A missing, repeated or misplaced report
// therefore fails.
TEST_F(ArmatureTest, MovementsReportStartCompleteAndEventsOnce) {
    Armature* armature = makeOnStage();
    armature->getAnimation()->play("grow");
    EXPECT_TRUE(heard.empty()) << "nothing is reported inside the call";
    // Ten steps more than the movement's 20 frames, to show that the end is reported once and the
    // frame stays at 20. The file lists "ended" before "began", yet events come in order of their
    // frames.
    step(30);
    EXPECT_EQ(heard, (std::vector<std::string>{"start grow", "began @0", "ended @20", "complete grow"}));
    EXPECT_TRUE(armature->getAnimation()->isComplete());
    EXPECT_FLOAT_EQ(armature->getAnimation()->getCurrentFrame(), 20);

    heard.clear();
    armature->getAnimation()->play("nod");
    // 130 frames hold two full rounds of 60, with the event at 30 and 90 and the loop's end at 60
    // and 120. The next event would only come at 150.
    step(130);
    EXPECT_EQ(heard, (std::vector<std::string>{"start nod", "nodded @30", "loop complete nod", "nodded @30",
                                               "loop complete nod"}));

    heard.clear();
    // The 0 overrides the file's "loop": true, so the end is reported as complete and not as loop
    // complete. Ten further steps bring no second round.
    armature->getAnimation()->play("nod", 0);
    step(70);
    EXPECT_EQ(heard, (std::vector<std::string>{"start nod", "nodded @30", "complete nod"})) << "played once";

    heard.clear();
    armature->getAnimation()->play("nod");
    // Stopped before the event at 30, so the 60 steps that follow would pass both the event and
    // the loop's end if the movement still ran.
    step(10);
    armature->getAnimation()->stop();
    float stoppedAt = armature->getAnimation()->getCurrentFrame();
    step(60);
    EXPECT_EQ(heard, (std::vector<std::string>{"start nod"})) << "a stopped movement reports nothing more";
    EXPECT_FLOAT_EQ(armature->getAnimation()->getCurrentFrame(), stoppedAt);

    // An unknown name leaves a warning and keeps the current movement's name.
    armature->getAnimation()->play("wiggle");
    EXPECT_TRUE(warned({"wiggle"}));
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "nod");
}

// Both callbacks change the animation while it is reporting: the first starts another movement,
// the second takes the armature off the stage that keeps it alive.
TEST_F(ArmatureTest, ACallbackMayPlayAnotherMovementOrRemoveTheArmature) {
    Armature* armature = makeOnStage();
    ArmatureAnimation* animation = armature->getAnimation();
    // Replaces only the frame event callback; the movement callback from makeOnStage() stays and
    // records both starts.
    animation->setFrameEventCallFunc([&](Armature* a, const std::string& event, int) {
        heard.push_back(event);
        if (event == "began") a->getAnimation()->play("nod");
    });
    animation->play("grow");
    step(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"start grow", "began", "start nod"}));
    EXPECT_EQ(animation->getCurrentMovementID(), "nod");

    WeakPtr<Armature> watch(armature);
    // Without this, "began" would start "nod" again. That one loops and reports no Complete, so
    // the armature would never be removed.
    animation->setFrameEventCallFunc(nullptr);
    animation->setMovementEventCallFunc([&](Armature* a, MovementEventType type, const std::string&) {
        if (type == MovementEventType::Complete) a->removeFromParent();
    });
    animation->play("grow");
    // "grow" completes at frame 20, and the steps after that have to run without the armature.
    step(30);
    EXPECT_FALSE(watch) << "removed from its own callback, and gone at the end of the frame";
}

TEST_F(ArmatureTest, MovementKeysPoseBonesSetOpacityAndSwitchDisplays) {
    Armature* armature = makeOnStage();
    ArmatureBone* bloom = armature->getBone("bloom");
    armature->getAnimation()->play("nod");
    // Half way to the key at 30, quadIn has covered 0.5 * 0.5 = 0.25 of -10, which adds -2.5 to
    // the setup angle of -90.
    step(15);
    EXPECT_NEAR(bloom->getRotation(), -90 - 2.5f, 0.1f) << "quadIn a quarter of the way at half time";

    // "fade" has no rotation keys for the bloom, so the turn left by "nod" must be undone by
    // play() itself: the checks up to the next step see no time pass.
    armature->getAnimation()->play("fade");
    EXPECT_FLOAT_EQ(bloom->getRotation(), -90) << "a new movement starts from the setup pose";
    EXPECT_EQ(armature->getBone("leaf")->getDisplayIndex(), 0) << "frame 0 is posed at once";
    // Ten of 30 frames on, the opacity is 255 * (1 - 10 / 30) = 170. The leaf's next display key
    // is at 15, so it still shows 0; ten frames later that key has hidden it.
    step(10);
    EXPECT_NEAR(bloom->getDisplayRenderNode()->getOpacity(), 170, 2);
    EXPECT_EQ(armature->getBone("leaf")->getDisplayIndex(), 0);
    step(10);
    EXPECT_EQ(armature->getBone("leaf")->getDisplayIndex(), -1);
}

namespace {
// One damaged file: what labels the case when a check fails, text is the file's content, and
// reason is a phrase that has to stand in the same warning as the file's name.
struct BrokenArmature {
    const char* what;
    std::string text;
    const char* reason;
};

// Wraps a bones list and a movements list, both JSON with their brackets, into a file with one
// armature named "broken". A case can thus damage one list and leave the rest valid.
std::string armatureWith(const std::string& bones, const std::string& movements = "[]") {
    return R"({"format": "armature", "version": 1, "armatures": [{"name": "broken", "bones": )" + bones +
           R"(, "movements": )" + movements + "}]}";
}

// Builds a list of movements m0, m1 and so on, one frame long each. Asked for 501, it ends at
// m500, one more than the limit the warning names.
std::string manyMovements(int count) {
    std::string list = "[";
    for (int i = 0; i < count; ++i)
        list += std::string(i ? ", " : "") + R"({"name": "m)" + std::to_string(i) + R"(", "frames": 1})";
    return list + "]";
}

// The smallest bones list used here; with no movements it loads, as the end of the next test
// shows.
const char* kRoot = R"([{"name": "root"}])";
}  // namespace

TEST_F(ArmatureTest, DamagedFilesCountAsMissingAndSayWhy) {
    // The undamaged text. Without its last ten characters it stops inside the key "movements",
    // before any bracket is closed.
    std::string good = armatureWith(kRoot);
    const BrokenArmature cases[] = {
        {"cut off", good.substr(0, good.size() - 10), "cut off"},
        {"a display out of range",
         armatureWith(R"([{"name": "root", "display": 2, "displays": [{"image": "a.png"}]}])"), "out of range"},
        {"an unknown parent", armatureWith(R"([{"name": "root"}, {"name": "a", "parent": "b"}])"), "parent"},
        {"a wrong type", armatureWith(kRoot, R"([{"name": "m", "frames": 10, "loop": "yes"}])"), "true or false"},
        {"a key after the last frame",
         armatureWith(kRoot,
                      R"([{"name": "m", "frames": 10, "bones": {"root": {"rotate": [{"frame": 11, "value": 1}]}}}])"),
         "last frame"},
        {"an event after the last frame",
         armatureWith(kRoot, R"([{"name": "m", "frames": 10, "events": [{"frame": 12, "name": "e"}]}])"), "last frame"},
        {"a movement of an unknown bone", armatureWith(kRoot, R"([{"name": "m", "frames": 10, "bones": {"leg": {}}}])"),
         "leg"},
        {"an absurd count", armatureWith(kRoot, manyMovements(501)), "more than 500"},
    };
    // Every case overwrites the same file, and each must be refused whole: the add fails, and no
    // armature named "broken" is left behind.
    for (const BrokenArmature& broken : cases) {
        write("broken.ExportJson", broken.text);
        EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo("broken.ExportJson")) << broken.what;
        EXPECT_TRUE(warned({"broken.ExportJson", broken.reason}))
            << broken.what << ": nothing logged with \"" << broken.reason << "\"";
        EXPECT_EQ(ArmatureDataManager::getInstance()->getArmatureData("broken"), nullptr) << broken.what;
    }
    // Good text under the name that has failed until now: an earlier failure must not be
    // remembered against the file.
    write("broken.ExportJson", good);
    EXPECT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo("broken.ExportJson"));
}
