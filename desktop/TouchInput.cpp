/*
 * Keeps one set of fingers that are down, whether real, from the mouse or made up for a wheel
 * pinch, and reports their changes to the sink. All sources pass through begin, move and end,
 * which drop anything that does not fit that set, such as a second press or a lift with no press.
 * Moves wait in pendingMoves_, where a newer one replaces the older, until endFrame or the
 * finger's lift sends them.
 */
#include "TouchInput.h"

#include <algorithm>
#include <cmath>

namespace desktop {

using engine::Vec2;

namespace {
constexpr float kNarrowestPinch = 4;  // pixels; the two fingers never cross

bool contains(const std::vector<TouchPoint>& points, intptr_t id) {
    return std::any_of(points.begin(), points.end(), [id](const TouchPoint& p) { return p.id == id; });
}
}  // namespace

void TouchInput::fingerDown(intptr_t id, Vec2 position) {
    begin({{id, position}});
}
void TouchInput::fingerMove(intptr_t id, Vec2 position) {
    move(id, position);
}
void TouchInput::fingerUp(intptr_t id, Vec2 position) {
    end({{id, position}});
}

void TouchInput::mouseDown(Vec2 position, bool mirrored) {
    // A second press during a drag must not move the mirror's centre.
    if (down_.count(kMouseId)) return;
    if (!mirrored) return begin({{kMouseId, position}});
    mirrorCentre_ = position;
    begin({{kMouseId, position}, {kMirrorId, position}});
}

void TouchInput::mouseMove(Vec2 position) {
    move(kMouseId, position);
    // Reflects the mouse through the centre: with centre x at 100, a mouse at 110 puts the mirror
    // finger at 90.
    if (mirrorCentre_) move(kMirrorId, *mirrorCentre_ * 2 - position);
}

void TouchInput::mouseUp(Vec2 position) {
    if (!mirrorCentre_) return end({{kMouseId, position}});
    Vec2 mirror = *mirrorCentre_ * 2 - position;
    mirrorCentre_.reset();
    end({{kMouseId, position}, {kMirrorId, mirror}});
}

void TouchInput::wheel(Vec2 position, int steps) {
    if (steps == 0) return;
    float factor = std::pow(kPinchStepFactor, static_cast<float>(steps));
    // More clicks during a pinch stretch its target and restart the frame count; the centre stays
    // where the pinch began.
    if (pinch_) {
        pinch_->target = std::max(kNarrowestPinch, pinch_->target * factor);
        pinch_->framesLeft = kPinchFrames;
        return;
    }
    float gap = frameWidth_ * kPinchStartGap;
    pinch_ = Pinch{position, gap, std::max(kNarrowestPinch, gap * factor)};
}

void TouchInput::endFrame() {
    stepPinch();
    flushMoves(nullptr);
}

void TouchInput::forgetAll() {
    down_.clear();
    pendingMoves_.clear();
    mirrorCentre_.reset();
    pinch_.reset();
}

void TouchInput::stepPinch() {
    if (!pinch_) return;
    if (!pinch_->begun) {
        pinch_->begun = true;
        return begin(pinchPoints());
    }
    // Dividing by the frames left gives even steps and lands on the target: from 100 to 125 in six
    // frames is about 4.2 each, and the last step covers all that remains.
    pinch_->gap += (pinch_->target - pinch_->gap) / static_cast<float>(pinch_->framesLeft);
    --pinch_->framesLeft;
    for (const TouchPoint& p : pinchPoints()) move(p.id, p.position);
    if (pinch_->framesLeft > 0) return;
    // Taken before the reset, since pinchPoints reads pinch_.
    std::vector<TouchPoint> last = pinchPoints();
    pinch_.reset();
    end(std::move(last));
}

std::vector<TouchPoint> TouchInput::pinchPoints() const {
    Vec2 half{pinch_->gap / 2, 0};
    return {{kPinchLeftId, pinch_->centre - half}, {kPinchRightId, pinch_->centre + half}};
}

void TouchInput::begin(std::vector<TouchPoint> points) {
    std::erase_if(points, [this](const TouchPoint& p) { return !down_.insert(p.id).second; });
    if (!points.empty()) sink_.touches(TouchPhase::Began, points);
}

void TouchInput::move(intptr_t id, Vec2 position) {
    if (down_.count(id)) pendingMoves_[id] = position;
}

void TouchInput::end(std::vector<TouchPoint> points) {
    std::erase_if(points, [this](const TouchPoint& p) { return !down_.count(p.id); });
    if (points.empty()) return;
    // The held moves go out first, so the sink gets Moved before Ended.
    flushMoves(&points);
    for (const TouchPoint& p : points) down_.erase(p.id);
    sink_.touches(TouchPhase::Ended, points);
}

void TouchInput::flushMoves(const std::vector<TouchPoint>* only) {
    std::vector<TouchPoint> moves;
    for (auto it = pendingMoves_.begin(); it != pendingMoves_.end();) {
        if (only && !contains(*only, it->first)) {
            ++it;
            continue;
        }
        moves.push_back({it->first, it->second});
        it = pendingMoves_.erase(it);
    }
    if (!moves.empty()) sink_.touches(TouchPhase::Moved, moves);
}

}  // namespace desktop
