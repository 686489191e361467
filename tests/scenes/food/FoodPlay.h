#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FoodPack.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/animation/TrackEntry.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/CheckBox.h"
#include "framework/helpers/CMVisibleRect.h"
#include "navigation/RouteTable.h"
#include "scenes/food/FoodScene.h"
#include "state/GameData.h"
#include "support/Player.h"
#include "widgets/Fingers.h"
#include "widgets/sprites/MoveSprite.h"

// The feeding table played by touch on a 640 x 960 frame, where design points are world points. The helpers do
// what a child does: put the apron on, choose a tab, drag one thing onto another, rub the apple, stir the bowl,
// take the food to the mouth; the baby's answer at the mouth is chosen by seeding the draw it makes there.
class FoodPlay : public ::testing::Test {
public:
    using FoodScene = scenes::FoodScene;
    using MoveSprite = widgets::MoveSprite;
    using Vec2 = engine::Vec2;

    static constexpr float kSlid = FoodScene::kSlideSeconds + 0.1f;
    static constexpr float kTabsIn = 1.0f;
    // What the draw at the mouth gives: 1 to 30 refuses, 31 to 100 eats.
    static constexpr int kRefused = 7;
    static constexpr int kEaten = 64;

    void SetUp() override { play(); }

    void TearDown() override {
        fingers.reset();
        player.reset();
        navigation::RouteTable::clear();
    }

    // A fresh table with no rating request, unless the counter says otherwise. `overrides` is searched first.
    void play(int rateUsTime = 1, const std::string& overrides = "", const std::string& contentFolder = "") {
        fingers.reset();
        player.reset();
        state::GameData::getInstance()->setRateUsTime(rateUsTime);
        support::Player::Options options;
        options.designSize = {640, 960};
        options.contentFolder = contentFolder;
        options.firstScene = [this, overrides, contentFolder] {
            auto* files = engine::FileUtils::getInstance();
            std::vector<std::string> paths{"ui", "content", "studio", "sound", "particle"};
            if (contentFolder.empty()) paths.push_back(pack.fillGaps(files->getContentRoot()));
            if (!overrides.empty()) paths.insert(paths.begin(), overrides);
            files->setSearchPaths(paths);
            framework::CMVisibleRect::setupVisibleRect(640, 960);
            if (beforeScene) beforeScene();
            return FoodScene::scene();
        };
        player = std::make_unique<support::Player>(options);
        ASSERT_TRUE(player->isReady());
        fingers = std::make_unique<widgets_test::Fingers>(*player);
        food = player->waitFor<FoodScene>();
        ASSERT_TRUE(food);
        player->wait(kSlid);
    }

    // --- Looking ----------------------------------------------------------------------------------

