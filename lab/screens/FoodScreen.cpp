// The feeding table: the apron coming and on, each of the four games at its steps (made ready, held over its
// target, at the mouth) and the baby refusing the apple. The baby's answer is chosen by seeding the draw she makes.
#include <stdlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GameSetup.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/graphics/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "scenes/food/FoodScene.h"
#include "state/GameData.h"
#include "support/Player.h"
#include "widgets/sprites/MoveSprite.h"

namespace lab {

namespace {
using scenes::FoodScene;
using widgets::MoveSprite;

// The added tenth of a second makes the wait outlast the slide, so the next step finds the items
// at rest.
constexpr float kSlid = FoodScene::kSlideSeconds + 0.1f;
// Covers a pouring and two slides after it. Since kSlid has its own margin twice, the wait exceeds
// the scene's three durations by 0.5 s.
constexpr float kPoured = FoodScene::kPouringSeconds + 0.3f + 2 * kSlid;
// This and kRefuses are results of a draw from 1 to 100. Keep them in that range, since
// bringToMouth searches for a seed until the draw matches.
constexpr int kEats = 64;
constexpr int kRefuses = 7;
// A whole rub goes over the apple in this many rows.
constexpr int kRubRows = 60;

using Touches = void (engine::GLView::*)(int, const intptr_t[], const float[], const float[]);

// Points of the scene's layers, which stand at the world's origin.
void touch(support::Player& player, Touches phase, engine::Vec2 point) {
    // Every phase sends the same id, so a begin, its moves and its end are one finger's touch. The
    // player steps after each event, which gives the scene a turn before the next one arrives.
    engine::Director* director = engine::Director::getInstance();
    engine::Vec2 frame = director->convertToUI(point);
    intptr_t ids[] = {1};
    float xs[] = {frame.x}, ys[] = {frame.y};
    (director->getOpenGLView()->*phase)(1, ids, xs, ys);
    player.step();
}

// The result can be null; callers check it and then send no touches.
FoodScene* table(support::Player& player) {
    return player.waitFor<FoodScene>(0);
}

engine::Vec2 middleOf(const engine::Node* node) {
    engine::Rect box = node->getBoundingBox();
    return {box.getMidX(), box.getMidY()};
}

// Takes the sprite and moves it until its position is on the point; the finger stays down unless told.
void bring(support::Player& player, MoveSprite* sprite, engine::Vec2 to, bool release = true) {
    // A missing sprite makes the whole drag a silent no-op, so a picture taken after it shows the
    // scene unchanged.
    if (!sprite) return;
    engine::Vec2 from = sprite->getPosition();
    touch(player, &engine::GLView::handleTouchesBegin, from);
    constexpr int kMoves = 10;
    // Ten equal moves, counted from 1 so that the last one lands on the target: from x 100 to x
    // 300 the finger goes to 120, 140 and on to 300.
    for (int i = 1; i <= kMoves; ++i) {
        touch(player, &engine::GLView::handleTouchesMove, from + (to - from) * (static_cast<float>(i) / kMoves));
    }
    if (release) touch(player, &engine::GLView::handleTouchesEnd, to);
}

MoveSprite* item(support::Player& player, int tag) {
    FoodScene* food = table(player);
    // Null when the scene is absent, when no item has the tag, or when the item with it is not a
    // MoveSprite.
    return food ? dynamic_cast<MoveSprite*>(food->getItemLayer()->getChildByTag(tag)) : nullptr;
}

Step apronOn() {
    return [](support::Player& player) {
        FoodScene* food = table(player);
        if (!food) return;
        for (const auto& child : food->getContentLayer()->getChildren()) {
            if (child->getTag() != FoodScene::kApronTag) continue;
            engine::Rect dress = food->slotRect(FoodScene::kDressSlot);
            bring(player, dynamic_cast<MoveSprite*>(child.get()), {dress.getMidX(), dress.getMidY()});
            // Ends the walk right after the drag: the drag runs the scene, which may change the
            // very list of children being walked.
            break;
        }
        player.wait(kSlid + 1);
    };
}

// Drags the current preparation item onto the target with that tag, and holds it there when asked.
Step pourOnto(int targetTag, bool release = true) {
    // The item is asked for when the step runs, not when the list is built. The same step can
    // therefore be queued several times in a row, each time taking whatever the scene then holds
    // as current.
    return [targetTag, release](support::Player& player) {
        FoodScene* food = table(player);
        MoveSprite* target = item(player, targetTag);
        if (food && target) bring(player, food->getCurrentItem(), middleOf(target), release);
    };
}

Step scoopOntoCone(bool release = true) {
    return [release](support::Player& player) {
        // Both sprites are found by tag here, without asking the scene for its current item.
        MoveSprite* cone = item(player, FoodScene::kIceConeTag);
        if (cone) bring(player, item(player, FoodScene::kIceScoopTag), middleOf(cone), release);
    };
}

Step bringToMouth(int tag, int draw) {
    return [tag, draw](support::Player& player) {
        FoodScene* food = table(player);
        if (!food) return;
        // Tries seeds 1, 2, 3 and so on until the first draw after seeding gives the wanted
        // number. There is no upper limit, so a draw outside 1 to 100 would loop forever.
        for (long seed = 1;; ++seed) {
            srand48(seed);
            if (1 + lrand48() % 100 != draw) continue;
            // The test above used up the draw, so the same seed is set again and the next lrand48
            // call repeats it. The generator is shared by the whole process: another lrand48 call
            // during the drag would take the number instead.
            srand48(seed);
            break;
        }
        engine::Rect mouth = food->slotRect(FoodScene::kMouthSlot);
        bring(player, item(player, tag), {mouth.getMidX(), mouth.getMidY()});
    };
}

Step rubApple(int strokes, bool release) {
    return [strokes, release](support::Player& player) {
        FoodScene* food = table(player);
        if (!food) return;
        engine::Node* body = nullptr;
        for (const auto& child : food->getItemLayer()->getChildren()) {
            // The body is recognised by not being a MoveSprite; if several children qualify, the
            // last one wins.
            if (!dynamic_cast<MoveSprite*>(child.get())) body = child.get();
        }
        if (!body) return;
        engine::Rect box = body->getBoundingBox();
        constexpr float kPast = 20;
        touch(player, &engine::GLView::handleTouchesBegin, {box.getMinX() - kPast, box.getMinY() - kPast});
        for (int i = 0; i <= strokes; ++i) {
            // Rows are spaced by kRubRows, not by the strokes asked for, so fewer strokes cover
            // only the lower part. With a box 200 high the span is 240 and the rows are 4 apart:
            // 24 strokes end 96 above the start, 60 reach the top edge and 20 past it.
            float row = box.getMinY() - kPast + (box.size.height + 2 * kPast) * (static_cast<float>(i) / kRubRows);
            touch(player, &engine::GLView::handleTouchesMove,
                  {i % 2 ? box.getMaxX() + kPast : box.getMinX() - kPast, row});
        }
        if (release) touch(player, &engine::GLView::handleTouchesEnd, {box.getMaxX(), box.getMaxY()});
    };
}

Step stir(int moves) {
    return [moves](support::Player& player) {
        FoodScene* food = table(player);
        MoveSprite* spoon = food ? food->getCurrentItem() : nullptr;
        if (!spoon) return;
        engine::Vec2 at = spoon->getPosition();
        touch(player, &engine::GLView::handleTouchesBegin, at);
        for (int i = 0; i < moves; ++i) {
            // Alternates between 6 points right of the start and the start itself, so every move,
            // the first included, shifts the finger by 6 points.
            touch(player, &engine::GLView::handleTouchesMove, at + engine::Vec2{i % 2 ? 0.0f : 6.0f, 0});
        }
        touch(player, &engine::GLView::handleTouchesEnd, at);
    };
}

// The first list is taken by value, so a shared beginning such as `peeled` or `bottle` stays
// intact and can be extended again for another state.
std::vector<Step> then(std::vector<Step> first, const std::vector<Step>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

std::vector<Step> chosen(const char* tab) {
    return {steps::wait(kSlid), apronOn(), steps::tap(tab), steps::wait(kSlid)};
}

Screen screen(const std::string& name, std::vector<ScreenState> states) {
    return {name,
            [] {
                // Runs when the screen is built, not when it is registered, so static
                // initialisation creates no scene.
                prepareLikeTheGame();
                // The table asks for a rating on every third visit, the first one included.
                state::GameData::getInstance()->setRateUsTime(1);
                return FoodScene::scene();
            },
            std::move(states)};
}

bool addFood() {
    // These lists are beginnings shared by the states below, and later ones extend earlier ones:
    // `capped` is `bottle` plus a third drop, `stirred` is `poured` plus the stirring. A changed
    // wait here shifts every state built on it.
    std::vector<Step> peeled = then(chosen("apple"), {rubApple(kRubRows, true), steps::wait(0.2f)});
    std::vector<Step> cone = then(chosen("ice"), {scoopOntoCone(), steps::wait(kPoured)});
    std::vector<Step> poured = then(chosen("cornflakes"), {pourOnto(FoodScene::kBowlTag), steps::wait(kPoured),
                                                           pourOnto(FoodScene::kBowlTag), steps::wait(kPoured)});
    std::vector<Step> bottle = then(chosen("milk"), {pourOnto(FoodScene::kBottleTag), steps::wait(kPoured),
                                                     pourOnto(FoodScene::kBottleTag), steps::wait(kPoured)});
    std::vector<Step> capped = then(bottle, {pourOnto(FoodScene::kBottleTag), steps::wait(kSlid + 1.6f)});
    std::vector<Step> stirred = then(poured, {stir(2 * FoodScene::kMovesPerMixture), steps::wait(kSlid)});
    constexpr float kChewing = 1.0f;
    // Eaten, gone off to the right, and the tabs back.
    constexpr float kSettled = FoodScene::kTabsOffSeconds + 0.5f;
    bool added = ScreenRegistry::add(screen(
        "food", {{"apron-coming", {steps::wait(0.3f)}},
                 {"apron-waiting", {steps::wait(kSlid + 0.4f)}},
                 {"apron-on", {steps::wait(kSlid), apronOn()}},
                 {"refused", then(peeled, {bringToMouth(FoodScene::kPeeledAppleTag, kRefuses), steps::wait(0.5f)})}}));
    // `&=` does not short-circuit, so the remaining screens are still registered after one fails,
    // and the result is true only if all were added.
    added &= ScreenRegistry::add(
        screen("food-apple",
               {{"in", chosen("apple")},
                {"peeling", then(chosen("apple"), {rubApple(24, false), steps::wait(0.1f)})},
                {"peeled", peeled},
                {"eating", then(peeled, {bringToMouth(FoodScene::kPeeledAppleTag, kEats), steps::wait(kChewing)})},
                {"eaten", then(peeled, {bringToMouth(FoodScene::kPeeledAppleTag, kEats), steps::wait(kSettled)})}}));
    added &= ScreenRegistry::add(screen(
        "food-ice", {{"in", chosen("ice")},
                     {"filling", then(chosen("ice"), {scoopOntoCone(false), steps::wait(1.0f)})},
                     {"filled", cone},
                     {"eating", then(cone, {bringToMouth(FoodScene::kIceConeTag, kEats), steps::wait(kChewing)})},
                     {"eaten", then(cone, {bringToMouth(FoodScene::kIceConeTag, kEats), steps::wait(kSettled)})}}));
    // "shaking" and "ready" make the same third drop and differ only in the wait after it, 0.5 s
    // or 1.6 s beyond kSlid.
    added &= ScreenRegistry::add(screen(
        "food-milk", {{"in", chosen("milk")},
                      {"powder", then(chosen("milk"), {pourOnto(FoodScene::kBottleTag, false), steps::wait(1.0f)})},
                      {"water", then(chosen("milk"), {pourOnto(FoodScene::kBottleTag), steps::wait(kPoured),
                                                      pourOnto(FoodScene::kBottleTag, false), steps::wait(1.0f)})},
                      {"cap", then(bottle, {steps::wait(0.1f)})},
                      {"shaking", then(bottle, {pourOnto(FoodScene::kBottleTag), steps::wait(kSlid + 0.5f)})},
                      {"ready", capped},
                      {"drinking", then(capped, {bringToMouth(FoodScene::kBottleTag, kEats), steps::wait(kChewing)})},
                      {"drunk", then(capped, {bringToMouth(FoodScene::kBottleTag, kEats), steps::wait(kSettled)})}}));
    added &= ScreenRegistry::add(
        screen("food-cornflakes",
               {{"in", chosen("cornflakes")},
                {"pouring", then(chosen("cornflakes"), {pourOnto(FoodScene::kBowlTag, false), steps::wait(1.0f)})},
                {"milk", then(chosen("cornflakes"), {pourOnto(FoodScene::kBowlTag), steps::wait(kPoured),
                                                     pourOnto(FoodScene::kBowlTag, false), steps::wait(1.0f)})},
                {"stirring", then(poured, {stir(50)})},
                {"ready", stirred},
                {"eating", then(stirred, {bringToMouth(FoodScene::kBowlTag, kEats), steps::wait(kChewing)})}}));
    return added;
}

// The initialiser is what registers the screens, before main begins; the value itself is not read
// here.
[[maybe_unused]] const bool registered = addFood();
}  // namespace

}  // namespace lab
