#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "SpaPack.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/FileUtils.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Application.h"
#include "engine/ui/Button.h"
#include "framework/dialogs/GuideLayer.h"
#include "framework/helpers/CMVisibleRect.h"
#include "navigation/RouteTable.h"
#include "scenes/map/MapScene.h"
#include "scenes/spa/GameLayer.h"
#include "scenes/spa/SpaScene.h"
#include "support/Player.h"
#include "tools/core/LogicData.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolPageControl.h"
#include "widgets/Fingers.h"

// The spa played by touch on a 640 x 960 frame, where design points are world points. The helpers do what a child
// does: turn the tray's pages, drag a tool along a path on the face, play the fruit game. Whoever plays makes the
// player and the fingers and sets `spa` once the scene is there.
class SpaHands {
public:
    // The guide has had its say and the tray has come back to its first page, unlocked.
    void waitForTheTray() {
        ASSERT_TRUE(player->waitUntil([&] { return !guide(); }, 15));
        ASSERT_TRUE(
            player->waitUntil([&] { return tray() && !tray()->isTouchLock() && tray()->getCurPageIndex() == 1; }));
    }

    framework::GuideLayer* guide() const { return findIn<framework::GuideLayer>(player->runningScene()); }
    tools::ToolPageControl* tray() const { return spa->getPageControl(); }
    tools::Tool* tool(int page, int index) const { return tray() ? tray()->getTool(page, index) : nullptr; }
    engine::Slot* slot(const std::string& name) const {
        return spa->getModel() ? spa->getModel()->findSlot(name) : nullptr;
    }
    float alpha(const std::string& name) const { return slot(name) ? slot(name)->getColor().a : -1; }
    engine::Rect slotRect(const std::string& name) const {
        return slot(name) ? slot(name)->getCorners().toRect() : engine::Rect{};
    }
    static engine::Vec2 middle(const engine::Rect& r) { return {r.getMidX(), r.getMidY()}; }
    static engine::Vec2 centreOf(const engine::Node* node) {
        engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }

    void turnTo(int page) {
        for (int swipe = 0; swipe < 12 && tray()->getCurPageIndex() != page; ++swipe) {
            bool forward = tray()->getCurPageIndex() < page;
            player->drag(forward ? engine::Vec2{600, 110} : engine::Vec2{40, 110},
                         forward ? engine::Vec2{40, 110} : engine::Vec2{600, 110}, 0.2f);
            player->wait(0.4f);
        }
        ASSERT_EQ(tray()->getCurPageIndex(), page);
    }

    // Where the finger goes so that the tool's working point lands on `target`.
    engine::Vec2 fingerFor(tools::Tool* used, engine::Vec2 target) const {
        engine::Sprite* use = used->getUseSprite();
        engine::Size size = use ? use->getContentSize() : engine::Size{};
        engine::Vec2 reach = used->getResponsePoint() - used->getDragPoint();
        return target - engine::Vec2{reach.x * size.width, reach.y * size.height};
    }

    // Takes the tool from the tray, runs its working point along the targets, one frame a point, and lets go.
    void stroke(int page, int index, const std::vector<engine::Vec2>& targets, float holdAtEnd = 0) {
        turnTo(page);
        tools::Tool* used = tool(page, index);
        ASSERT_TRUE(used) << page << "," << index;
        liftOut(used);
        for (engine::Vec2 target : targets) fingers->move(1, fingerFor(used, target));
        if (holdAtEnd > 0) player->wait(holdAtEnd);
        fingers->up(1, fingerFor(used, targets.back()));
        player->wait(0.6f);
    }

    // A finger that leaves the tray steeply takes the tool rather than turning the pages.
    void liftOut(tools::Tool* used) {
        engine::Vec2 start = centreOf(used->getNormalSprite());
        fingers->down(1, start);
        fingers->move(1, start + engine::Vec2{0, 40});
    }

    // Back and forth across a rectangle, `moves` points in all.
    static std::vector<engine::Vec2> zigzag(const engine::Rect& area, int moves) {
        std::vector<engine::Vec2> path;
        for (int i = 0; i < moves; ++i) {
            float u = static_cast<float>(i % 20) / 19, row = static_cast<float>((i / 20) % 5) / 4;
            if ((i / 20) % 2) u = 1 - u;
            path.push_back({area.getMinX() + area.size.width * (0.15f + 0.7f * u),
                            area.getMinY() + area.size.height * (0.2f + 0.6f * row)});
        }
        return path;
    }

    // Points of the slot where its lather may go, as its mask picture "content/spa/<slot>.png" says, spread over
    // the whole mask: the lather tools make bubbles only there.
    std::vector<engine::Vec2> overMask(const std::string& slotName, int moves) const {
        engine::Ptr<engine::Image> mask = engine::Image::load("content/spa/" + slotName + ".png");
        engine::Rect area = slotRect(slotName);
        std::vector<engine::Vec2> opaque;
        if (!mask) return zigzag(area, moves);
        constexpr int kGrid = 8;
        for (int row = kGrid / 2; row < mask->getHeight(); row += kGrid) {
            for (int column = kGrid / 2; column < mask->getWidth(); column += kGrid) {
                if (mask->getPixel(column, row).a == 0) continue;
                opaque.push_back({area.getMinX() + column, area.getMinY() + mask->getHeight() - row});
            }
        }
        std::vector<engine::Vec2> path;
        for (int i = 0; i < moves && !opaque.empty(); ++i) path.push_back(opaque[i * opaque.size() / moves]);
        return path;
    }

