/*
 * Turns each batch of touches into the three parallel arrays that the view's handlers take and
 * calls the handler that matches the phase. Every phase but Moved is logged on the way. Nothing is
 * kept between calls except the reference to the view, which has to outlive this sink.
 */
#include "ViewTouchSink.h"

#include "engine/core/Log.h"
#include "engine/graphics/GLView.h"

namespace desktop {

namespace {
const char* nameOf(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Cancelled:
            return "cancelled";
    }
    // Reached only by a value outside the enum; it still gives trace() a valid string for its %s.
    return "";
}
}  // namespace

void ViewTouchSink::touches(TouchPhase phase, const std::vector<TouchPoint>& points) {
    // The same index means the same finger in all three arrays, which are locals, so their
    // pointers hold only for this call.
    std::vector<intptr_t> ids;
    std::vector<float> xs, ys;
    for (const TouchPoint& p : points) {
        ids.push_back(p.id);
        xs.push_back(p.position.x);
        ys.push_back(p.position.y);
    }
    // A drag sends moves all the time, and they would bury the lines for fingers coming down and
    // lifting.
    if (phase != TouchPhase::Moved) trace(phase, points);
    int count = static_cast<int>(points.size());
    switch (phase) {
        case TouchPhase::Began:
            view_.handleTouchesBegin(count, ids.data(), xs.data(), ys.data());
            break;
        case TouchPhase::Moved:
            view_.handleTouchesMove(count, ids.data(), xs.data(), ys.data());
            break;
        case TouchPhase::Ended:
            view_.handleTouchesEnd(count, ids.data(), xs.data(), ys.data());
            break;
        case TouchPhase::Cancelled:
            view_.handleTouchesCancel(count, ids.data(), xs.data(), ys.data());
            break;
    }
}

// The verbose log tells where each finger came down and lifted, in scene points, so a run can be followed.
void ViewTouchSink::trace(TouchPhase phase, const std::vector<TouchPoint>& points) const {
    for (const TouchPoint& p : points) {
        engine::Vec2 scene = view_.frameToDesign(p.position);
        ENGINE_LOG("touch %s at (%.0f, %.0f)", nameOf(phase), scene.x, scene.y);
    }
}

}  // namespace desktop
