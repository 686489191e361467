// The feeding table's set-up, apron, tabs, rating question and exits.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FoodPlay.h"
#include "engine/core/UserDefault.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Widget.h"
#include "framework/dialogs/PopDialog.h"
#include "framework/hand/TipHand.h"
#include "navigation/UIButtonLayer.h"
#include "support/TempFolder.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// Most tests here work on the table that the base fixture has already opened. A test that needs
// another counter or pack calls play() again and must look its nodes up afresh afterwards.
class FoodSceneTest : public FoodPlay {
protected:
    bool nextShown() const {
        // A button that cannot be found counts as not shown. Its own visible flag is not enough:
        // the scene's isNodeVisiable has to agree as well.
        auto* next = player->find<engine::ui::Widget>("btn_next");
        return next && next->isVisible() && food->isNodeVisiable(next);
    }
    // The tabs are on screen when the leftmost edge of every box is.
    bool tabsOnScreen() const {
        for (const char* name : FoodScene::kTabs) {
            engine::ui::CheckBox* box = tab(name);
            if (!box) return false;
            // Local {0, 0} is the box's lower left corner. A corner at x = -120 means the tab is
            // still off to the left, while x = 0 already counts as on screen; the right edge is
            // not looked at.
            engine::Vec2 corner = box->convertToWorldSpace({0, 0});
            if (corner.x < 0) return false;
        }
        return true;
    }
    // Searches direct children and returns the first hand, or null; a hand nested deeper is not
    // found.
    static framework::TipHand* handOf(engine::Node* layer) {
        for (const auto& child : layer->getChildren()) {
            if (auto* hand = dynamic_cast<framework::TipHand*>(child.get())) return hand;
        }
        return nullptr;
    }
    // Depth-first search that tests the node itself before its children and stops at the first
    // match. Types derived from T match too.
    template <typename T>
    static bool holds(engine::Node* node) {
        if (dynamic_cast<T*>(node)) return true;
        for (const auto& child : node->getChildren()) {
            if (holds<T>(child.get())) return true;
        }
        return false;
    }
};

TEST_F(FoodSceneTest, TheTableOpensWithItsTuneTheVoicesAndTheApronSlidingIn) {
    EXPECT_EQ(player->musicPath(), "sound/bgm/map&feed.mp3");
    EXPECT_THAT(player->soundsPlayed(), Contains("sound/guide/guide feed.mp3"));
    EXPECT_THAT(player->soundsPlayed(), Contains("sound/effect/baby2.mp3")) << "the model number is 1, the voice 2";
    ASSERT_TRUE(baby());
    EXPECT_EQ(babyDoes(), "daiji");
    ASSERT_TRUE(slot(FoodScene::kApronSlot));
    EXPECT_EQ(slot(FoodScene::kApronSlot)->getAlpha(), 0);
    MoveSprite* sprite = apron();
    ASSERT_TRUE(sprite);
    EXPECT_LT(sprite->getPosition().distance({500, 400}), 1);
    EXPECT_TRUE(sprite->isEnable());
    EXPECT_FALSE(nextShown());
    EXPECT_FALSE(tabsOnScreen()) << "the layout waits at its first frame until the apron is on";
    framework::TipHand* hand = handOf(food->getUILayer());
    ASSERT_TRUE(hand);
    EXPECT_TRUE(hand->isVisible());
    // The hand keeps moving, so its place is polled for one kMoveSeconds and coming within 15
    // units is enough. A check at one fixed moment would depend on frame timing.
    EXPECT_TRUE(player->waitUntil(
        [&] {
            return hand->getPosition().distance({320, 520}) < 15;
        },
        framework::TipHand::kMoveSeconds))
        << "the hand shows the way from the apron to the baby";
}

// Unlike the map, the table asks at a counter of 0 too.
TEST_F(FoodSceneTest, TheRatingQuestionComesAtEveryThirdVisitUntilThePlayerAgreed) {
    struct Case {
        int counter;
        bool agreed;
        bool asks;
    };
    // Without an agreement the counters divisible by 3 ask (0, 3 and 6), while 1, 2 and 4 do not.
    // The last row repeats 3 with the agreement stored, which silences the question.
    const Case cases[] = {{0, false, true},  {1, false, false}, {2, false, false}, {3, false, true},
                          {4, false, false}, {6, false, true},  {3, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "counter " << c.counter << (c.agreed ? ", agreed" : ""));
        // Set before play(), because the answer must be stored by the time the scene opens. False
        // is written too, so no row depends on the one before.
        beforeScene = [&c] { engine::UserDefault::getInstance()->setBoolForKey("rateus_userdefault", c.agreed); };
        play(c.counter);
        EXPECT_EQ(framework::PopDialog::getOpenDialog() != nullptr, c.asks);
    }
}

