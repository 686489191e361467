#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/ArmatureDataManager.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Scene.h"
#include "support/Player.h"
#include "support/TempFolder.h"
#include "widgets/Fingers.h"

namespace widgets_test {

// A running 640 x 960 scene, whose points are design points, fingers to touch it with and a folder of
// pictures the test draws itself.
class TouchSpriteTest : public ::testing::Test {
protected:
    static support::Player::Options plainScene() {
        support::Player::Options options;
        options.firstScene = [] { return engine::Scene::create(); };
        return options;
    }

    engine::Scene* scene() const { return player.runningScene(); }

    // A PNG of straight colours, row 0 on top; gives its full path.
    std::string picture(const std::string& name, int width, int height,
                        const std::function<engine::Color4B(int x, int y)>& pixel) const {
        std::vector<uint8_t> rgba;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                engine::Color4B c = pixel(x, y);
                rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
            }
        }
        engine::Ptr<engine::Image> image = engine::Image::create();
        std::string path = folder / name;
        bool written =
            image->initWithRawData(rgba.data(), rgba.size(), width, height) && image->saveToFile(path, false);
        EXPECT_TRUE(written) << path;
        return path;
    }

    std::string solid(const std::string& name, int width, int height) const {
        return picture(name, width, height, [](int, int) { return engine::Color4B{200, 100, 50, 255}; });
    }

    // An armature "doll" whose "body" bone, at (30, 20) and set up at scale (2, 3), shows a 10 x 10 picture;
    // "bare" shows nothing.
    void addDollArmature() {
        solid("body.png", 10, 10);
        folder.write("doll.ExportJson", R"({"format": "armature", "version": 1, "armatures": [{"name": "doll",
            "bones": [{"name": "root"},
                      {"name": "body", "parent": "root", "x": 30, "y": 20, "scale": [2, 3], "displays": [{"image": "body.png"}]},
                      {"name": "bare", "parent": "root"}], "movements": []}]})");
        EXPECT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(folder / "doll.ExportJson"));
    }

    void TearDown() override { engine::ArmatureDataManager::destroyInstance(); }

    support::TempFolder folder;
    support::Player player{plainScene()};
    Fingers fingers{player};
};

}  // namespace widgets_test
