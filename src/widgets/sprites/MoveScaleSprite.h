#pragma once

#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/graphics/Sprite.h"

namespace engine {
class Event;
class EventListener;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

namespace widgets {

// A picture moved with one finger and scaled and turned with two. The first finger becomes the pivot: the
// anchor moves under it without the picture moving. When the last finger lifts with the picture wholly outside
// its active rectangle, it shrinks away and hides.
class MoveScaleSprite : public engine::Sprite {
public:
    static constexpr float kMoveGate = 10;  // points the finger must travel before a move counts
    static constexpr float kShrinkSeconds = 0.2f;
    static constexpr float kShrinkFactor = 0.01f;

    // A sprite even when the picture is missing.
    static MoveScaleSprite* create(const std::string& imagePath);

    virtual bool getIsEndShow() const { return isEndShow_; }
    virtual void setIsEndShow(bool show) { isEndShow_ = show; }
    virtual bool getIsAllowTouch() const { return isAllowTouch_; }
    virtual void setIsAllowTouch(bool allow) { isAllowTouch_ = allow; }
    virtual bool getIsClipe() const { return isClipe_; }
    virtual void setIsClipe(bool clip) { isClipe_ = clip; }
    virtual float getMinScale() const { return minScale_; }
    virtual void setMinScale(float scale) { minScale_ = scale; }
    virtual float getMaxScale() const { return maxScale_; }
    virtual void setMaxScale(float scale) { maxScale_ = scale; }
    virtual engine::Rect getActiveRect() const { return activeRect_; }
    virtual void setActiveRect(engine::Rect rect) { activeRect_ = rect; }

    // Moves the anchor under a world point, leaving the picture where it is.
    void achorMagic(engine::Vec2 point);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void onExit() override;

protected:
    MoveScaleSprite() = default;
    ~MoveScaleSprite() override;

private:
    void listen();
    bool isHeld(const engine::Touch* touch) const;
    engine::Rect worldBox() const;
    void pinch();

    bool isEndShow_ = true;
    bool isAllowTouch_ = true;
    bool isClipe_ = false;
    float minScale_ = 0.3f;
    float maxScale_ = 1.2f;
    engine::Rect activeRect_{32, 278, 300, 409};
    std::vector<engine::Ptr<engine::Touch>> touches_;
    engine::Vec2 lastMovePoint_;
    float startDistance_ = 0, startScale_ = 0, startAngle_ = 0, startRotation_ = 0;
    engine::Ptr<engine::EventListener> listener_;
    engine::EventListenerTouchOneByOne* touchListener_ = nullptr;  // listener_, as its kind
};

}  // namespace widgets
