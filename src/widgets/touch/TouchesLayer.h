#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/graphics/LayerColor.h"

namespace engine {
class Event;
class EventListenerTouchAllAtOnce;
class Touch;
}  // namespace engine

namespace widgets {

// Hears two-finger squeezes anywhere on the screen: BEGAN once two fingers are down together, MOVED for every
// move, and ENDED when both have lifted closer together than they landed.
class TouchesLayer : public engine::LayerColor {
public:
    enum TouchEventType : int { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };
    using Callback = std::function<void(TouchesLayer*, TouchEventType)>;

    static TouchesLayer* create(const engine::Size& size, const engine::Color4B& colour);
    using LayerColor::init;
    virtual bool init(const engine::Size& size, const engine::Color4B& colour);
    void setTouchEventCallBack(Callback callback) { callback_ = std::move(callback); }

    void touchBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void touchMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void touchEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void touchCanceled(const std::vector<engine::Touch*>& touches, engine::Event* event);

    // How far apart the pair of fingers landed, as of the last BEGAN.
    float getStartDistance() const { return startDistance_; }

protected:
    TouchesLayer() = default;
    ~TouchesLayer() override;

private:
    struct Finger {
        int id = 0;
        engine::Vec2 start;
    };

    void land(engine::Touch* touch);
    void lift(engine::Touch* touch);
    void beginPairWhenTwoAreDown();
    void endPairWhenBothLifted();
    int pairSlotOf(int id) const;
    void report(TouchEventType type);

    engine::Ptr<engine::EventListenerTouchAllAtOnce> listener_;
    Callback callback_;
    std::vector<Finger> down_;  // in the order they landed
    bool pairActive_ = false;
    int pairIds_[2] = {0, 0};
    bool pairLifted_[2] = {false, false};
    engine::Vec2 startPoints_[2];
    engine::Vec2 endPoints_[2];
    float startDistance_ = 0;
};

}  // namespace widgets