TEST_F(FoodSceneTest, SayingYesToTheRatingIsRemembered) {
    play(0);
    ASSERT_TRUE(framework::PopDialog::getOpenDialog());
    player->tap("btn_yes");
    player->wait(0.2f);
    EXPECT_FALSE(framework::PopDialog::getOpenDialog());
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("rateus_userdefault", false));
}

TEST_F(FoodSceneTest, TheApronGoesOnAsSoonAsItIsOverTheDressThoughTheFingerIsStillDown) {
    // hold() leaves finger 1 down, so nothing that follows can be the result of a release. The
    // matching up() ends the test.
    hold(apron(), dressPoint());
    player->wait(kSlid);
    EXPECT_FALSE(apron()) << "the apron sprite has gone";
    ASSERT_TRUE(slot(FoodScene::kApronSlot));
    EXPECT_EQ(slot(FoodScene::kApronSlot)->getAlpha(), 1);
    EXPECT_TRUE(nextShown());
    player->wait(kTabsIn);
    EXPECT_TRUE(tabsOnScreen());
    fingers->up(1, dressPoint());
}

TEST_F(FoodSceneTest, AnApronLetGoElsewhereSpringsBackHome) {
    bring(apron(), {600, 200});
    player->wait(MoveSprite::kReturnSeconds + 0.1f);
    ASSERT_TRUE(apron());
    EXPECT_LT(apron()->getPosition().distance({500, 400}), 1);
    EXPECT_EQ(slot(FoodScene::kApronSlot)->getAlpha(), 0);
    EXPECT_FALSE(nextShown());
}

TEST_F(FoodSceneTest, NextGoesToTheMapThroughTheLoadingScreen) {
    // A bare scene with a named marker answers for the route, so arrival is seen by finding that
    // name. It has to be set before Next is tapped.
    navigation::RouteTable::set(navigation::Route::Map, [] {
        engine::Scene* map = engine::Scene::create();
        engine::Node* marker = engine::Node::create();
        marker->setName("the map");
        map->addChild(marker);
        return map;
    });
    putApronOn();
    player->tap("btn_next");
    EXPECT_TRUE(player->waitUntil([&] { return player->find("the map") != nullptr; }));
}

TEST_F(FoodSceneTest, TheBackKeyDoesNothing) {
    player->pressBack();
    player->wait(1);
    EXPECT_EQ(player->waitFor<FoodScene>(0), food);
    EXPECT_FALSE(framework::PopDialog::getOpenDialog());
}

TEST_F(FoodSceneTest, EachTabStartsItsGameAndStaysChosenWhenTappedAgain) {
    // firstItem is the tag of an item the game puts out at its start. With 0 there is no tag to
    // look for, and the item count alone is checked.
    struct Case {
        const char* tab;
        int firstItem;
    };
    const Case cases[] = {{"milk", FoodScene::kBottleTag},
                          {"apple", 0},
                          {"ice", FoodScene::kIceConeTag},
                          {"cornflakes", FoodScene::kBowlTag}};
    putApronOn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // The sound list keeps growing from tab to tab, so counting starts at this mark to leave
        // out the button sounds of earlier rows.
        std::size_t mark = player->soundsPlayed().size();
        choose(c.tab);
        EXPECT_EQ(timesPlayed("sound/ui/button_common2.mp3", mark), 1);
        EXPECT_THAT(selectedTabs(), ElementsAre(c.tab));
        ASSERT_GT(itemCount(), 0u);
        if (c.firstItem) {
            EXPECT_TRUE(item(c.firstItem));
        }
        // The item's address is the evidence: a game started again would have built new items, and
        // the comparison after the second tap would fail.
        engine::Node* first = food->getItemLayer()->getChildren().front().get();
        player->wait(kSlid);
        choose(c.tab);
        player->wait(0.2f);
        EXPECT_THAT(selectedTabs(), ElementsAre(c.tab));
        ASSERT_GT(itemCount(), 0u);
        EXPECT_EQ(food->getItemLayer()->getChildren().front().get(), first) << "the game was not started again";
    }
}

