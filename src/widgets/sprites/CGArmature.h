#pragma once

#include <functional>
#include <string>

#include "engine/animation/Armature.h"
#include "engine/core/Ptr.h"
#include "widgets/sprites/AreaMargins.h"

namespace engine {
class Event;
class EventListener;
class LayerColor;
class Touch;
}  // namespace engine

namespace widgets {

// An armature that answers one finger inside a touch rectangle of its own: touch phases and a long touch,
// dragging by the finger's travel or by a grab point, the rectangle shown in translucent red while tuning, and
// a push back inside the visible area when its owner asks for one.
class CGArmature : public engine::Armature {
public:
    enum class TouchEventType : int {
        BEGAN = 0,
        LONG_TOUCH = 1,
        MOVED = 2,
        ENDED = 3,
        ENDED_INSIDE = 4,
        ENDED_OUTSIDE = 5,
        CANCELED = 6,
    };
    static constexpr float kLongTouchSeconds = 0.4f;
    static constexpr int kDebugLayerZ = 200;
    static inline const engine::Vec2 kNoDragPoint{-1, -1};

    // The rectangle is in the armature's own space.
    static CGArmature* create(const std::string& name, const engine::Rect& rect);
    virtual bool init(const std::string& name, const engine::Rect& rect);

    virtual bool getNeedAdjustPostion() const { return keepInArea_; }
    virtual void setNeedAdjustPostion(bool keep) { keepInArea_ = keep; }
    virtual engine::Vec2 getDragPoint() const { return dragPoint_; }
    virtual void setDragPoint(const engine::Vec2& point) { dragPoint_ = point; }
    virtual bool getDragAble() const { return dragAble_; }
    virtual void setDragAble(bool able) { dragAble_ = able; }
    virtual std::string getData() const { return data_; }
    virtual void setData(std::string data) { data_ = std::move(data); }

    void setTouchRect(const engine::Rect& rect);
    engine::Rect getTouchRect() const { return touchRect_; }
    // Turning it off leaves a layer already shown where it is.
    void setDebugMode(bool on);
    engine::LayerColor* getDebugLayer() const { return debugLayer_.get(); }
    void initDebugLayer();
    void setAdjustPosOffset(float top, float bottom, float left, float right);
    void adjustPostion();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    void longTouchCall(float elapsed);

    // Public as owners assign it directly.
    std::function<void(CGArmature*, TouchEventType)> touchEventCallback;

protected:
    CGArmature() = default;
    ~CGArmature() override;

private:
    void report(TouchEventType type);
    bool holds(engine::Vec2 world) const;

    bool debugMode_ = false;
    engine::Ptr<engine::LayerColor> debugLayer_;
    bool keepInArea_ = false;
    AreaMargins margins_;
    engine::Ptr<engine::EventListener> listener_;
    engine::Rect touchRect_;
    engine::Vec2 dragPoint_ = kNoDragPoint;
    bool dragAble_ = false;
    std::string data_;
};

}  // namespace widgets
