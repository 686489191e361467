#pragma once

#include <functional>
#include <string>

#include "engine/core/Ptr.h"
#include "engine/graphics/Sprite.h"

namespace engine {
class Event;
class EventListener;
class Image;
class Touch;
}  // namespace engine

namespace widgets {

// A button whose touchable area is the visible shape of its picture: a touch counts only where the pixel's
// alpha is above 25. Reports began, a long touch, moves, the end (inside or outside its box) and a cancel.
class ShapButtonE : public engine::Sprite {
public:
    enum class TouchEventType : int {
        BEGAN = 0,
        LONG_TOUCH = 1,
        MOVED = 2,
        ENDED = 3,
        ENDED_OUTSIDE = 4,
        ENDED_INSIDE = 5,
        CANCELED = 6,
    };
    static constexpr uint8_t kAlphaLimit = 25;
    static constexpr float kDefaultLongTouchSeconds = 0.3f;

    static ShapButtonE* create(const std::string& path);
    using Sprite::init;
    bool init(const std::string& path);
    void initImageData(const std::string& path);
    void setTextureAndImageData(const std::string& path);
    bool isTouchInImage(engine::Touch* touch) const;

    virtual std::string getData() const { return data_; }
    virtual void setData(const std::string& data) { data_ = data; }
    virtual float getLongTouchTime() const { return longTouchTime_; }
    virtual void setLongTouchTime(float seconds) { longTouchTime_ = seconds; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCanceled(engine::Touch* touch, engine::Event* event);
    void longTouchCall(float elapsed);

    // Public as owners assign it directly.
    std::function<void(ShapButtonE*, TouchEventType)> touchEventCallback;

protected:
    ShapButtonE() = default;
    ~ShapButtonE() override;

private:
    void report(TouchEventType type);

    std::string data_;
    float longTouchTime_ = kDefaultLongTouchSeconds;
    engine::Ptr<engine::EventListener> listener_;
    engine::Ptr<engine::Image> hitImage_;
};

}  // namespace widgets
