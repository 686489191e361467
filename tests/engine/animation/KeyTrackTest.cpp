/*
 * Checks how a key track turns a time into a value, with no scene or graphics involved. Each test
 * adds keys in order of time and then reads the track before, between, on or after them. sample()
 * blends two neighbouring keys by the ease of the earlier one, while held() keeps a key's value
 * until the next key's time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/keys/KeyTrack.h"

using namespace engine;

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// One point on a curve: u is the share of time passed between two keys, expected the share of the
// change made by then. quadIn at 0.5 expects 0.25.
struct EaseCase {
    const char* name;
    float u;
    float expected;
};

// The curves as our file format describes them, worked out by hand at points where shapes differ.
const EaseCase kEaseCases[] = {
    {"linear", 0.3f, 0.3f},
    {"step", 0.99f, 0},
    {"sineIn", 0.5f, 1 - std::cos(kPi / 4)},
    {"sineOut", 0.5f, std::sin(kPi / 4)},
    {"sineInOut", 0.25f, (1 - std::cos(kPi / 4)) / 2},
    {"quadIn", 0.5f, 0.25f},
    {"quadOut", 0.5f, 0.75f},
    {"quadInOut", 0.25f, 0.125f},
    {"quadInOut", 0.75f, 1 - 2 * 0.25f * 0.25f},
    {"backIn", 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
    {"backOut", 0.5f, 1 + 0.25f * (2.70158f * -0.5f + 1.70158f)},
    {"backInOut", 0.25f, 0.25f * (3.5949095f * 0.5f - 2.5949095f) / 2},
    {"backInOut", 0.75f, (0.25f * (3.5949095f * -0.5f + 2.5949095f) + 2) / 2},
    {"bounceOut", 0.2f, 7.5625f * 0.04f},
    {"bounceOut", 0.6f, 7.5625f * (0.6f - 1.5f / 2.75f) * (0.6f - 1.5f / 2.75f) + 0.75f},
    {"bounceOut", 0.95f, 7.5625f * (0.95f - 2.625f / 2.75f) * (0.95f - 2.625f / 2.75f) + 0.984375f},
};
}  // namespace

TEST(KeyTrackTest, EveryEaseOurFilesNameMovesAKeyTheWayTheyDescribe) {
    for (const EaseCase& c : kEaseCases) {
        KeyEase ease = KeyEase::Linear;
        ASSERT_TRUE(keyEaseFromName(c.name, ease)) << c.name;
        // The keys run from 10 at time 2 to 30 at time 4, so neither the start nor the span is a
        // plain 0 or 1. backIn at 0.5 expects about -0.088 and so gives about 8.25, below the
        // first key: a share outside 0 to 1 must not be clamped.
        KeyTrack<float> track;
        track.add(2, 10, ease);
        track.add(4, 30, KeyEase::Linear);
        EXPECT_NEAR(track.sample(2 + 2 * c.u), 10 + 20 * c.expected, 1e-4f) << c.name << " at " << c.u;
    }
}

TEST(KeyTrackTest, ValuesHoldOutsideTheKeysAndMoveByTheFirstKeysEase) {
    KeyTrack<float> track;
    track.add(1, 10, KeyEase::QuadIn);
    track.add(3, 30, KeyEase::Linear);
    track.add(4, 0, KeyEase::Linear);

    EXPECT_FLOAT_EQ(track.sample(0), 10) << "before the first key the first value holds";
    EXPECT_FLOAT_EQ(track.sample(1), 10);
    // A quarter of the way from 10 to 30 is 15. If the later key's linear ease were used, it would
    // be 20.
    EXPECT_FLOAT_EQ(track.sample(2), 15) << "half way with quadIn is a quarter of the way";
    EXPECT_FLOAT_EQ(track.sample(3), 30);
    EXPECT_FLOAT_EQ(track.sample(3.5f), 15) << "the second key's own ease, linear";
    EXPECT_FLOAT_EQ(track.sample(9), 0) << "after the last key the last value holds";
    EXPECT_FLOAT_EQ(track.lastAt(), 4);
}

TEST(KeyTrackTest, ColoursMoveChannelByChannelAndHeldValuesWaitForTheNextKey) {
    KeyTrack<Color4F> colour;
    colour.add(0, {1, 0, 0, 1}, KeyEase::Linear);
    colour.add(2, {0, 1, 0.5f, 0}, KeyEase::Linear);
    // Half way between the two colours, with alpha moving like the other channels: blue goes from
    // 0 to 0.5 and so stands at 0.25.
    Color4F mid = colour.sample(1);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.g, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.25f);
    EXPECT_FLOAT_EQ(mid.a, 0.5f);

    KeyTrack<int> display;
    display.add(10, 2, KeyEase::Linear);
    display.add(20, -1, KeyEase::Linear);
    EXPECT_EQ(display.held(0), 2);
    // Blending would give about -0.97 here, which is no display's index. The change comes exactly
    // at 20, not shortly before it.
    EXPECT_EQ(display.held(19.9f), 2) << "indices never mix, whatever the ease";
    EXPECT_EQ(display.held(20), -1);
}
