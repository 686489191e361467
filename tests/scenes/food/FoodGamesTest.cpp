// The four games: made ready by hand, then taken to the mouth, where the baby eats or refuses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "FoodPlay.h"
#include "engine/particles/ParticleSystem.h"

using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Runs each test from the point where the apron is already on, so a test body can begin by
// choosing a food or by calling one of the ready methods.
class FoodGamesTest : public FoodPlay {
protected:
    void SetUp() override {
        // GoogleTest calls only the most derived SetUp, so the base one has to be called by hand,
        // and before the apron step that builds on it.
        FoodPlay::SetUp();
        putApronOn();
    }

    // The baby sounds played since the mark, of those she may make after eating.
    std::vector<std::string> babyVoicesSince(std::size_t mark) const {
        std::vector<std::string> voices;
        for (const std::string& sound : player->soundsPlayedSince(mark)) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test: "sound/effect/baby3.mp3" is kept, "sound/effect/after eat.mp3" is not.
            // Repeats stay in the list, in playing order.
            if (sound.rfind("sound/effect/baby", 0) == 0) voices.push_back(sound);
        }
        return voices;
    }
};

// The baby breathes while she waits, so her mouth may have moved a little between a look at it and the drop.
constexpr float kBreathing = 8;

// One row of the table below: how the food is made ready, and what must be seen and heard while it
// is eaten.
struct Meal {
    const char* tab;
    // A pointer to a method of the base fixture, called on the running test through this, so that
    // one loop can drive all four games.
    widgets::MoveSprite* (FoodPlay::*ready)();
    const char* animation;
    const char* sound;  // empty: the cone has none
    bool fromLeftCorner;
    // Offset from the lower edge of the mouth, measured from its left corner or from its middle as
    // fromLeftCorner says.
    engine::Vec2 atMouth;
};

// Each food sits at its place on the mouth while she eats; three seconds on she coos and the food leaves.
TEST_F(FoodGamesTest, EveryFoodIsEatenAtTheMouth) {
    const Meal meals[] = {
        {"apple", &FoodPlay::readyApple, "chi", "sound/eating.mp3", true, {110, 5}},
        {"ice", &FoodPlay::readyIce, "chi", "", false, {0, 0}},
        {"milk", &FoodPlay::readyMilk, "chi2", "sound/food/drink.mp3", false, {0, 45}},
        {"cornflakes", &FoodPlay::readyCornflakes, "chi2", "sound/food/drink.mp3", false, {0, -15}},
    };
    // The meals share one scene, so each round has to end with no tab selected and the tabs
    // enabled, or the next food could not be chosen.
    for (const Meal& meal : meals) {
        SCOPED_TRACE(meal.tab);
        MoveSprite* dish = (this->*meal.ready)();
        ASSERT_TRUE(dish);
        // Taken once the food is ready, so that sounds played while preparing it are not counted
        // as eating sounds.
        std::size_t mark = player->soundsPlayed().size();
        engine::Rect lips = mouth();
        feed(dish, kEaten);
        EXPECT_EQ(babyDoes(), meal.animation);
        EXPECT_FALSE(tabsEnabled());
        // With a mouth from x 300 to 360 and its lower edge at y 500, the apple is expected at
        // (410, 505) and the milk bottle at (330, 545).
        engine::Vec2 place = meal.fromLeftCorner ? engine::Vec2{lips.getMinX(), lips.getMinY()}
                                                 : engine::Vec2{lips.getMidX(), lips.getMinY()};
        EXPECT_LT(dish->getPosition().distance(place + meal.atMouth), kBreathing);
        if (*meal.sound) {
            EXPECT_EQ(timesPlayed(meal.sound, mark), 1);
        } else {
            // The two counts are added so that a single zero shows that neither eating sound was
            // played.
            EXPECT_EQ(timesPlayed("sound/eating.mp3", mark) + timesPlayed("sound/food/drink.mp3", mark), 0);
        }
        // The extra tenth of a second puts the checks just past the scene's own timer instead of
        // on its edge.
        player->wait(FoodScene::kEatingSeconds + 0.1f);
        EXPECT_EQ(babyDoes(), "daiji");
        EXPECT_EQ(timesPlayed("sound/effect/after eat.mp3", mark), 1);
        // Exactly one voice must have sounded, but any of the three will do; a second one would
        // make the list too long and fail.
        EXPECT_THAT(babyVoicesSince(mark),
                    ElementsAre(AnyOf("sound/effect/baby1.mp3", "sound/effect/baby3.mp3", "sound/effect/baby4.mp3")));
        EXPECT_THAT(selectedTabs(), ElementsAre(meal.tab)) << "the tab stays until the food has gone";
        player->wait(FoodScene::kLeaveSeconds + 0.1f);
        EXPECT_THAT(selectedTabs(), IsEmpty());
        EXPECT_TRUE(tabsEnabled());
        EXPECT_GT(dish->getPosition().x, 640) << "the empty dish has gone off to the right";
    }
}

