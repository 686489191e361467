/*
 * Plays real touches through a player to check that UtilSet's screen lock counts its calls. The
 * first scene reports each touch that gets through, so the counter stands still while a lock is
 * up.
 */
#include <gtest/gtest.h>

#include "engine/graphics/LayerColor.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "framework/helpers/UtilSet.h"
#include "support/Player.h"

using framework::UtilSet;
using support::Player;

namespace {

// A scene whose whole surface counts the touches that reach it.
engine::Scene* countingScene(int* touches) {
    auto* scene = engine::Scene::create();
    auto* floor = engine::Layer::create();
    // The floor covers the whole visible area, so a tap anywhere is counted unless something above
    // takes it.
    floor->setContentSize(engine::Director::getInstance()->getVisibleSize());
    scene->addChild(floor);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [touches](engine::Touch*, engine::Event*) {
        ++*touches;
        return true;
    };
    floor->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, floor);
    return scene;
}

TEST(UtilSetLockTest, EveryLockNeedsItsOwnUnlockBeforeTouchesReachTheScene) {
    // Declared before the player, so the counter is still there while the player and its scene are
    // destroyed.
    int touches = 0;
    Player::Options options;
    options.firstScene = [&touches] { return countingScene(&touches); };
    Player player(options);
    ASSERT_TRUE(player.isReady());
    player.step();

    // Shows that touches arrive without a lock; otherwise the unchanged count later would prove
    // nothing.
    player.tap(engine::Vec2{320, 480});
    ASSERT_EQ(touches, 1);

    UtilSet::getInstance()->lockScreen();
    UtilSet::getInstance()->lockScreen();
    // The lock is a fully transparent colour layer as wide as the screen, placed by its order
    // above the scene's content.
    auto* lock = dynamic_cast<engine::LayerColor*>(player.runningScene()->getChildByTag(UtilSet::kLockTag));
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->getLocalZOrder(), UtilSet::kLockZOrder);
    EXPECT_EQ(lock->getOpacity(), 0);
    EXPECT_EQ(lock->getContentSize().width, engine::Director::getInstance()->getVisibleSize().width);

    // Opposite corners, one tap under two locks and one after a single unlock. The count staying
    // at 1 shows that the remaining lock still covers the screen.
    player.tap(engine::Vec2{20, 20});
    UtilSet::getInstance()->unlockScreen();
    player.tap(engine::Vec2{620, 940});
    EXPECT_EQ(touches, 1);

    UtilSet::getInstance()->unlockScreen();
    player.tap(engine::Vec2{320, 480});
    EXPECT_EQ(touches, 2);
    UtilSet::getInstance()->unlockScreen();  // nothing left to remove
    EXPECT_EQ(player.runningScene()->getChildByTag(UtilSet::kLockTag), nullptr);
}

}  // namespace
