// The feeding table on the game's own pack, nothing stood in for: the apron goes on, all four foods are eaten and
// one is refused first, with no file missing on the way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FoodPlay.h"
#include "support/LogCapture.h"

using ::testing::IsEmpty;

namespace {

class FoodPlayThroughTest : public FoodPlay {
protected:
    void SetUp() override {}

    // Every complaint the engine and the scene made: a missing picture, particle file, slot or skeleton.
    std::vector<std::string> complaints() const {
        std::vector<std::string> lines;
        for (const auto& line : log.lines()) {
            if (line.level == engine::LogLevel::Error || line.level == engine::LogLevel::Warning)
                lines.push_back(line.text);
        }
        return lines;
    }

    support::LogCapture log;
};

TEST_F(FoodPlayThroughTest, AllFourFoodsAreEatenAndOneIsRefusedOnTheGamesOwnPack) {
    play(1, "", support::Player::builtPack());
    ASSERT_TRUE(baby()) << "the baby's skeleton is in the pack";
    putApronOn();
    ASSERT_EQ(slot(FoodScene::kApronSlot)->getAlpha(), 1);

    MoveSprite* apple = readyApple();
    ASSERT_TRUE(apple) << "the apple was peeled";
    feed(apple, kRefused);
    EXPECT_EQ(babyDoes(), "jujue");
    player->wait(FoodScene::kTabsOffSeconds + 0.1f);
    EXPECT_EQ(itemCount(), 0u);

    using Ready = MoveSprite* (FoodPlay::*)();
    for (Ready ready : {&FoodPlay::readyApple, &FoodPlay::readyIce, &FoodPlay::readyMilk, &FoodPlay::readyCornflakes}) {
        MoveSprite* dish = (this->*ready)();
        ASSERT_TRUE(dish);
        feed(dish, kEaten);
        EXPECT_NE(babyDoes(), "daiji");
        player->wait(FoodScene::kEatingSeconds + FoodScene::kLeaveSeconds + 0.2f);
        EXPECT_EQ(babyDoes(), "daiji");
        EXPECT_THAT(selectedTabs(), IsEmpty());
    }
    EXPECT_THAT(complaints(), IsEmpty());
}

}  // namespace
