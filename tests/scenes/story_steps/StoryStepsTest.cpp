// The whole story as a child plays it on a first launch, by touch alone, on the real pack with the real desktop Java
// part, each point of the map in turn until the story's last flag is stored. No step may load a file that the pack
// lacks, fail an assertion or leave a looped sound playing on the map.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "StoryRoad.h"
#include "support/LogCapture.h"

using ::testing::IsEmpty;

namespace {

class StoryStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        road.launch();
        ASSERT_TRUE(road.player->isReady());
    }
    void TearDown() override { road.end(); }

    support::LogCapture log;  // before the player, so that it hears the launch
    StoryRoad road;
};

TEST_F(StoryStepsTest, TheWholeStoryPlaysByTouchFromAFreshStartOnThePackAlone) {
    road.reachTheMap();
    EXPECT_FALSE(StoryRoad::done(2));

    road.playTheSpa();
    road.backOnTheMap(2);
    EXPECT_TRUE(StoryRoad::done(2));
    EXPECT_FALSE(StoryRoad::done(3));

    road.playTheMakeUp();
    road.backOnTheMap(3);
    EXPECT_TRUE(StoryRoad::done(3));
    EXPECT_FALSE(StoryRoad::done(4));

    road.playTheHair();
    road.playTheDressUp();
    road.backOnTheMap(4);
    EXPECT_TRUE(StoryRoad::done(4));
    EXPECT_EQ(state::GameData::getInstance()->getDressDataByName("hair"), 2);

    road.playThePhotoBooth();
    road.backOnTheMap(5);

    road.playTheShow();
    ASSERT_TRUE(road.player->waitFor<scenes::MapScene>(12));
    EXPECT_TRUE(StoryRoad::done(6));
    road.player->wait(StoryRoad::kMapSettles);
    EXPECT_THAT(road.player->loopingEffects(), IsEmpty());

    EXPECT_THAT(road.misses, IsEmpty()) << "the pack lacks files that the story loads";
    EXPECT_EQ(log.count(engine::LogLevel::Error, "Assert failed"), 0);
}

}  // namespace
