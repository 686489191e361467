// The sample sparkle over a soft background: above, the burst as its file has it, which ends and removes
// itself; below, the same file emitting for ever from an emitter that sways, leaving its particles behind.
#include "Backdrop.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace lab {

namespace {
constexpr const char* kSparkle = "content/home/play_sparkle.plist";
constexpr float kSwayWidth = 320;
constexpr float kSwaySeconds = 1.5f;

engine::ParticleSystem* sparkle(engine::Scene* scene, engine::Vec2 position) {
    engine::ParticleSystem* system = engine::ParticleSystem::create(kSparkle);
    if (!system) {
        ENGINE_ERROR("no %s in the pack", kSparkle);
        return nullptr;
    }
    system->setPosition(position);
    scene->addChild(system);
    return system;
}

engine::Scene* buildParticles() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(makeBackdrop({166, 139, 214}, {246, 165, 189}));
    engine::Director* director = engine::Director::getInstance();
    engine::Vec2 origin = director->getVisibleOrigin();
    engine::Size visible = director->getVisibleSize();
    float middle = origin.x + visible.width / 2;

    if (auto* burst = sparkle(scene, {middle, origin.y + visible.height * 0.68f})) burst->setAutoRemoveOnFinish(true);
    if (auto* stream = sparkle(scene, {middle - kSwayWidth / 2, origin.y + visible.height * 0.3f})) {
        stream->setDuration(engine::ParticleSystem::kDurationForever);
        auto* across = engine::EaseSineInOut::create(engine::MoveBy::create(kSwaySeconds, {kSwayWidth, 0}));
        auto* back = engine::EaseSineInOut::create(engine::MoveBy::create(kSwaySeconds, {-kSwayWidth, 0}));
        stream->runAction(engine::RepeatForever::create(engine::Sequence::create(across, back)));
    }
    return scene;
}

[[maybe_unused]] const bool registered =
    ScreenRegistry::add({"particles", buildParticles, {{"0.5s", {steps::wait(0.5f)}}, {"2s", {steps::wait(2.0f)}}}});
}  // namespace

}  // namespace lab
