#pragma once

#include <functional>
#include <string>

#include "engine/core/Ptr.h"
#include "engine/graphics/Sprite.h"

namespace engine {
class Event;
class EventListener;
class Touch;
}  // namespace engine

namespace widgets {

// A picture that trails the finger and, at the release, tells its owner whether the finger lifted inside the
// target rectangle: +1 inside, -1 outside. It claims every touch wherever it lands and lets it through, so the
// owner's own pickers keep hearing the finger.
class MoveRectSprite : public engine::Sprite {
public:
    static constexpr int kInside = 1;
    static constexpr int kOutside = -1;

    // A sprite even when the picture is missing.
    static MoveRectSprite* create(const std::string& path);

    void setTouchEndCallfunc(std::function<void(int)> callback) { touchEndCallback_ = std::move(callback); }
    // World space, the space of touch locations.
    void setRect(const engine::Rect& rect) { target_ = rect; }
    const engine::Rect& getRect() const { return target_; }
    void setEnable(bool enabled);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

protected:
    MoveRectSprite() = default;
    ~MoveRectSprite() override;

private:
    void listen();

    // Room for two more callbacks; nothing sets or calls them yet.
    std::function<void(int)> spareCallback_;
    std::function<void()> spareNotice_;
    std::function<void(int)> touchEndCallback_;
    engine::Rect target_;
    engine::Ptr<engine::EventListener> listener_;
};

}  // namespace widgets