// The scoop is tipping over the cone when the milk is chosen: the ice cream's pending steps never come.
TEST_F(FoodSceneTest, AnotherTabClearsTheGameAtOnce) {
    putApronOn();
    choose("ice");
    player->wait(kSlid);
    hold(item(FoodScene::kIceScoopTag), middleOf(item(FoodScene::kIceConeTag)));
    player->wait(0.5f);
    // The particles prove that the pouring has begun, so its later steps are still pending when
    // the tab changes.
    ASSERT_TRUE(holds<engine::ParticleSystem>(food->getItemLayer()));
    fingers->up(1, {0, 0});
    choose("milk");
    EXPECT_FALSE(item(FoodScene::kIceConeTag));
    EXPECT_FALSE(item(FoodScene::kIceScoopTag));
    EXPECT_TRUE(item(FoodScene::kBottleTag));
    EXPECT_FALSE(holds<engine::ParticleSystem>(food));
    // Longer than the pouring takes, so a step that had survived the change would have run by now.
    player->wait(FoodScene::kPouringSeconds + 1);
    EXPECT_FALSE(item(FoodScene::kIceConeTag));
    EXPECT_THAT(selectedTabs(), ElementsAre("milk"));
}

// The shavings fly on the interface layer, outside the items: a tab chosen mid-stroke takes them away too.
TEST_F(FoodSceneTest, ATabChosenWhilePeelingTakesTheShavingsAndTheSoundAway) {
    putApronOn();
    choose("apple");
    player->wait(kSlid);
    fingers->down(1, middleOf(appleBody()));
    ASSERT_TRUE(holds<engine::ParticleSystem>(food->getUILayer()));
    ASSERT_EQ(loops("sound/food/add powder.mp3"), 1);
    engine::ui::CheckBox* milk = tab("milk");
    ASSERT_TRUE(milk);
    // A second finger taps, because finger 1 has to stay on the apple. Half the content size is
    // the middle in the box's own space, {50, 30} for a box of 100 by 60, and the conversion makes
    // it a screen point.
    fingers->down(2, milk->convertToWorldSpace({milk->getContentSize().width / 2, milk->getContentSize().height / 2}));
    fingers->up(2, milk->convertToWorldSpace({milk->getContentSize().width / 2, milk->getContentSize().height / 2}));
    EXPECT_THAT(selectedTabs(), ElementsAre("milk"));
    EXPECT_FALSE(holds<engine::ParticleSystem>(food));
    fingers->up(1, middleOf(item(FoodScene::kBottleTag)));
    EXPECT_EQ(loops("sound/food/add powder.mp3"), 0);
}

TEST_F(FoodSceneTest, LeavingWhilePeelingSilencesThePeel) {
    putApronOn();
    choose("apple");
    player->wait(kSlid);
    fingers->down(1, middleOf(appleBody()));
    ASSERT_EQ(loops("sound/food/add powder.mp3"), 1);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    // The new scene takes over as frames run, so the checks need this wait. Finger 1 is still
    // down, so no release can have stopped the sound.
    player->wait(0.2f);
    EXPECT_FALSE(player->find("model")) << "the table has gone";
    EXPECT_EQ(loops("sound/food/add powder.mp3"), 0);
}

// A baby without the apron's, the dress's or the mouth's slot: the table is ready at once, and nothing breaks.
TEST_F(FoodSceneTest, ABabyWithoutTheSlotsSkipsTheApron) {
    support::TempFolder bare;
    FoodPack::writeBareBaby(bare);
    play(1, bare.path());
    ASSERT_TRUE(baby());
    EXPECT_FALSE(apron());
    player->wait(kTabsIn);
    EXPECT_TRUE(nextShown());
    EXPECT_TRUE(tabsOnScreen());
    choose("ice");
    player->wait(kSlid);
    bring(item(FoodScene::kIceScoopTag), middleOf(item(FoodScene::kIceConeTag)));
    player->wait(0.3f + FoodScene::kPouringSeconds + kSlid);
    feed(item(FoodScene::kIceConeTag), kEaten);
    EXPECT_EQ(babyDoes(), "daiji") << "there is no mouth to eat with";
    // The tab stays chosen because no meal took place; after a food is eaten the selection is
    // empty.
    EXPECT_THAT(selectedTabs(), ElementsAre("ice"));
}

}  // namespace
