#pragma once

#include <string>

#include "engine/core/Ptr.h"
#include "engine/graphics/Sprite.h"

namespace engine {
class Event;
class EventListener;
class EventListenerTouchOneByOne;
class Texture2D;
class Touch;
}  // namespace engine

namespace widgets {

// A sprite button that tells a tap from a long press and from a sideways drag, and leaves an upright drag to
// the views below it. Its four calls are member functions of a target; before each the button's user object
// is the touch concerned, so that the called function can read it.
class ButtonSprite2 : public engine::Sprite {
public:
    using Call = void (engine::Ref::*)(ButtonSprite2*);
    static constexpr float kLongPressSeconds = 0.7f;
    static constexpr float kMoveStep = 10;

    // A button even when the picture is missing.
    static ButtonSprite2* create(const std::string& path);
    static ButtonSprite2* createTexture(engine::Texture2D* texture);
    // Any member function of a class derived from Ref, as a call.
    template <typename T>
    static Call call(void (T::*function)(ButtonSprite2*)) {
        return static_cast<Call>(function);
    }

    virtual engine::Touch* getBeganTouch() const { return beganTouch_.get(); }
    virtual void setBeganTouch(engine::Touch* touch) { beganTouch_ = touch; }
    void updatelongprogress(float elapsed);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // Public as owners assign them directly. A call is made only when both it and the target are set.
    engine::WeakPtr<engine::Ref> callTarget;
    Call dragBeganCall = nullptr;
    Call dragMovedCall = nullptr;
    Call dragEndedCall = nullptr;
    Call clickCall = nullptr;

protected:
    ButtonSprite2() = default;
    ~ButtonSprite2() override;

private:
    static ButtonSprite2* finish(ButtonSprite2* button);
    void listen();
    void make(Call call, engine::Touch* touch);

    engine::Ptr<engine::Touch> beganTouch_;
    bool horizontal_ = false;
    bool vertical_ = false;
    bool touching_ = false;
    int longPressTicks_ = 0;
    bool longPressFired_ = false;
    engine::Vec2 lastPoint_;
    engine::Vec2 currentPoint_;
    engine::Ptr<engine::EventListener> listener_;
    engine::EventListenerTouchOneByOne* touchListener_ = nullptr;  // listener_, as its kind
};

}  // namespace widgets