// The waits add up from the moment of refusal: first to the end of the flight, then to the end of
// the refusal, then to the return of the tabs, each with the same tenth of a second to spare.
TEST_F(FoodGamesTest, ARefusedFoodFliesAwayAndItsTabCanBeChosenAgain) {
    MoveSprite* apple = readyApple();
    ASSERT_TRUE(apple);
    engine::Rect lips = mouth();
    feed(apple, kRefused);
    EXPECT_EQ(babyDoes(), "jujue");
    EXPECT_FALSE(tabsEnabled());
    player->wait(FoodScene::kLeaveSeconds + 0.1f);
    // Taking the flight's 800 points off again gives the spot where the apple was refused: one
    // that ends at x 1120 was let go at 320. That spot must lie in the mouth seen before feeding,
    // widened by the breathing allowance on each side.
    engine::Vec2 refusedAt = apple->getPosition() - engine::Vec2{800, 0};
    EXPECT_LT(lips.getMinX() - kBreathing, refusedAt.x) << "it flew 800 points to the right of the mouth";
    EXPECT_LT(refusedAt.x, lips.getMaxX() + kBreathing);
    EXPECT_LT(lips.getMinY() - kBreathing, refusedAt.y);
    EXPECT_LT(refusedAt.y, lips.getMaxY() + kBreathing);
    // The leaving time has already been waited for, so only the difference is left.
    player->wait(FoodScene::kRefusalSeconds - FoodScene::kLeaveSeconds);
    EXPECT_EQ(babyDoes(), "daiji");
    EXPECT_EQ(itemCount(), 0u);
    EXPECT_THAT(selectedTabs(), IsEmpty());
    EXPECT_FALSE(tabsEnabled()) << "the tabs come back half a second later";
    player->wait(FoodScene::kTabsOffSeconds - FoodScene::kRefusalSeconds);
    EXPECT_TRUE(tabsEnabled());
    choose("apple");
    EXPECT_THAT(selectedTabs(), ElementsAre("apple"));
    EXPECT_TRUE(appleBody());
}

TEST_F(FoodGamesTest, AFoodOutsideTheMouthDrawsNothingAndSpringsBack) {
    MoveSprite* cone = readyIce();
    ASSERT_TRUE(cone);
    engine::Vec2 home = cone->getPosition();
    // Going down by the mouth's whole height and 40 more clears it from any point inside: a mouth
    // 60 high is missed by at least 40.
    bring(cone, mouthPoint() + engine::Vec2{0, -mouth().size.height - 40});
    EXPECT_TRUE(tabsEnabled());
    EXPECT_EQ(babyDoes(), "daiji");
    player->wait(MoveSprite::kReturnSeconds + 0.1f);
    EXPECT_LT(cone->getPosition().distance(home), 1);
}

// A stroke that peels too little leaves the apple to be rubbed again, silent and without shavings.
TEST_F(FoodGamesTest, AShortStrokeStopsTheShavingsAndTheSound) {
    choose("apple");
    player->wait(kSlid);
    // Read only after the slide, because the apple is still moving before that and the stroke
    // would start beside it.
    engine::Vec2 middle = middleOf(appleBody());
    fingers->down(1, middle);
    EXPECT_EQ(loops("sound/food/add powder.mp3"), 1);
    fingers->move(1, middle + engine::Vec2{10, 0});
    fingers->up(1, middle + engine::Vec2{10, 0});
    EXPECT_EQ(loops("sound/food/add powder.mp3"), 0);
    // Here the wait is meant to run out: shavings turning up at any time within the tenth of a
    // second fail the test.
    EXPECT_FALSE(player->waitUntil(
        [&] { return dynamic_cast<engine::ParticleSystem*>(food->getUILayer()->getChildByTag(0)) != nullptr; }, 0.1f));
    EXPECT_TRUE(appleBody());
    EXPECT_FALSE(item(FoodScene::kPeeledAppleTag));
}

