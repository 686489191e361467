#pragma once

#include <functional>
#include <string>

#include "engine/graphics/Sprite.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

namespace widgets {

class onTouchListener;

// A picture the player drags with one finger. It claims touches on its picture while enabled (swallowing them),
// follows the finger, optionally only inside a limit rectangle, and after a release glides back home in 0.3 s,
// deaf meanwhile. Stickers switch the return off and simply stay where they are dropped.
class MoveSprite : public engine::Sprite {
public:
    static constexpr float kReturnSeconds = 0.3f;

    static MoveSprite* create(const std::string& path);
    // With a limit rectangle, in the parent's space, that the sprite's position must stay in while dragged.
    static MoveSprite* create(const std::string& path, const engine::Rect& rect);
    static MoveSprite* createWithSpriteFrameName(const std::string& name);

    bool initTouch();
    bool initTouchWithRect(const engine::Rect& rect);
    // True adds one more listener, registered or not; false removes every listener of this sprite at once.
    void setTouchEnabled(bool enabled);

    void setTouchListener(onTouchListener* listener) { listener_ = listener; }
    void setBounceBackListener(std::function<void(MoveSprite*)> listener) { bounceBackListener_ = listener; }
    void setEnable(bool enabled) { enabled_ = enabled; }
    bool isEnable() const { return enabled_; }
    void setDoMoved(bool doMoved) { doMoved_ = doMoved; }
    void setDoEnded(bool doEnded) { doEnded_ = doEnded; }
    void setRect(const engine::Rect& rect);
    const engine::Rect& getRect() const { return limit_; }

    // Home is kept in design coordinates: the position less the design area's offset.
    void savePosition();
    engine::Vec2 getHomePosition() const;
    void bounceBack(std::function<void()> callback);
    bool isInUse() const;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

protected:
    MoveSprite() = default;
    ~MoveSprite() override;

private:
    static MoveSprite* build(const std::function<bool(MoveSprite*)>& init);
    bool isOnPicture(engine::Touch* touch) const;
    void returnHome();

    engine::Rect limit_;
    bool limitOn_ = false;
    float homeX_ = 0, homeY_ = 0;
    bool enabled_ = true;
    bool doMoved_ = true;
    bool doEnded_ = true;
    onTouchListener* listener_ = nullptr;
    std::function<void(MoveSprite*)> bounceBackListener_;
};

}  // namespace widgets
