#include "Monkey.h"

#include <gtest/gtest.h>

#include "Screen.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/layers/CFLayer.h"
#include "support/Player.h"

namespace {

// A screen of the game whose back key does what `back` does and which has no button at all.
lab::Screen screenWhoseBackKey(std::function<bool()> back) {
    lab::Screen screen;
    screen.name = "fixture";
    screen.build = [back] {
        engine::Scene* scene = engine::Scene::create();
        framework::CFLayer* layer = framework::CFLayer::create();
        layer->setBackFunc(back);
        scene->addChild(layer);
        return scene;
    };
    return screen;
}

int monkeyOn(const lab::Screen& screen) {
    lab::LabOptions options;
    options.command = lab::LabOptions::Command::Monkey;
    options.seed = 3;
    options.events = 20;
    return lab::Monkey(options, support::Player::builtPack(), &screen).run();
}

// Once input stops the monkey asks the screen to lead on: a back key that keeps the child where she is traps her.
TEST(MonkeyTest, AScreenThatLeadsNowhereTrapsThePlayerAndOneThatLeadsOnDoesNot) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(monkeyOn(screenWhoseBackKey([] { return true; })), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("trapped: nothing leads on"), std::string::npos);

    EXPECT_EQ(monkeyOn(screenWhoseBackKey([] {
                  engine::Director::getInstance()->replaceScene(engine::Scene::create());
                  return true;
              })),
              0);
}

}  // namespace
