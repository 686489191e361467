/*
 * Pins down entries of the constant sound tables, whose paths and order are compared literally, so
 * that an accidental edit shows up.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "state/ModelConstants.h"
#include "state/SoundLists.h"

namespace {

TEST(ConstantTablesTest, PraiseVoicesOfTheMakeUpChoiceAreTheFiveNailVoices) {
    const std::vector<std::string> expected = {"sound/nail/voice/Adorable!.mp3", "sound/nail/voice/Excellent!.mp3",
                                               "sound/nail/voice/Fantastic!.mp3", "sound/nail/voice/Looks great.mp3",
                                               "sound/nail/voice/Perfect!.mp3"};
    EXPECT_EQ(state::nailPraiseVoices, expected);
}

TEST(ConstantTablesTest, PraiseStringJoinsEightNames) {
    // Slashes stand between the names, so seven of them mean eight names and none may contain a
    // slash itself.
    EXPECT_EQ(std::count(state::praiseVoiceString.begin(), state::praiseVoiceString.end(), '/'), 7);
    EXPECT_EQ(state::itemPraiseVoices.back(), "sound/item/so cute");
}

}  // namespace
