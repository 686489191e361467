#pragma once

#include "TouchSink.h"

namespace engine {
class GLView;
}

namespace desktop {

// Hands touches to the engine's view, which makes scene points of them.
class ViewTouchSink : public TouchSink {
public:
    explicit ViewTouchSink(engine::GLView& view) : view_(view) {}
    void touches(TouchPhase phase, const std::vector<TouchPoint>& points) override;

private:
    void trace(TouchPhase phase, const std::vector<TouchPoint>& points) const;

    engine::GLView& view_;
};

}  // namespace desktop
