// The loading screen between two scenes, through its looping animation.
#include "GameSetup.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "navigation/loading/LoadingLayer.h"
#include "navigation/loading/LoadingScene.h"

namespace lab {

namespace {
engine::Scene* buildLoading() {
    prepareLikeTheGame();
    navigation::LoadingScene* scene = navigation::LoadingScene::create();
    if (scene) scene->addLoadingLayer(navigation::LoadingLayer::create());
    return scene;
}

[[maybe_unused]] const bool registered =
    ScreenRegistry::add({"loading", buildLoading, {{"start", {steps::wait(0.1f)}}, {"playing", {steps::wait(0.8f)}}}});
}  // namespace

}  // namespace lab
