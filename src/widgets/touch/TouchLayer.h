#pragma once

#include <functional>
#include <string>

#include "engine/core/Ptr.h"
#include "engine/graphics/LayerColor.h"

namespace engine {
class Event;
class EventListener;
class Touch;
}  // namespace engine

namespace widgets {

// A rectangle of the screen that reports the phases of a touch that begins inside it. It claims without
// swallowing, so what lies below hears the same touch. The owner may keep a string in it to tell areas apart.
class TouchLayer : public engine::LayerColor {
public:
    enum TouchEventType : int { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };
    using Callback = std::function<void(TouchLayer*, TouchEventType)>;

    static TouchLayer* create(const engine::Size& size, const engine::Color4B& colour);
    using LayerColor::init;
    virtual bool init(const engine::Size& size, const engine::Color4B& colour);
    virtual std::string getData() const { return data_; }
    virtual void setData(const std::string& data) { data_ = data; }
    void setTouchEventCallBack(Callback callback) { callback_ = std::move(callback); }

    bool touchBegan(engine::Touch* touch, engine::Event* event);
    void touchMoved(engine::Touch* touch, engine::Event* event);
    // ENDED only when the finger lifts inside the area.
    void touchEnded(engine::Touch* touch, engine::Event* event);
    void touchCanceled(engine::Touch* touch, engine::Event* event);

protected:
    TouchLayer() = default;
    ~TouchLayer() override;

private:
    bool isInside(engine::Touch* touch) const;
    void report(TouchEventType type);

    std::string data_;
    engine::Ptr<engine::EventListener> listener_;
    Callback callback_;
};

}  // namespace widgets
