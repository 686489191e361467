// The narration overlay an activity opens with: a story picture over the dimmed scene, growing in. The scene
// under it is the map picture, as a stand-in for an activity's own background.
#include "GameSetup.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scene.h"
#include "framework/dialogs/GuideLayer.h"
#include "framework/helpers/CMVisibleRect.h"

namespace lab {

namespace {
constexpr const char* kBackground = "content/bg/map.jpg";
constexpr const char* kPicture = "content/story/2.png";
constexpr const char* kNarration = "sound/story/story2.mp3";
constexpr int kGuideZ = 1000;
constexpr float kGrowSeconds = 0.3f;
constexpr float kNarrationSeconds = 8;

engine::Scene* buildGuide() {
    prepareLikeTheGame();
    engine::Scene* scene = engine::Scene::create();
    if (engine::Sprite* background = engine::Sprite::create(kBackground)) {
        framework::CMVisibleRect::setPosition(background, 320, 480);
        scene->addChild(background);
    }
    framework::GuideLayer* guide = framework::GuideLayer::create(kPicture);
    if (!guide) return scene;
    scene->addChild(guide, kGuideZ);
    guide->showWithScale(kGrowSeconds);
    guide->playGuideEffect(kNarration, kNarrationSeconds);
    return scene;
}

[[maybe_unused]] const bool registered =
    ScreenRegistry::add({"guide", buildGuide, {{"growing", {steps::wait(0.1f)}}, {"shown", {steps::wait(1.0f)}}}});
}  // namespace

}  // namespace lab
