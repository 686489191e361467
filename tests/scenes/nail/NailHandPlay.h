#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../makeup/MakeUpPlay.h"
#include "engine/core/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/helpers/CMVisibleRect.h"
#include "platform/permissions/RuntimePermissionManager.h"
#include "platform/system/SystemOverlay.h"
#include "scenes/nail/NailController.h"
#include "scenes/nail/NailPresetScene.h"
#include "support/Player.h"
#include "support/TempFolder.h"
#include "widgets/grid/GridView.h"

// The nail hand on the real pack, with the game's Java part beside it (the grids count their icons through it,
// the album is its own), and the alerts it would show kept.
class NailHandPlay : public ::testing::Test {
protected:
    using Files = std::vector<std::pair<std::string, std::string>>;

    class AlertRecorder : public platform::SystemOverlay {
    public:
        void show(platform::OverlayKind kind, const std::string& text, const std::vector<std::string>&) override {
            if (kind == platform::OverlayKind::Alert) alerts.push_back(text);
        }
        std::vector<std::string> alerts;
    };

    static constexpr float kEntrance = 1.0f;
    // The item panel's opening sequence and the boxes' rest are both over.
    static constexpr float kPanelReady = 0.6f;
    // The icons have hopped in and the grid has slid back to its start.
    static constexpr float kIconsIn = 1.8f;
    // The photo panel is up and its barrier stands.
    static constexpr float kPhotoStill = 0.6f;

    static void SetUpTestSuite() { MakeUpPlay::startTheJavaPart(); }

    void SetUp() override { platform::SystemOverlay::install(&alerts_); }

    void TearDown() override {
        player_.reset();
        platform::SystemOverlay::install(nullptr);
        platform::RuntimePermissionManager::getInstance()->resultCallback = nullptr;
        scenes::NailController::getInstance()->clearData();
    }

    // The hand after its entrance, on a frame of that size, with these files (name, content) before the pack's.
    void enter(engine::Size frame = {640, 960}, const Files& replaced = {}) {
        player_.reset();
        support::Player::Options options;
        options.designSize = {640, 960};
        options.frameSize = frame;
        options.firstScene = [this, replaced] {
            for (const auto& [name, content] : replaced) own_.write(name, content);
            engine::FileUtils::getInstance()->setSearchPaths(
                {own_.path(), "ui", "content", "studio", "sound", "particle"});
            framework::CMVisibleRect::setupVisibleRect(640, 960);
            return scenes::NailPresetScene::scene();
        };
        player_ = std::make_unique<support::Player>(options);
        scene_ = player_->waitFor<scenes::NailPresetScene>();
        ASSERT_NE(scene_, nullptr);
        player_->wait(kEntrance);
    }

    static engine::Vec2 middleOf(const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }

    // Opens the item panel of that category by tapping its box, from a closed panel.
    void openPanel(const std::string& category) {
        player_->tap(category);
        player_->wait(kPanelReady);
        ASSERT_TRUE(scene_->isPanelOpen()) << category;
        player_->wait(kIconsIn);
    }

    void tapCell(long index) {
        engine::Node* cell = scene_->getGridView()->getItemNode(index);
        ASSERT_NE(cell, nullptr) << index;
        player_->tap(middleOf(cell));
    }

    static long countOf(const std::vector<std::string>& sounds, const std::string& prefix) {
        long count = 0;
        for (const std::string& sound : sounds) count += sound.rfind(prefix, 0) == 0;
        return count;
    }

    support::TempFolder own_;
    AlertRecorder alerts_;
    std::unique_ptr<support::Player> player_;
    scenes::NailPresetScene* scene_ = nullptr;
};
