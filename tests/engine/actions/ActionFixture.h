#pragma once

#include <gtest/gtest.h>

#include "engine/core/Ptr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

// A running scene with one node on it, and a clock that advances whole frames.
class ActionFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1 / 60.0f;

    void SetUp() override {
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        frames(1);  // the scene enters at the end of its first frame
        node = engine::Node::create();
        scene->addChild(node);
    }

    void TearDown() override {
        node = nullptr;
        scene = nullptr;
        engine::Director::destroyInstance();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    void frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) director()->mainLoop(dt);
    }

    void seconds(float duration) { frames(static_cast<int>(duration / kFrame + 0.5f)); }

    engine::Ptr<engine::Scene> scene;
    engine::Ptr<engine::Node> node;
};
