/*
 * Moves a node along lines, jumps and Bezier curves, with two base classes that do the stepping
 * and subclasses that supply only the path. Relative moves ask the path for an offset and add it
 * to a start that follows outside changes. Absolute moves ask for a position between the starting
 * point and a fixed end, and overwrite whatever else moved the node. Both read the node's position
 * in startWithTarget, so that must come before update.
 */
#include "engine/actions/MoveActions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {

Vec2 bezierAt(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    float u = 1 - t;
    // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return a * (u * u * u) + b * (3 * t * u * u) + c * (3 * t * t * u) + d * (t * t * t);
}

// Height above the straight line at progress t: one parabola a jump.
float jumpHeight(float t, float height, int jumps) {
    // Two jumps at t = 0.25 give phase 0.5, the full height; at t = 0.5 and t = 1 the phase is 0
    // and the node is on the line. With no jumps it stays on the line throughout.
    float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return height * 4 * phase * (1 - phase);
}

}  // namespace

// --- The two ways of moving ---------------------------------------------------------------------

void RelativeMove::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void RelativeMove::update(float t) {
    // Whatever moved the node since the last step is added to the start, so several relative moves
    // can run on one node and add up. If the last step set x to 10 and x is now 15, the start
    // shifts by 5. The position has to be read before this step writes its own.
    start_ += target_->getPosition() - previous_;
    previous_ = start_ + offsetAt(t);
    target_->setPosition(previous_);
}

void AbsoluteMove::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void AbsoluteMove::update(float t) {
    // Lands exactly on the end, free of rounding in the path formula; eased progress past 1 still
    // follows the path.
    target_->setPosition(t == 1 ? endPosition() : positionAt(start_, t));
}

// --- Straight moves -----------------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return makeAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

MoveBy* MoveBy::clone() const {
    return create(getDuration(), delta_);
}
MoveBy* MoveBy::reverse() const {
    return create(getDuration(), -delta_);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return makeAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position) {
    end_ = position;
    return initWithDuration(duration);
}

MoveTo* MoveTo::clone() const {
    return create(getDuration(), end_);
}

// --- Jumps --------------------------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return makeAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    // A negative count becomes 0, which leaves a straight slide.
    jumps_ = std::max(jumps, 0);
    return initWithDuration(duration);
}

JumpBy* JumpBy::clone() const {
    return create(getDuration(), delta_, height_, jumps_);
}
JumpBy* JumpBy::reverse() const {
    // Only the delta is negated: the way back still jumps upwards.
    return create(getDuration(), -delta_, height_, jumps_);
}

Vec2 JumpBy::offsetAt(float t) const {
    return delta_ * t + Vec2{0, jumpHeight(t, height_, jumps_)};
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return makeAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
    end_ = position;
    height_ = height;
    jumps_ = std::max(jumps, 0);
    return initWithDuration(duration);
}

JumpTo* JumpTo::clone() const {
    return create(getDuration(), end_, height_, jumps_);
}

Vec2 JumpTo::positionAt(const Vec2& start, float t) const {
    // The height is added on top of the straight line, so the path rises from wherever the node
    // started.
    return Vec2::lerp(start, end_, t) + Vec2{0, jumpHeight(t, height_, jumps_)};
}

// --- Curves -------------------------------------------------------------------------------------

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return makeAutoreleased<BezierBy>(duration, config);
}

bool BezierBy::init(float duration, const BezierConfig& config) {
    config_ = config;
    return initWithDuration(duration);
}

BezierBy* BezierBy::clone() const {
    return create(getDuration(), config_);
}

BezierBy* BezierBy::reverse() const {
    // The same curve walked from its end: seen from there, the control points come in the other order.
    const Vec2& end = config_.endPosition;
    // With control points (1, 2) and (3, 2) and end (4, 0), the reverse has control points (-1, 2)
    // and (-3, 2) and end (-4, 0).
    return create(getDuration(), {-end, config_.controlPoint2 - end, config_.controlPoint1 - end});
}

Vec2 BezierBy::offsetAt(float t) const {
    // The curve starts at zero, so the control points and the end are offsets from the node's
    // start.
    return bezierAt({}, config_.controlPoint1, config_.controlPoint2, config_.endPosition, t);
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return makeAutoreleased<BezierTo>(duration, config);
}

bool BezierTo::init(float duration, const BezierConfig& config) {
    config_ = config;
    return initWithDuration(duration);
}

BezierTo* BezierTo::clone() const {
    return create(getDuration(), config_);
}

Vec2 BezierTo::positionAt(const Vec2& start, float t) const {
    // Here the control points and the end are positions in the same space as the start, not
    // offsets from it, so the shape of the curve depends on where the node begins.
    return bezierAt(start, config_.controlPoint1, config_.controlPoint2, config_.endPosition, t);
}

}  // namespace engine