// Before the apple has arrived a touch peels nothing; a second finger takes over the first one's sound.
TEST_F(FoodGamesTest, PeelingStartsOnceTheAppleIsInWithOneLoopAtMost) {
    choose("apple");
    // Two taps, one at the very start of the slide and one a little way into it, neither of which
    // may start the loop.
    fingers->tap({320, 300});
    player->wait(0.1f);
    fingers->tap({320, 300});
    EXPECT_EQ(loops("sound/food/add powder.mp3"), 0) << "no stroke starts while the apple slides in";
    player->wait(kSlid);
    engine::Vec2 middle = middleOf(appleBody());
    fingers->down(1, middle);
    fingers->down(2, middle + engine::Vec2{20, 0});
    EXPECT_EQ(loops("sound/food/add powder.mp3"), 1);
    fingers->up(2, middle + engine::Vec2{20, 0});
    // Lifting the second finger silences the loop although the first is still down, which shows
    // that the sound had passed to the second.
    EXPECT_EQ(loops("sound/food/add powder.mp3"), 0);
    fingers->up(1, middle);
}

TEST_F(FoodGamesTest, ThePeeledAppleCanBeTakenAtOnceAndTheBodyGoes) {
    MoveSprite* apple = readyApple();
    ASSERT_TRUE(apple);
    EXPECT_FALSE(appleBody()) << "the body went with its canvas";
    EXPECT_TRUE(apple->isEnable());
    EXPECT_EQ(loops("sound/food/add powder.mp3"), 0);
}

TEST_F(FoodGamesTest, TheScoopFillsTheConeOnlyOverIt) {
    choose("ice");
    player->wait(kSlid);
    MoveSprite* scoop = item(FoodScene::kIceScoopTag);
    MoveSprite* cone = item(FoodScene::kIceConeTag);
    ASSERT_TRUE(scoop && cone);
    EXPECT_LT(scoop->getPosition().distance({500, 450}), 1);
    EXPECT_FALSE(cone->isEnable());
    bring(scoop, {550, 250});
    player->wait(MoveSprite::kReturnSeconds + 0.1f);
    EXPECT_LT(scoop->getPosition().distance({500, 450}), 1) << "dropped beside the cone, it goes home";
    hold(scoop, middleOf(cone));
    player->wait(0.4f);
    // The pouring particles are looked for as the scoop's last child; the empty check comes first
    // because back() on an empty list is undefined.
    EXPECT_TRUE(dynamic_cast<engine::ParticleSystem*>(scoop->getChildren().empty() ? nullptr
                                                                                   : scoop->getChildren().back().get()))
        << "it pours with the finger still down";
    // The finger is lifted far from the cone, yet the cone is filled: once begun, the pouring no
    // longer depends on where the finger is.
    fingers->up(1, {0, 0});
    player->wait(FoodScene::kPouringSeconds);
    EXPECT_TRUE(shows(cone, "content/eat/ice/ice_1.png"));
    player->wait(kSlid);
    EXPECT_TRUE(cone->isEnable());
}

// The powder box, the kettle and the cap are one sprite with the box's home: whatever it has become goes back
// there.
TEST_F(FoodGamesTest, TheBottleFillsStepByStepAndGoesToTheMouthCapped) {
    choose("milk");
    player->wait(kSlid);
    MoveSprite* bottle = item(FoodScene::kBottleTag);
    ASSERT_TRUE(bottle);
    // Looks the part up by name on every call, so each check sees the bottle as it is at that
    // moment.
    auto piece = [&](const char* name) { return bottle->getChildByName(name); };
    ASSERT_TRUE(piece("cap") && piece("powder") && piece("water"));
    bring(food->getCurrentItem(), middleOf(bottle));
    player->wait(FoodScene::kPouringSeconds + 0.1f);
    EXPECT_TRUE(piece("powder")->isVisible());
    player->wait(2 * kSlid);
    // The current item is asked for again at each step, since its tag changes from kettle to cap
    // as the bottle fills.
    MoveSprite* kettle = food->getCurrentItem();
    ASSERT_TRUE(kettle);
    EXPECT_EQ(kettle->getTag(), FoodScene::kKettleTag);
    bring(kettle, {600, 150});
    player->wait(MoveSprite::kReturnSeconds + 0.1f);
    EXPECT_LT(kettle->getPosition().distance({500, 450}), 1);
    bring(kettle, middleOf(bottle));
    player->wait(FoodScene::kPouringSeconds + 2 * kSlid);
    EXPECT_TRUE(piece("water")->isVisible());
    EXPECT_EQ(food->getCurrentItem()->getTag(), FoodScene::kCapTag);
    bring(food->getCurrentItem(), middleOf(bottle));
    // Checked without a wait: the cap shows as soon as it is dropped, while the bottle cannot be
    // dragged until it has moved to its new place.
    EXPECT_TRUE(piece("cap")->isVisible());
    EXPECT_FALSE(bottle->isEnable());
    player->wait(kSlid + 1.6f);
    EXPECT_LT(bottle->getPosition().distance({320, 550}), 1);
    EXPECT_FALSE(piece("powder")->isVisible());
    EXPECT_TRUE(piece("water")->isVisible());
    EXPECT_TRUE(bottle->isEnable());
}

