#include "scenes/spa/SpaScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SpaPlay.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/Button.h"
#include "scenes/map/MapScene.h"

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

class SpaSceneTest : public SpaPlay {};

TEST_F(SpaSceneTest, TheSpaIsPlayedByTouchFromTheGrubbyFaceToTheMap) {
    waitForTheTray();
    // Page 1: lather, wash and scrub, then rinse; enough bubbles wash the grime away.
    stroke(1, 1, zigzag(slotRect("bubblerange2"), 40));
    EXPECT_EQ(alpha("close_eye"), 1.0f) << "her eyes shut under the foam";
    EXPECT_LT(alpha("dirty2"), 0.05f);
    stroke(1, 2, zigzag(slotRect("washing_position2"), 30));
    stroke(1, 4, zigzag(slotRect("washing_position2"), 30));
    EXPECT_EQ(alpha("dropwater"), 1.0f);

    // Page 2: the nose strip goes on, blinks, and peels off with a tap; the towel dries the water.
    stroke(2, 1, restAt(middle(slotRect("nosepaste2"))));
    player->wait(0.7f);
    fingers->tap(middle(slotRect("nosepaste2")));
    player->wait(1.0f);
    EXPECT_EQ(alpha("nosepaste2"), 0.0f);
    EXPECT_EQ(alpha("freckles2"), 0.0f);
    stroke(2, 2, zigzag(slotRect("washing_position2"), 20));
    EXPECT_EQ(alpha("dropwater"), 0.0f);

    // Page 3: each spot is squeezed in its close-up.
    for (const char* spot : {"acne4", "acne5", "acne6"}) {
        SCOPED_TRACE(spot);
        stroke(3, 1, restAt(middle(slotRect(spot))));
        EXPECT_TRUE(tray()->isTouchLock());
        player->pinch(middle(slotRect(spot)), 240, 60);
        player->wait(1.2f);
        EXPECT_EQ(alpha(spot), 0.0f);
        EXPECT_FALSE(tray()->isTouchLock());
    }

    // Page 4: the stray brow hairs go one pluck at a time; creams; a towel opens her eyes.
    for (const char* brow : {"mixbrow3", "mixbrow4"}) {
        SCOPED_TRACE(brow);
        stroke(4, 1, restAt(middle(slotRect(brow))), 11.5f);
        EXPECT_EQ(alpha(brow), 0.0f);
    }
    stroke(4, 2, zigzag(slotRect("1"), 20));
    stroke(4, 3, zigzag(slotRect("2"), 20));
    stroke(4, 4, zigzag(slotRect("washing_position2"), 10));
    EXPECT_EQ(alpha("close_eye"), 0.0f);

    // Page 5 and 7: the eye cream, a cream, the wipe.
    stroke(5, 1, zigzag(slotRect("blackeye2"), 20));
    stroke(5, 2, zigzag(slotRect("3"), 20));
    stroke(7, 1, zigzag(slotRect("facial_mask2"), 20));
    EXPECT_EQ(alpha("facial_mask2"), 0.0f);

    // Page 6: the fruit game uncovers the brush; the mask goes on and sets while the clock runs.
    winMiniGame();
    spreadMask(scenes::SpaScene::kMaskStrokesToFinish + 10);
    EXPECT_GE(spa->getMaskStrokes(), scenes::SpaScene::kMaskStrokesToFinish);
    EXPECT_TRUE(spa->isClockRunning());
    EXPECT_THAT(player->loopingEffects(), Contains("sound/spa/clock.mp3"));
    EXPECT_TRUE(tray()->isTouchLock());
    player->wait(scenes::SpaScene::kMaskSeconds + 0.5f);
    EXPECT_THAT(player->loopingEffects(), Not(Contains("sound/spa/clock.mp3")));
    for (const char* blemish : {"dirty2", "freckles2", "blackeye2", "liphair2"}) EXPECT_EQ(alpha(blemish), 0.0f) << blemish;

    auto* next = player->find<engine::ui::Button>("btn_next");
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->isVisible());
    player->tap("btn_next");
    EXPECT_TRUE(player->waitFor<scenes::MapScene>());
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("MAP_LEVEL_2", false));
}

}  // namespace