    static std::vector<engine::Vec2> restAt(engine::Vec2 point) { return {point + engine::Vec2{3, 0}, point}; }

    scenes::GameLayer* openMiniGame() {
        turnTo(scenes::SpaScene::kMaskPage);
        fingers->tap(centreOf(tool(scenes::SpaScene::kMaskPage, 1)->getNormalSprite()));
        player->wait(0.7f);
        return spa->getMiniGame();
    }

    void dragOnto(engine::Node* what, engine::Node* onto) { player->drag(centreOf(what), centreOf(onto), 0.3f); }

    // From the table to the stirred bowl, with one fruit.
    void playMiniGameToTheStick(scenes::GameLayer* game) {
        ASSERT_TRUE(game);
        dragOnto(game->getFruits().front().get(), game->getBlender());
        fingers->tap(centreOf(game->getBlender()));
        player->wait(6.3f);
        ASSERT_TRUE(game->getYogurt());
        dragOnto(game->getYogurt(), game->getBowlFruit());
        player->wait(3.7f);
        ASSERT_TRUE(game->getStick());
    }

    void stir(scenes::GameLayer* game, int moves) {
        engine::Vec2 start = centreOf(game->getStick());
        fingers->down(1, start);
        for (int i = 1; i <= moves; ++i) fingers->move(1, start + engine::Vec2{(i % 2) ? 6.0f : -6.0f, (i % 3) * 3.0f});
        fingers->up(1, start);
    }

    void winMiniGame() {
        scenes::GameLayer* game = openMiniGame();
        playMiniGameToTheStick(game);
        stir(game, scenes::GameLayer::kStirsToFinish);
        player->wait(1.7f);
        ASSERT_FALSE(spa->getMiniGame());
        player->wait(2.7f);  // the brush dips into the mask and comes back
    }

    void spreadMask(int moves) {
        engine::Rect face{230, 430, 240, 340};
        tools::Tool* brush = tool(scenes::SpaScene::kMaskPage, 1);
        turnTo(scenes::SpaScene::kMaskPage);
        liftOut(brush);
        for (engine::Vec2 point : zigzag(face, moves)) fingers->move(1, point);
        fingers->up(1, {300, 600});
        player->wait(0.6f);
    }

    template <typename T>
    static T* findIn(engine::Node* node) {
        if (!node) return nullptr;
        if (auto* found = dynamic_cast<T*>(node)) return found;
        for (const auto& child : node->getChildren()) {
            if (T* found = findIn<T>(child.get())) return found;
        }
        return nullptr;
    }

    template <typename T>
    static int findAll(engine::Node* node) {
        if (!node) return 0;
        int found = dynamic_cast<T*>(node) ? 1 : 0;
        for (const auto& child : node->getChildren()) found += findAll<T>(child.get());
        return found;
    }

    int timesPlayed(const std::string& path) const {
        const auto& sounds = player->soundsPlayed();
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), path));
    }

    std::unique_ptr<support::Player> player;
    std::unique_ptr<widgets_test::Fingers> fingers;
    scenes::SpaScene* spa = nullptr;
};

// The spa as the map opens it.
class SpaPlay : public ::testing::Test, protected SpaHands {
protected:
    void SetUp() override {
        navigation::RouteTable::set(navigation::Route::Map, scenes::MapScene::scene);
        support::Player::Options options;
        options.designSize = {640, 960};
        options.firstScene = [this] {
            auto* files = engine::FileUtils::getInstance();
            const std::string& fixture = pack.fillGaps(files->getContentRoot());
            std::vector<std::string> paths{"ui", "content", "studio", "sound", "particle", fixture};
            if (!overrides.empty()) paths.insert(paths.begin(), overrides);
            files->setSearchPaths(paths);
            framework::CMVisibleRect::setupVisibleRect(640, 960);
            return firstScene();
        };
        player = std::make_unique<support::Player>(options);
        ASSERT_TRUE(player->isReady());
        fingers = std::make_unique<widgets_test::Fingers>(*player);
        if (!startsOnTheMap) {
            spa = player->waitFor<scenes::SpaScene>();
            ASSERT_TRUE(spa);
        }
    }

    virtual engine::Scene* firstScene() { return scenes::SpaScene::scene(); }
    bool startsOnTheMap = false;
    // A folder searched before all others, for files that stand in for the pack's own; none when empty.
    std::string overrides;

    void TearDown() override {
        fingers.reset();
        player.reset();
        navigation::RouteTable::clear();
    }

    SpaPack pack;
};
