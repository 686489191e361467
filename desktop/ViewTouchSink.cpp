#include "ViewTouchSink.h"

#include "engine/graphics/GLView.h"

namespace desktop {

void ViewTouchSink::touches(TouchPhase phase, const std::vector<TouchPoint>& points) {
    std::vector<intptr_t> ids;
    std::vector<float> xs, ys;
    for (const TouchPoint& p : points) {
        ids.push_back(p.id);
        xs.push_back(p.position.x);
        ys.push_back(p.position.y);
    }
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

}  // namespace desktop