    engine::SkeletonNode* baby() const { return food->getModel(); }
    engine::Slot* slot(const char* name) const { return baby() ? baby()->findSlot(name) : nullptr; }
    std::string babyDoes() const {
        engine::TrackEntry* entry = baby() ? baby()->getCurrent(0) : nullptr;
        return entry && entry->animation ? entry->animation->getName() : "";
    }
    engine::ui::CheckBox* tab(const std::string& name) const { return player->find<engine::ui::CheckBox>(name); }
    std::vector<std::string> selectedTabs() const {
        std::vector<std::string> names;
        for (const char* name : FoodScene::kTabs) {
            if (tab(name) && tab(name)->isSelected()) names.push_back(name);
        }
        return names;
    }
    bool tabsEnabled() const {
        return std::all_of(std::begin(FoodScene::kTabs), std::end(FoodScene::kTabs),
                           [&](const char* name) { return tab(name) && tab(name)->isEnabled(); });
    }
    MoveSprite* item(int tag) const { return dynamic_cast<MoveSprite*>(food->getItemLayer()->getChildByTag(tag)); }
    std::size_t itemCount() const { return food->getItemLayer()->getChildren().size(); }
    static bool shows(const engine::Sprite* sprite, const std::string& picture) {
        return sprite && sprite->getTexture() == engine::Director::getInstance()->getTextureCache()->addImage(picture);
    }
    int timesPlayed(const std::string& path, std::size_t since = 0) const {
        auto sounds = player->soundsPlayedSince(since);
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), path));
    }
    int loops(const std::string& path) const {
        auto playing = player->loopingEffects();
        return static_cast<int>(std::count(playing.begin(), playing.end(), path));
    }
    engine::Rect mouth() const { return food->slotRect(FoodScene::kMouthSlot); }
    Vec2 mouthPoint() const { return {mouth().getMidX(), mouth().getMidY()}; }
    static Vec2 middleOf(const engine::Node* node) {
        engine::Rect box = node->getBoundingBox();
        return {box.getMidX(), box.getMidY()};
    }

    // --- Doing ------------------------------------------------------------------------------------

    // Takes the item and moves it so that its position lands on the point; the finger stays down.
    void hold(MoveSprite* sprite, Vec2 to, int moves = 10) {
        ASSERT_TRUE(sprite);
        Vec2 from = sprite->getPosition();
        fingers->down(1, from);
        for (int i = 1; i <= moves; ++i) fingers->move(1, from + (to - from) * (static_cast<float>(i) / moves));
    }
    void bring(MoveSprite* sprite, Vec2 to) {
        hold(sprite, to);
        fingers->up(1, to);
    }
    MoveSprite* apron() const {
        for (const auto& child : food->getContentLayer()->getChildren()) {
            if (child->getTag() == FoodScene::kApronTag) return dynamic_cast<MoveSprite*>(child.get());
        }
        return nullptr;
    }
    Vec2 dressPoint() const {
        engine::Rect dress = food->slotRect(FoodScene::kDressSlot);
        return {dress.getMidX(), dress.getMidY()};
    }
    void putApronOn() {
        bring(apron(), dressPoint());
        player->wait(kSlid + kTabsIn);
    }
    void choose(const std::string& name) {
        ASSERT_TRUE(tab(name));
        player->tap(name);
    }
    // The next draw at the mouth gives `n`: the generator is seeded so that its next number is that one.
    static void nextDrawGives(int n) {
        for (long seed = 1;; ++seed) {
            srand48(seed);
            if (1 + lrand48() % 100 == n) {
                srand48(seed);
                return;
            }
        }
    }
    // Drags the food to the mouth, the draw set beforehand.
    void feed(MoveSprite* food, int draw) {
        nextDrawGives(draw);
        bring(food, mouthPoint());
    }

    // Each game up to the food that goes to the mouth, which is returned ready.
    MoveSprite* readyApple() {
        choose("apple");
        player->wait(kSlid);
        rubApple(60);
        return item(FoodScene::kPeeledAppleTag);
    }
    void rubApple(int strokes) {
        engine::Node* body = appleBody();
        if (!body) return;
        engine::Rect box = body->getBoundingBox();
        // The canvas takes any touch once the apple is in; strokes run past its edges to reach them.
        constexpr float kPast = 20;
        fingers->down(1, {box.getMinX() - kPast, box.getMinY() - kPast});
        for (int i = 0; i <= strokes; ++i) {
            float row = box.getMinY() - kPast + (box.size.height + 2 * kPast) * (static_cast<float>(i) / strokes);
            fingers->move(1, {i % 2 ? box.getMaxX() + kPast : box.getMinX() - kPast, row});
        }
        fingers->up(1, {box.getMaxX() + kPast, box.getMaxY() + kPast});
    }
    engine::Sprite* appleBody() const {
        for (const auto& child : food->getItemLayer()->getChildren()) {
            if (!dynamic_cast<MoveSprite*>(child.get())) return dynamic_cast<engine::Sprite*>(child.get());
        }
        return nullptr;
    }
    MoveSprite* readyIce() {
        choose("ice");
        player->wait(kSlid);
        bring(item(FoodScene::kIceScoopTag), middleOf(item(FoodScene::kIceConeTag)));
        player->wait(0.3f + FoodScene::kPouringSeconds + kSlid);
        return item(FoodScene::kIceConeTag);
    }
    MoveSprite* readyMilk() {
        choose("milk");
        player->wait(kSlid);
        for (int step = 0; step < 3; ++step) {
            bring(food->getCurrentItem(), middleOf(item(FoodScene::kBottleTag)));
            player->wait(step < 2 ? FoodScene::kPouringSeconds + 2 * kSlid : kSlid + 1.6f);
        }
        return item(FoodScene::kBottleTag);
    }
    // The cereal and the milk in the bowl, the spoon come.
    void pourTheBowl() {
        choose("cornflakes");
        player->wait(kSlid);
        for (int pour = 0; pour < 2; ++pour) {
            bring(food->getCurrentItem(), middleOf(item(FoodScene::kBowlTag)));
            player->wait(FoodScene::kPouringSeconds + 0.3f + 2 * kSlid);
        }
    }
    MoveSprite* readyCornflakes() {
        pourTheBowl();
        stir(2 * FoodScene::kMovesPerMixture);
        player->wait(kSlid);
        return item(FoodScene::kBowlTag);
    }
    // To and fro inside the bowl, every move counted.
    void stir(int moves) {
        MoveSprite* spoon = food->getCurrentItem();
        ASSERT_TRUE(spoon);
        Vec2 at = spoon->getPosition();
        fingers->down(1, at);
        for (int i = 0; i < moves; ++i) fingers->move(1, at + Vec2{i % 2 ? 0.0f : 6.0f, 0});
        fingers->up(1, at);
    }

    // Run on the fresh engine, its settings in place, just before the table is built.
    std::function<void()> beforeScene;
    FoodPack pack;
    std::unique_ptr<support::Player> player;
    std::unique_ptr<widgets_test::Fingers> fingers;
    FoodScene* food = nullptr;
};
