// The heroine at full length, standing where the photo booth puts her, through her looped idle: at rest, at
// the two ends of her sway, and in the middle of a blink.
#include "Backdrop.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/Player.h"

namespace lab {

namespace {
constexpr const char* kSkeleton = "animation/home/skeleton.json";
constexpr const char* kAtlas = "animation/home/skeleton.atlas";
constexpr const char* kName = "heroine";
constexpr const char* kClosedEyes = "eyes_closed";
constexpr engine::Vec2 kStandsAt{320, 0};
constexpr float kBlinkTimeout = 10;

engine::Vec2 onDesign(engine::Vec2 point) {
    engine::Director* director = engine::Director::getInstance();
    engine::Size visible = director->getVisibleSize();
    engine::Vec2 origin = director->getVisibleOrigin();
    return {origin.x + (visible.width - kDesignSize.width) / 2 + point.x,
            origin.y + (visible.height - kDesignSize.height) / 2 + point.y};
}

engine::Scene* buildHeroine() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(makeBackdrop({244, 226, 240}, {214, 200, 236}));
    engine::SkeletonNode* heroine = engine::SkeletonNode::createWithFile(kSkeleton, kAtlas);
    if (!heroine) {
        ENGINE_ERROR("no %s in the pack", kSkeleton);
        return scene;
    }
    heroine->setName(kName);
    heroine->setPosition(onDesign(kStandsAt));
    heroine->setAnimation(0, "animation", true);
    scene->addChild(heroine);
    return scene;
}

// Waits for her next blink rather than for a time, so the state keeps showing one if the loop is retimed.
Step untilHerEyesClose() {
    return [](support::Player& player) {
        auto* heroine = engine::Director::getInstance()->getRunningScene()->getChildByName<engine::SkeletonNode>(kName);
        engine::Slot* eyes = heroine ? heroine->findSlot(kClosedEyes) : nullptr;
        if (!eyes || !player.waitUntil([eyes] { return eyes->getAttachment() != nullptr; }, kBlinkTimeout)) {
            ENGINE_ERROR("the heroine did not blink within %.0f s", kBlinkTimeout);
        }
    };
}

[[maybe_unused]] const bool registered = ScreenRegistry::add({"heroine",
                                                              buildHeroine,
                                                              {{"standing", {}},
                                                               {"sway-left", {steps::wait(2.0f)}},
                                                               {"blink", {untilHerEyesClose()}},
                                                               {"sway-right", {steps::wait(6.0f)}}}});
}  // namespace

}  // namespace lab
