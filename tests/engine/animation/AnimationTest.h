#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "engine/animation/ArmatureDataManager.h"
#include "engine/core/FileUtils.h"
#include "engine/graphics/GraphicsTest.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine::testing {

// A GL context and a fresh content folder (GraphicsTest), plus a running scene to put skeletons and armatures on
// and a director stepped one frame at a time, drawing without rasterising to the screen. Each step empties the
// autorelease pool: put what a test makes on the stage before stepping.
class AnimationTest : public GraphicsTest {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        GraphicsTest::SetUp();
        // The folders the tests' pictures go in: writePicture() makes none.
        for (const char* name : {"model", "flower"}) std::filesystem::create_directories(folder() + name);
        stage_ = Scene::create();
        Director::getInstance()->setRasterizeToScreen(false);
        Director::getInstance()->runWithScene(stage_);
        step();  // the scene enters; no time passes in this first frame
    }

    void TearDown() override {
        stage_ = nullptr;
        ArmatureDataManager::destroyInstance();
        GraphicsTest::TearDown();
    }

    // Writes a text file into the content folder; gives its name.
    std::string write(const std::string& name, const std::string& text) {
        std::string full = folder() + name;
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        std::ofstream(full, std::ios::binary) << text;
        return name;
    }

    // A 64 x 32 page of four colours and an atlas of regions on it: "red" and "blue" (16 x 16, upright),
    // "trimmed" (the green 16 x 16 middle of a 32 x 32 picture) and "turned" (8 x 16, stored turned, yellow).
    std::string writeStandardAtlas() {
        writePicture("model/skeleton.png", 64, 32, [](int x, int) {
            if (x < 16) return Color4B{255, 0, 0, 255};
            if (x < 32) return Color4B{0, 0, 255, 255};
            if (x < 48) return Color4B{0, 255, 0, 255};
            return Color4B{255, 255, 0, 255};
        });
        return write("model/skeleton.atlas", R"({"format": "atlas", "version": 1, "pages": [{
            "file": "skeleton.png", "size": [64, 32], "regions": [
                {"name": "red", "xy": [0, 0], "size": [16, 16]},
                {"name": "blue", "xy": [16, 0], "size": [16, 16]},
                {"name": "trimmed", "xy": [32, 0], "size": [16, 16], "orig": [32, 32], "offset": [8, 8]},
                {"name": "turned", "xy": [48, 0], "size": [8, 16], "rotate": true}]}]})");
    }

    // A skeleton file of those parts (JSON texts of the lists and maps, without their brackets).
    std::string writeSkeleton(const std::string& bones, const std::string& slots, const std::string& skins,
                              const std::string& animations = "") {
        return write("model/skeleton.json", R"({"format": "skeleton", "version": 1, "bones": [)" + bones +
                                                R"(], "slots": [)" + slots + R"(], "skins": {)" + skins +
                                                R"(}, "animations": {)" + animations + "}}");
    }

    Scene* stage() const { return stage_; }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Director::getInstance()->mainLoop(kFrame);
    }
    void play(float seconds) { step(static_cast<int>(seconds * 60 + 0.5f)); }

    // Whether a warning mentions every one of the words.
    bool warned(std::initializer_list<std::string> words) const {
        for (const std::string& line : warnings()) {
            bool all = true;
            for (const std::string& word : words) all = all && line.find(word) != std::string::npos;
            if (all) return true;
        }
        return false;
    }

private:
    Ptr<Scene> stage_;
};

}  // namespace engine::testing
