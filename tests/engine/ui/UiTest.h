#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Scene.h"
#include "support/LogCapture.h"
#include "support/Player.h"
#include "support/TempFolder.h"

// The engine played by touch on a virtual clock, with a pack of the test's own: pictures and layout files
// that each test writes. The frame is 640 x 960 points, one pixel each.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        support::Player::Options options;
        options.contentFolder = pack.path();
        options.firstScene = [] { return engine::Scene::create(); };
        player = std::make_unique<support::Player>(options);
        ASSERT_TRUE(player->isReady());
    }

    void TearDown() override { player.reset(); }

    engine::Scene* scene() const { return player->runningScene(); }

    // A picture of one colour in the pack; gives its name.
    std::string picture(const std::string& name, int width, int height, engine::Color4B colour) {
        std::vector<uint8_t> bytes;
        for (int i = 0; i < width * height; ++i) bytes.insert(bytes.end(), {colour.r, colour.g, colour.b, colour.a});
        std::filesystem::create_directories(std::filesystem::path(pack / name).parent_path());
        engine::Ptr<engine::Image> image = engine::Image::create();
        EXPECT_TRUE(image->initWithRawData(bytes.data(), bytes.size(), width, height));
        EXPECT_TRUE(image->saveToFile(pack / name, false));
        return name;
    }

    std::string file(const std::string& name, const std::string& text) {
        pack.write(name, text);
        return name;
    }

    // A layout file around one root widget, with these animations (a JSON array, or empty for none).
    std::string layout(const std::string& name, const std::string& root, const std::string& animations = "") {
        std::string text = R"({"format": "layout", "version": 1, "size": [640, 960], "root": )" + root;
        if (!animations.empty()) text += R"(, "animations": )" + animations;
        return file(name, text + "}");
    }

    // The colour of the screen under a point, the scene drawn as it stands.
    engine::Color4B pixelAt(engine::Vec2 point) {
        engine::Ptr<engine::Image> shot = player->readPixels({point.x, point.y, 1, 1});
        return shot ? shot->getPixel(0, 0) : engine::Color4B{};
    }

    support::TempFolder pack;
    support::LogCapture log;
    std::unique_ptr<support::Player> player;
};
