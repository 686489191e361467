/*
 * Fades and tints a node by blending from the value read at the start to an end value, one byte
 * channel at a time. The starting value is read in startWithTarget, so that must run before any
 * update. Each step is computed afresh from the start and the end, so rounding does not build up
 * from frame to frame.
 */
#include "engine/actions/ColorActions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {
// Eased progress may overshoot: the channel stays a byte.
uint8_t channelAt(int from, int to, float t) {
    // The ends are ints because TintBy may pass one outside a byte's range, such as 200 + 100 =
    // 300.
    float value = ActionInterval::between(static_cast<float>(from), static_cast<float>(to), t);
    // Rounds and clamps before narrowing: cast straight to a byte, 300 would wrap to 44 instead of
    // stopping at 255.
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}
}  // namespace

// --- Fades --------------------------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return makeAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    end_ = opacity;
    return initWithDuration(duration);
}

FadeTo* FadeTo::clone() const {
    return create(getDuration(), end_);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read here and not at creation, so a fade that runs after other actions goes on from the
    // opacity they left.
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    target_->setOpacity(channelAt(start_, end_, t));
}

FadeIn* FadeIn::create(float duration) {
    return makeAutoreleased<FadeIn>(duration);
}
FadeIn* FadeIn::clone() const {
    return create(getDuration());
}
FadeTo* FadeIn::reverse() const {
    // Goes to 0, not back to the opacity the node had before the fade in.
    return FadeOut::create(getDuration());
}

FadeOut* FadeOut::create(float duration) {
    return makeAutoreleased<FadeOut>(duration);
}
FadeOut* FadeOut::clone() const {
    return create(getDuration());
}
FadeTo* FadeOut::reverse() const {
    return FadeIn::create(getDuration());
}

// --- Tints --------------------------------------------------------------------------------------

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B{red, green, blue});
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    return makeAutoreleased<TintTo>(duration, color);
}

bool TintTo::init(float duration, const Color3B& color) {
    end_ = color;
    return initWithDuration(duration);
}

TintTo* TintTo::clone() const {
    return create(getDuration(), end_);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    // The three channels share one progress, so they reach the end colour together.
    target_->setColor({channelAt(start_.r, end_.r, t), channelAt(start_.g, end_.g, t), channelAt(start_.b, end_.b, t)});
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    return makeAutoreleased<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::init(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    deltaR_ = deltaRed;
    deltaG_ = deltaGreen;
    deltaB_ = deltaBlue;
    return initWithDuration(duration);
}

TintBy* TintBy::clone() const {
    return create(getDuration(), deltaR_, deltaG_, deltaB_);
}

TintBy* TintBy::reverse() const {
    // Negating an int16_t gives an int, hence the casts. Going back is exact only if no channel
    // hit a limit: 200 shifted by 100 stops at 255, and the reverse then leads to 155.
    return create(getDuration(), static_cast<int16_t>(-deltaR_), static_cast<int16_t>(-deltaG_),
                  static_cast<int16_t>(-deltaB_));
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintBy::update(float t) {
    // The end is the starting channel plus the shift, worked out as an int; the clamp is applied
    // to the blended value, not to this end.
    target_->setColor({channelAt(start_.r, start_.r + deltaR_, t), channelAt(start_.g, start_.g + deltaG_, t),
                       channelAt(start_.b, start_.b + deltaB_, t)});
}

}  // namespace engine
