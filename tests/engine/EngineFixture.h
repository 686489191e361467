/*
 * Gives engine tests a fresh director and an empty running scene, advanced by hand in frames of a
 * sixtieth of a second.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Ptr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

// A running director with no window: enough for the scene graph, timers, actions and events.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        // One frame runs before the test body starts.
        step();
    }

    void TearDown() override {
        // The scene reference is dropped while the director still exists.
        scene = nullptr;
        engine::Director::destroyInstance();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(kFrame);
    }

    // Rounds to the nearest whole frame, so 0.5 seconds is 30 frames even if the division falls
    // slightly short.
    void wait(float seconds) { step(static_cast<int>(seconds / kFrame + 0.5f)); }

    engine::Director* director() const { return engine::Director::getInstance(); }

    engine::Ptr<engine::Scene> scene;
};
