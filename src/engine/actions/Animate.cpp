/*
 * Works out once, at init, when each frame starts within a loop, then on each step turns progress
 * into a loop and a frame and hands that frame to the sprite. Starting finds the sprite, keeps its
 * present frame if the animation asks for that, and forgets what was shown. Stopping puts the kept
 * frame back and lets go of the sprite, after which a step does nothing.
 */
#include "engine/actions/Animate.h"

#include <algorithm>

#include "engine/actions/Animation.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"

namespace engine {

namespace {
// Frame times come from sums of float frame steps: a frame due now must not wait a frame for a rounding error.
constexpr float kTimeTolerance = 1e-5f;
}  // namespace

Animate::Animate() = default;
Animate::~Animate() = default;

Animate* Animate::create(Animation* animation) {
    ENGINE_ASSERT(animation != nullptr, "an animate action needs an animation");
    if (!animation) return nullptr;
    return makeAutoreleased<Animate>(animation);
}

bool Animate::init(Animation* animation) {
    animation_ = animation;
    float at = 0;
    for (const Animation::Frame& frame : animation->getFrames()) {
        // Each frame starts where the delays before it end: delays of 1, 2 and 1 units at 0.1 s a
        // unit give starts of 0, 0.1 and 0.3.
        starts_.push_back(at);
        at += frame.delayUnits * animation->getDelayPerUnit();
    }
    return initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
}

Animate* Animate::clone() const {
    return create(animation_->clone());
}

Animate* Animate::reverse() const {
    return create(animation_->reversed());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    original_ = sprite_ && animation_->getRestoreOriginalFrame() ? sprite_->getSpriteFrame() : nullptr;
    // Matches no real frame, so the first step sets a picture even when the action is run again.
    shownLoop_ = shownFrame_ = -1;
}

void Animate::stop() {
    // A sprite that is being destroyed stops its actions from the node's destructor, with its picture gone.
    bool alive = sprite_ && sprite_->getReferenceCount() > 0;
    if (alive && original_) sprite_->setSpriteFrame(original_);
    sprite_ = nullptr;
    original_ = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    if (!sprite_ || starts_.empty()) return;
    auto lastFrame = static_cast<int>(starts_.size()) - 1;
    auto loops = static_cast<int>(animation_->getLoops());
    float loopLength = animation_->getDuration();
    // Also keeps a zero loop length away from the division below.
    if (t >= 1 || loopLength <= 0) return show(loops - 1, lastFrame);
    float time = t * getDuration() + kTimeTolerance;
    // The tolerance can push the time past the last loop, so the loop is capped. Two loops of 0.4
    // s at t = 0.9 give 0.72 s: loop 1, 0.32 s in, and with starts 0, 0.1 and 0.3 that is frame 2.
    int loop = std::min(static_cast<int>(time / loopLength), loops - 1);
    float intoLoop = time - static_cast<float>(loop) * loopLength;
    int frame = 0;
    while (frame < lastFrame && starts_[frame + 1] <= intoLoop) ++frame;
    show(loop, frame);
}

void Animate::show(int loop, int frame) {
    if (loop == shownLoop_ && frame == shownFrame_) return;
    shownLoop_ = loop;
    shownFrame_ = frame;
    sprite_->setSpriteFrame(animation_->getFrames()[static_cast<std::size_t>(frame)].spriteFrame);
}

}  // namespace engine
