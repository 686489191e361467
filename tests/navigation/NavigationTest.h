#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "navigation/RouteTable.h"
#include "navigation/loading/LoadingLayerBase.h"
#include "navigation/loading/SceneController.h"
#include "platform/ads/AdsManager.h"
#include "support/LogCapture.h"
#include "support/Player.h"
#include "support/TempFolder.h"

// The engine played on the virtual clock with a pack of the test's own, starting on a plain scene "start".
// Scenes are told apart by name; ad notices are given the way the ad manager hands them on.
class NavigationTest : public ::testing::Test {
protected:
    enum class Notice { Loaded, Failed, Expanded, Collapsed };

    void SetUp() override {
        resetController();
        support::Player::Options options;
        options.contentFolder = pack.path();
        options.firstScene = [] { return named("start"); };
        player = std::make_unique<support::Player>(options);
        ASSERT_TRUE(player->isReady());
    }

    void TearDown() override {
        player.reset();
        navigation::RouteTable::clear();
        navigation::LoadingLayerBase::_adInstance = nullptr;
        resetController();
    }

    static void resetController() {
        auto* controller = navigation::SceneController::getInstance();
        controller->setNextScene(nullptr);
        controller->setLoadingMinTime(2);
        controller->setLoadingMaxTime(5);
        controller->exitLoading();
        platform::AdsManager::getInstance()->fullScreenCount = 0;
    }

    static engine::Scene* named(const std::string& name) {
        engine::Scene* scene = engine::Scene::create();
        scene->setName(name);
        return scene;
    }

    // Each route leads to a plain scene named after it.
    static void routeTo(navigation::Route route) {
        navigation::RouteTable::set(route, [route] { return named(navigation::RouteTable::nameOf(route)); });
    }

    // A white square of the pack.
    void writePicture(const std::string& name, int side = 40) {
        std::vector<uint8_t> bytes(4 * side * side, 255);
        engine::Ptr<engine::Image> image = engine::Image::create();
        ASSERT_TRUE(image->initWithRawData(bytes.data(), bytes.size(), side, side));
        pack.write(name, "");
        ASSERT_TRUE(image->saveToFile(pack / name, false));
    }

    // The question and the rating dialogs, with their buttons side by side in the middle of the screen.
    void writeDialogLayouts() {
        writePicture("ui/button.png");
        auto dialog = [](const std::string& yes, const std::string& no) {
            return R"({"format": "layout", "version": 1, "size": [640, 960], "root": {"type": "Node", "children": [
                {"type": "Button", "name": ")" +
                   yes + R"(", "images": {"normal": "ui/button.png"}, "position": [220, 480]},
                {"type": "Button", "name": ")" +
                   no + R"(", "images": {"normal": "ui/button.png"}, "position": [420, 480]}]}})";
        };
        pack.write("ui/popup.csb", dialog("btn_yes", "btn_no"));
        pack.write("ui/rateus.csb", dialog("btn_yes", "btn_notnow"));
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static navigation::SceneController* controller() { return navigation::SceneController::getInstance(); }

    // The scene on screen, or the one a running transition brings in.
    static std::string arriving() {
        engine::Scene* running = director()->getRunningScene();
        if (auto* transition = dynamic_cast<engine::TransitionScene*>(running)) running = transition->getInScene();
        return running ? running->getName() : "";
    }

    // Moves the clock on, without a frame, to that fraction of a wall-clock second.
    static void setClockFraction(double fraction) {
        double now = engine::Clock::now();
        double ahead = fraction - (now - std::floor(now));
        engine::Clock::advance(ahead < 0 ? ahead + 1 : ahead);
    }

    static void notify(Notice notice, platform::ADS_TYPE type) {
        auto* ads = platform::AdsManager::getInstance();
        switch (notice) {
            case Notice::Loaded:
                if (auto call = ads->onAdsLoaded) call(type);
                break;
            case Notice::Failed:
                if (auto call = ads->onAdsLoadFailed) call("no fill", type);
                break;
            case Notice::Expanded:
                if (auto call = ads->onAdsExpanded) call(type);
                if (type == platform::INTERSTITIAL) ++ads->fullScreenCount;
                break;
            case Notice::Collapsed:
                if (auto call = ads->onAdsCollapsed) call(type);
                if (type == platform::INTERSTITIAL) --ads->fullScreenCount;
                break;
        }
    }

    support::TempFolder pack;
    support::LogCapture log;
    std::unique_ptr<support::Player> player;
};
