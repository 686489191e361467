#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/LayerColor.h"

namespace engine {
class Event;
class EventListener;
class Touch;
}  // namespace engine

namespace framework {

// What the guide overlay and the swallowing layer share: one colour over the whole visible area, every touch
// taken while it is visible, and the ways in and out by scale and by sliding up from below.
class OverlayLayer : public engine::LayerColor {
public:
    using LayerColor::init;

    void showWithScale(float duration);
    void showWithMove(float duration);
    void HideWithMove(float duration);
    bool touchBegan(engine::Touch* touch, engine::Event* event);

protected:
    OverlayLayer();
    ~OverlayLayer() override;

    bool initOverlay(const engine::Color4B& colour);
    // Shrinks to nothing, then runs `gone` and leaves its parent.
    void shrinkAway(float duration, std::function<void()> gone);
    const engine::Size& getOverlaySize() const { return size_; }

    // The owner's own touch callback, asked before the overlay claims the touch.
    virtual void tellTouch() = 0;
    // Runs as the overlay has slid out, before it leaves its parent.
    virtual void slidOut() {}

private:
    engine::Ptr<engine::EventListener> listener_;
    engine::Size size_;
    bool moveReady_ = true;
};

}  // namespace framework