TEST_F(FoodGamesTest, FortyStirsAMixtureAndEightyFinishTheBowl) {
    pourTheBowl();
    MoveSprite* bowl = item(FoodScene::kBowlTag);
    ASSERT_TRUE(bowl);
    auto* contents = bowl->getChildByName<engine::Sprite>("in");
    ASSERT_TRUE(contents);
    EXPECT_TRUE(contents->isVisible());
    EXPECT_TRUE(shows(contents, "content/eat/cornflakes/mixture_1.png"));
    struct Stage {
        int moves;
        const char* mixture;
        bool done;
    };
    // The moves are running totals within one stroke, so the rows add 1, 38, 1, 39 and 1 moves.
    // The pairs 39 and 40, and 79 and 80, pin each change of mixture to its exact move.
    const Stage stages[] = {{1, "mixture_1", false},
                            {39, "mixture_1", false},
                            {40, "mixture_2", false},
                            {79, "mixture_2", false},
                            {80, "mixture_3", true}};
    MoveSprite* spoon = food->getCurrentItem();
    ASSERT_TRUE(spoon);
    engine::Vec2 at = spoon->getPosition();
    fingers->down(1, at);
    for (int i = 1; i <= 20; ++i) fingers->move(1, at + engine::Vec2{0, -200.0f * i});
    EXPECT_EQ(food->getStirCount(), 0) << "a spoon that would leave the bowl does not move, and does not count";
    EXPECT_LT(spoon->getPosition().distance(at), 1);
    // Lifting and touching again starts a fresh drag from the spoon's place, after the refused
    // moves took the finger far away.
    fingers->up(1, at);
    fingers->down(1, at);
    std::size_t mark = player->soundsPlayed().size();
    int moves = 0;
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.moves);
        // The finger swings between 6 points to the right and the start, so every move is a real
        // change of place while the spoon stays inside the bowl.
        for (; moves < stage.moves; ++moves) fingers->move(1, at + engine::Vec2{moves % 2 ? 0.0f : 6.0f, 0});
        EXPECT_TRUE(shows(contents, std::string("content/eat/cornflakes/") + stage.mixture + ".png"));
        // The count goes back to zero on the 80th move, ready for another bowl.
        EXPECT_EQ(food->getStirCount(), stage.done ? 0 : stage.moves);
    }
    EXPECT_GE(timesPlayed("sound/food/stir the batter.mp3", mark), 1);
    fingers->up(1, at);
    player->wait(kSlid);
    EXPECT_LT(bowl->getPosition().distance({320, 400}), 1);
    EXPECT_TRUE(bowl->isEnable());
}

TEST_F(FoodGamesTest, LiftingTheSpoonStopsTheStirringSound) {
    pourTheBowl();
    std::size_t mark = player->soundsPlayed().size();
    stir(10);
    EXPECT_EQ(timesPlayed("sound/food/stir the batter.mp3", mark), 1);
    EXPECT_EQ(food->getStirCount(), 10);
}

// Stirring left for another tab goes on counting: 50 moves, then the next bowl is done after 30 more, with no
// first-move sound and straight from the first mixture to the third.
TEST_F(FoodGamesTest, AnInterruptedStirringCarriesOver) {
    pourTheBowl();
    stir(50);
    choose("milk");
    pourTheBowl();
    MoveSprite* bowl = item(FoodScene::kBowlTag);
    auto* contents = bowl->getChildByName<engine::Sprite>("in");
    ASSERT_TRUE(contents);
    // Marked after the second bowl is poured, so the sound that began the first 50 moves is left
    // out.
    std::size_t mark = player->soundsPlayed().size();
    stir(29);
    EXPECT_EQ(food->getStirCount(), 79);
    // The count passed 40 in the earlier bowl. At 50 + 29 = 79 this one still shows its first
    // mixture, so the second is set on the 40th move itself and not by any count above it.
    EXPECT_TRUE(shows(contents, "content/eat/cornflakes/mixture_1.png"));
    EXPECT_EQ(timesPlayed("sound/food/stir the batter.mp3", mark), 0);
    // The 80th move in all, though only the 30th in this bowl.
    stir(1);
    EXPECT_EQ(food->getStirCount(), 0);
    EXPECT_TRUE(shows(contents, "content/eat/cornflakes/mixture_3.png"));
}

}  // namespace
