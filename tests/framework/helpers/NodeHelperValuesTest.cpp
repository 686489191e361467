/*
 * Checks the NodeHelper calls whose results are pictures, timers, random values, dates or strings.
 * Pictures are judged by single pixels, chosen just inside and just outside the expected edges.
 * Timers run on the engine's scheduler and need the player to let time pass. Date results are
 * compared with those of UtilSet, so the two must keep agreeing. The text cases at the end use the
 * helper without the fixture.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/graphics/Image.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "framework/FrameworkTest.h"
#include "framework/helpers/NodeHelper.h"
#include "framework/helpers/UtilSet.h"

using engine::Color4B;
using engine::Vec2;
using framework::NodeHelper;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};

class NodeHelperValuesTest : public FrameworkTest {
protected:
    NodeHelper* helper() const { return NodeHelper::getInstance(); }
};

TEST_F(NodeHelperValuesTest, ACaptureAtKeptScaleIsCentredOnATransparentCanvasAndPutsEveryNodeBack) {
    // Scale, anchor and the ignore flag all get unusual values, so any property the capture
    // changes and fails to restore shows up below.
    auto* square = engine::LayerColor::create(kRed, 40, 40);
    square->setPosition(10, 20);
    square->setScale(2);
    square->setAnchorPoint({0.25f, 0.75f});
    square->setIgnoreAnchorPointForPosition(true);
    // The square never joins the scene, so this pointer is what keeps it alive through the
    // captures.
    engine::Ptr<engine::Node> kept = square;

    engine::Ptr<engine::RenderTexture> canvas = helper()->captureScreen({square}, {320, 480}, true);
    ASSERT_TRUE(canvas);
    engine::Ptr<engine::Image> image = canvas->newImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getWidth(), 320);
    EXPECT_EQ(image->getPixel(160, 240).r, 255);
    // Centred on (160, 240), a 40 x 40 square spans 140 to 180 across. Pixel 141 is therefore red
    // and 137 still transparent. With the node's own scale of 2 it would span 120 to 200 and cover
    // 137 as well.
    EXPECT_EQ(image->getPixel(141, 221).r, 255) << "40 x 40 at scale 1";
    EXPECT_EQ(image->getPixel(137, 240).a, 0);
    EXPECT_EQ(image->getPixel(5, 5).a, 0);

    EXPECT_EQ(square->getPosition(), Vec2(10, 20));
    EXPECT_FLOAT_EQ(square->getScale(), 2);
    EXPECT_EQ(square->getAnchorPoint(), Vec2(0.25f, 0.75f));
    EXPECT_TRUE(square->isIgnoreAnchorPointForPosition());

    // Without keepScale a canvas of half the visible area draws at half size.
    canvas = helper()->captureScreen({square}, {320, 480}, false);
    image = canvas->newImage();
    EXPECT_EQ(image->getPixel(160, 240).r, 255);
    EXPECT_EQ(image->getPixel(137, 240).a, 0);
    EXPECT_EQ(image->getPixel(175, 240).a, 0);
}

TEST_F(NodeHelperValuesTest, AScaledCopyIsAnUprightPictureOfTheScaledSizeAndTheSpriteKeepsTheScale) {
    // Red over green, so that a copy upside down shows.
    std::vector<uint8_t> bytes;
    // Four bytes per pixel, top row first: 25 red rows, then 25 green ones.
    for (int row = 0; row < 50; ++row) {
        for (int column = 0; column < 100; ++column)
            bytes.insert(bytes.end(), {uint8_t(row < 25 ? 255 : 0), uint8_t(row < 25 ? 0 : 255), 0, 255});
    }
    engine::Ptr<engine::Image> halves = engine::Image::create();
    ASSERT_TRUE(halves->initWithRawData(bytes.data(), bytes.size(), 100, 50));
    // Written into the pack folder, so that the sprite can load it by its bare name.
    ASSERT_TRUE(halves->saveToFile(pack / "halves.png", false));
    auto* sprite = engine::Sprite::create("halves.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(300, 300);
    engine::Ptr<engine::Sprite> copy = helper()->getScaleSprite(sprite, 0.5f);
    ASSERT_TRUE(copy);
    // Half of 100 x 50. The copy has this as its real content size, while the original sprite
    // keeps its size and is left with a scale of 0.5.
    EXPECT_EQ(copy->getContentSize(), engine::Size(50, 25));
    EXPECT_FLOAT_EQ(sprite->getScale(), 0.5f);
    EXPECT_EQ(sprite->getPosition(), Vec2(300, 300));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));

    copy->setPosition(100, 100);
    scene()->addChild(copy);
    // The copy is 25 high and centred at 100, so it reaches from 87.5 to 112.5. Since y grows
    // upwards, 108 lies in the upper, red half and 92 in the lower, green one.
    EXPECT_EQ(pixelAt({100, 108}).r, 255);
    EXPECT_EQ(pixelAt({100, 92}).g, 255);

    EXPECT_EQ(helper()->getScaleSprite(nullptr, 0.5f), nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Error, "Assert failed"), 1);
}

TEST_F(NodeHelperValuesTest, DelayedCallsRunOnceAndANodesCallGoesWithTheNode) {
    int plain[2] = {0, 0};
    // Two calls with the same delay need different keys, or the second could take the place of the
    // first. The returned key is registered with the helper as its target, which is what a caller
    // needs to look the call up.
    std::string first = helper()->delayInvoked(0.5f, [&plain] { ++plain[0]; });
    std::string second = helper()->delayInvoked(0.5f, [&plain] { ++plain[1]; });
    EXPECT_NE(first, second);
    EXPECT_TRUE(engine::Director::getInstance()->getScheduler()->isScheduled(first, helper()));

    int bound = 0, dropped = 0;
    auto* stays = engine::Node::create();
    auto* leaves = engine::Node::create();
    scene()->addChild(stays);
    scene()->addChild(leaves);
    helper()->delayInvoked(
        0.5f, [&bound] { ++bound; }, stays);
    helper()->delayInvoked(
        0.5f, [&dropped] { ++dropped; }, leaves);
    // Removed before the delay is over, so the call bound to this node must be dropped along with
    // it.
    leaves->removeFromParent();

    // Three times the delay, long enough for a call that wrongly repeats to be counted twice.
    player->wait(1.5f);
    EXPECT_EQ(plain[0], 1);
    EXPECT_EQ(plain[1], 1);
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(dropped, 0);
}

TEST_F(NodeHelperValuesTest, RandomIdentifiersAreLettersBetweenFourMinusSigns) {
    for (bool lower : {true, false}) {
        std::string id = helper()->randomUUID(lower);
        // 32 letters and 4 separators. A wrong length ends the test before single positions are
        // compared.
        ASSERT_EQ(id.size(), 36u);
        for (std::size_t i = 0; i < id.size(); ++i) {
            if (i == 8 || i == 13 || i == 18 || i == 23) {
                EXPECT_EQ(id[i], '-') << id;
            } else {
                EXPECT_TRUE(lower ? (id[i] >= 'a' && id[i] <= 'z') : (id[i] >= 'A' && id[i] <= 'Z')) << id;
            }
        }
    }
}

TEST_F(NodeHelperValuesTest, RandomNumbersStayInTheirRangeAndAnUpsideDownRangeGivesItsMinimum) {
    // Both ends belong to the range, which makes 41 possible values. With 400 draws, more than 30
    // different ones are expected, so a generator stuck on a small part of the range fails.
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        int value = helper()->randomI(-20, 20);
        ASSERT_GE(value, -20);
        ASSERT_LE(value, 20);
        seen.insert(value);
    }
    EXPECT_GT(seen.size(), 30u);
    EXPECT_EQ(helper()->randomI(7, 7), 7);
    for (int i = 0; i < 50; ++i) {
        // The last argument is the number of decimals: with 1, values lie on steps of 0.1, so ten
        // times the value is a whole number up to float rounding.
        float value = helper()->randomF(0.5f, 1.0f, 1);
        ASSERT_GE(value, 0.5f - 1e-5f);
        ASSERT_LE(value, 1.0f + 1e-5f);
        EXPECT_NEAR(value * 10, std::round(value * 10), 1e-3);
    }
    // With 400 decimals the number of steps cannot be represented, and the minimum is returned.
    // This does not log the range message, as the count of 2 below shows.
    EXPECT_FLOAT_EQ(helper()->randomF(0, 1, 400), 0) << "a grid too fine to count";
    // The chance is a fraction from 0 to 1: 1 always hits and 0 never does.
    EXPECT_TRUE(helper()->percentToDo(1));
    EXPECT_FALSE(helper()->percentToDo(0));

    // A minimum above the maximum returns the minimum and logs once per call, for whole numbers
    // and for floats.
    EXPECT_EQ(helper()->randomI(5, 4), 5);
    EXPECT_FLOAT_EQ(helper()->randomF(2, 1, 1), 2);
    EXPECT_EQ(log.count(engine::LogLevel::Error, framework::UtilSet::kRangeMessage), 2);
}

TEST_F(NodeHelperValuesTest, DatesAndSplittingFollowTheUtilitySet) {
    auto* set = framework::UtilSet::getInstance();
    // Milliseconds since the epoch: the epoch itself, the leap day checked again below, a further
    // instant, and one exactly a day before the epoch for negative input.
    for (int64_t instant : {int64_t{0}, int64_t{951782400000}, int64_t{1709251199000}, int64_t{-86400000}}) {
        NodeHelper::kDate ours = helper()->convertToDate(instant, 8);
        framework::UtilSet::kDate theirs = set->convertToDate(instant, 8);
        EXPECT_EQ(helper()->convertToDateFormat(ours, "%d-%d-%d %d:%d:%d"),
                  set->convertToDateFormat(theirs, "%d-%d-%d %d:%d:%d"));
        EXPECT_EQ(helper()->absDay(ours), set->absDay(theirs));
        // The zone offset goes into the calendar fields only; the stored instant stays as it was
        // passed in.
        EXPECT_EQ(ours.milliseconds, instant);
    }
    NodeHelper::kDate leap = helper()->convertToDate(951782400000, 0);
    EXPECT_EQ(helper()->convertToDateFormat(leap, "%d/%d/%d"), "2000/2/29");
    int64_t now = helper()->currentTimeMillis();
    EXPECT_EQ(helper()->currentTimeDate().year, helper()->convertToDate(now, 8).year);
    // Two separators in a row yield an empty piece between them, so positions in the result match
    // positions in the text.
    EXPECT_EQ(helper()->split("a,,b", ","), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(helper()->atos(int64_t{-42}), "-42");
    EXPECT_FALSE(helper()->isiPhoneSystem());
    EXPECT_TRUE(helper()->isAndroidSystem());
}

TEST(NodeHelperTextTest, EdgesCutOutTheTextAfterTheLastLeftEdge) {
    struct Case {
        const char* text;
        const char* left;
        const char* right;
        const char* expected;
    };
    // The left edge is a set of characters: "[(" does not occur in "a(b]c", yet "(" alone opens
    // the piece "b". With several left edges the last one counts, so "x[a]b[c]y" gives "c". A
    // missing edge, or a right edge that stands only before the left one, gives an empty string.
    const Case cases[] = {
        {"a[bc]d", "[", "]", "bc"}, {"ab]c", "[", "]", ""}, {"x[a]b[c]y", "[", "]", "c"}, {"a[bc]]d", "[", "]]", "bc"},
        {"a(b]c", "[(", "]", "b"},  {"a[bc", "[", "]", ""}, {"a]b[c", "[", "]", ""},      {"", "[", "]", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NodeHelper::getInstance()->splitEdges(c.text, c.left, c.right), c.expected)
            << c.text << " " << c.left << " " << c.right;
    }
}

}  // namespace
