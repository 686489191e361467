/*
 * Runs a timed change from one scene to another. Init captures the Director's running scene as the
 * outgoing one, entering starts a scheduled clock, and visit hands both scenes to drawScenes,
 * which a subclass may override. When the clock reaches the duration, finish asks the Director to
 * put the incoming scene in place.
 */
#include "engine/scene/TransitionScene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
const char* const kTransitionClockKey = "transition";
}

TransitionScene* TransitionScene::create(float duration, Scene* incoming) {
    auto* transition = new TransitionScene();
    if (transition->initWithDuration(duration, incoming)) {
        transition->autorelease();
        return transition;
    }
    transition->release();
    return nullptr;
}

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
    ENGINE_ASSERT(incoming != nullptr, "Argument scene must be non-nil");
    if (!incoming || !Scene::init()) return false;
    // A negative duration becomes 0, so the first clock tick already finishes the transition.
    duration_ = std::max(0.0f, duration);
    in_ = incoming;
    out_ = Director::getInstance()->getRunningScene();
    // Going to the scene that already runs leaves no outgoing scene, so it is not drawn twice in a
    // frame.
    if (out_ == in_) out_ = nullptr;
    return true;
}

float TransitionScene::getProgress() const {
    // A zero duration counts as complete and avoids the division. With 0.5 s and two ticks of 0.3
    // s, 0.6 / 0.5 gives 1.2, held at 1.
    return duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    elapsed_ = 0;
    schedule(
        [this](float dt) {
            elapsed_ += dt;
            if (elapsed_ >= duration_) finish();
        },
        kTransitionClockKey);
    in_->onEnter();
}

void TransitionScene::finish() {
    // A direct call and the clock can both get here; the flag lets the scene be replaced once.
    if (finished_) return;
    finished_ = true;
    unschedule(kTransitionClockKey);
    Director::getInstance()->replaceScene(in_);
}

Ptr<Scene> TransitionScene::takeOutScene() {
    Ptr<Scene> out = std::move(out_);
    out_ = nullptr;
    return out;
}

void TransitionScene::onExit() {
    Scene::onExit();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    unschedule(kTransitionClockKey);
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
    if (!isVisible()) return;
    uint32_t flags = processParentFlags(parentTransform, parentFlags);
    drawScenes(renderer, getModelViewTransform(), flags);
}

void TransitionScene::drawScenes(Renderer& renderer, const AffineTransform& transform, uint32_t flags) {
    Scene* back = inSceneOnTop_ ? out_.get() : in_.get();
    Scene* front = inSceneOnTop_ ? in_.get() : out_.get();
    if (back) back->visit(renderer, transform, flags);
    if (front) front->visit(renderer, transform, flags);
}

}  // namespace engine
