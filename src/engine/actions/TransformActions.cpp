/*
 * Reads a node's scale, rotation or skew at the start and writes a value for the given progress on
 * each update. The scale and skew "by" actions reuse their "to" action and only work out the end
 * value at the start. The relative turn instead reads the node again on every update. All starting
 * values are taken anew on each start, so one action can be run repeatedly.
 */
#include "engine/actions/TransformActions.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {

// --- Scale --------------------------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return makeAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const {
    return create(getDuration(), endX_, endY_);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    target_->setScale(between(startX_, endX_, t), between(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return makeAutoreleased<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY) {
    factorX_ = factorX;
    factorY_ = factorY;
    return initWithDuration(duration);
}

ScaleBy* ScaleBy::clone() const {
    return create(getDuration(), factorX_, factorY_);
}

ScaleBy* ScaleBy::reverse() const {
    // The reverse divides by the factors, so a 0 on either axis rules it out. Callers have to
    // expect a null result.
    if (factorX_ == 0 || factorY_ == 0) {
        ENGINE_WARN("a scale-by of 0 has no reverse");
        return nullptr;
    }
    // A factor of 4 is undone by one of 0.25, over the same duration.
    return create(getDuration(), 1 / factorX_, 1 / factorY_);
}

void ScaleBy::startWithTarget(Node* target) {
    // The base has to run first, as it reads the start scale that the end is made from. With a
    // start of 2 and a factor of 1.5 the end is 3; a second run begins at 3 and ends at 4.5.
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

// --- Rotation -----------------------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) {
    return makeAutoreleased<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    end_ = degrees;
    return initWithDuration(duration);
}

RotateTo* RotateTo::clone() const {
    return create(getDuration(), end_);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // The remainder lies between -180 and 180, which picks the shorter way round. From 350 to 10
    // the difference is -340, which becomes a turn of 20, so the angle runs up to 370 before it
    // settles on 10.
    turn_ = std::remainder(end_ - start_, 360.0f);
}

// The turn may pass through 360: the last step settles on the angle as given.
void RotateTo::update(float t) {
    target_->setRotation(t == 1 ? end_ : start_ + turn_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return makeAutoreleased<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
    // Kept as given, without the wrapping a turn to an angle uses, so 720 stands for two full
    // turns.
    turn_ = degrees;
    return initWithDuration(duration);
}

RotateBy* RotateBy::clone() const {
    return create(getDuration(), turn_);
}
RotateBy* RotateBy::reverse() const {
    return create(getDuration(), -turn_);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both begin at the node's angle, so the first update finds no outside change unless something
    // has turned the node since.
    start_ = previous_ = target->getRotation();
}

void RotateBy::update(float t) {
    // The difference is what others have turned the node by since the last update. For a turn of
    // 90 from 0, the update at 0.5 leaves 45; if something else makes that 55, the start moves to
    // 10 and the update at 1 gives 100.
    start_ += target_->getRotation() - previous_;
    // Remembered as written, so the next update does not take this action's own turning for
    // someone else's.
    previous_ = start_ + turn_ * t;
    target_->setRotation(previous_);
}

// --- Skew ---------------------------------------------------------------------------------------

SkewTo* SkewTo::create(float duration, float skewX, float skewY) {
    return makeAutoreleased<SkewTo>(duration, skewX, skewY);
}

bool SkewTo::init(float duration, float skewX, float skewY) {
    endX_ = skewX;
    endY_ = skewY;
    return initWithDuration(duration);
}

SkewTo* SkewTo::clone() const {
    return create(getDuration(), endX_, endY_);
}

void SkewTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getSkewX();
    startY_ = target->getSkewY();
}

void SkewTo::update(float t) {
    target_->setSkewX(between(startX_, endX_, t));
    target_->setSkewY(between(startY_, endY_, t));
}

SkewBy* SkewBy::create(float duration, float deltaX, float deltaY) {
    return makeAutoreleased<SkewBy>(duration, deltaX, deltaY);
}

bool SkewBy::init(float duration, float deltaX, float deltaY) {
    deltaX_ = deltaX;
    deltaY_ = deltaY;
    return initWithDuration(duration);
}

SkewBy* SkewBy::clone() const {
    // Copies the deltas and not the end values, which depend on the node of the latest start.
    return create(getDuration(), deltaX_, deltaY_);
}
SkewBy* SkewBy::reverse() const {
    return create(getDuration(), -deltaX_, -deltaY_);
}

void SkewBy::startWithTarget(Node* target) {
    SkewTo::startWithTarget(target);
    // The end is fixed here, so a skew set by something else during the run is overwritten by the
    // next update, not added to. From a start of 10, a delta of 5 ends at 15.
    endX_ = startX_ + deltaX_;
    endY_ = startY_ + deltaY_;
}

}  // namespace engine
