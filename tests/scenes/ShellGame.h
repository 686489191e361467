#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "ShellPack.h"
#include "app/GameApplication.h"
#include "support/Player.h"

// The real game launched in the player over the shell's own small pack.
class ShellGame : public ::testing::Test {
protected:
    void SetUp() override {
        support::Player::Options options;
        options.contentFolder = pack.path();
        options.application = [this] {
            beforeLaunch();
            auto game = std::make_unique<app::GameApplication>();
            application = game.get();
            return game;
        };
        player = std::make_unique<support::Player>(options);
        ASSERT_TRUE(player->isReady());
    }

    void TearDown() override { player.reset(); }

    // What a test sets up before the game starts.
    virtual void beforeLaunch() {}

    int timesPlayed(const std::string& path) const {
        const auto& sounds = player->soundsPlayed();
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), path));
    }

    ShellPack pack;
    app::GameApplication* application = nullptr;
    std::unique_ptr<support::Player> player;
};
