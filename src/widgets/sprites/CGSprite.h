#pragma once

#include <functional>
#include <string>

#include "engine/core/Ptr.h"
#include "engine/graphics/Sprite.h"
#include "widgets/sprites/AreaMargins.h"
#include "widgets/sprites/ResponseRects.h"
#include "widgets/sprites/ResponseTrack.h"

namespace engine {
class ArmatureBone;
class Event;
class EventListener;
class Image;
class Touch;
}  // namespace engine

namespace widgets {

// A picture that answers one finger in several ways at once: touch phases, a click and a long touch, an
// optional hit test by its own alpha, dragging (by the finger's travel or by a grab point), response rectangles
// in world space that its response point enters, moves in, is released in and leaves, rectangles whose centre
// comes close to its own, and a push back inside its area after the release.
class CGSprite : public engine::Sprite {
public:
    enum class TouchEventType : int {
        BEGAN = 0,
        CLICK = 1,
        LONG_TOUCH = 2,
        MOVED = 3,
        ENDED = 4,
        ENDED_INSIDE = 5,
        ENDED_OUTSIDE = 6,
        CANCELED = 7,
    };
    enum class RectEventType : int {
        ENTER = 0,
        MOVE_INSIDE = 1,
        RESPONDED = 2,
        RELEASED_INSIDE = 3,
        LEAVE = 4,
        CLOSE = 5,
        CLOSE_END = 6,
    };
    static constexpr float kClickSeconds = 0.15f;
    static constexpr float kLongTouchSeconds = 0.4f;
    static constexpr float kClickSlack = 5;
    static constexpr uint8_t kAlphaLimit = 15;
    static constexpr float kDefaultCloseDistance = 50;
    static inline const engine::Vec2 kNoDragPoint{-1, -1};

    static CGSprite* create(const std::string& path);
    using Sprite::init;
    virtual bool init(const std::string& path);

    virtual engine::Vec2 getDragPoint() const { return dragPoint_; }
    virtual void setDragPoint(const engine::Vec2& point) { dragPoint_ = point; }
    virtual bool getDragAble() const { return dragAble_; }
    virtual void setDragAble(bool able) { dragAble_ = able; }
    virtual std::string getData() const { return data_; }
    virtual void setData(std::string data) { data_ = std::move(data); }
    virtual bool getNeedAdjustPostion() const { return keepInArea_; }
    virtual void setNeedAdjustPostion(bool keep) { keepInArea_ = keep; }
    virtual bool getEventAble() const { return eventAble_; }
    virtual void setEventAble(bool able) { eventAble_ = able; }
    virtual engine::Vec2 getOriginPos() const { return originPos_; }
    virtual void setOriginPos(const engine::Vec2& position) { originPos_ = position; }
    virtual bool getPixelAble() const { return pixelAble_; }
    virtual void setPixelAble(bool able) { pixelAble_ = able; }
    virtual int getResponsCount() const { return responsCount_; }
    virtual void setResponsCount(int count) { responsCount_ = count; }
    virtual engine::Vec2 getResponsePoint() const { return responsePoint_; }
    virtual void setResponsePoint(const engine::Vec2& point) { responsePoint_ = point; }
    virtual float getCloseDistance() const { return closeDistance_; }
    virtual void setCloseDistance(float distance) { closeDistance_ = distance; }

    void initImageData(const std::string& path);
    void setTextureAndImage(const std::string& path);
    // A point in the sprite's own space.
    bool isTouchInImage(engine::Vec2 point) const;

    void setAdjustPosOffset(float top, float bottom, float left, float right);
    void adjustPostion();
    engine::Vec2 getJudgePosition() const;

    void addResponseRect(const engine::Rect& rect);
    void addResponseRectByNode(engine::Node* node);
    // A bone without a display changes nothing.
    void addResponseRectByBone(engine::ArmatureBone* bone);
    bool isContainRect(const engine::Rect& rect) const;
    int isInRect(engine::Vec2 point) const;
    // The first rectangle whose centre lies within the close distance of the centre of the sprite's box, or -1.
    int isContainRect() const;
    void removeRectById(int id);
    void removeAllRect();
    engine::Node* getRectNodeById(int id) const;
    void removeRectNodeById(int id);
    const std::vector<engine::Rect>& getResponseRects() const { return rects_.rects(); }

    bool touchBegan(engine::Touch* touch, engine::Event* event);
    void touchMoved(engine::Touch* touch, engine::Event* event);
    void touchEnded(engine::Touch* touch, engine::Event* event);
    void touchCanceled(engine::Touch* touch, engine::Event* event);
    void longTouchCall(float elapsed);
    void clickCall(float elapsed);

    void onEnter() override;
    void onExit() override;

    // Public as owners assign them directly.
    std::function<void(CGSprite*, TouchEventType, engine::Touch*)> touchEventCallback;
    std::function<void(CGSprite*, int, RectEventType)> rectEventCallback;

protected:
    CGSprite() = default;
    ~CGSprite() override;

private:
    void report(TouchEventType type, engine::Touch* touch);
    void reportRect(int index, RectEventType type);
    engine::Vec2 inParent(engine::Vec2 world) const;
    void placeDragPoint(engine::Touch* touch);
    void checkRectEvents();
    void checkRectCloseEvent();

    engine::Vec2 dragPoint_ = kNoDragPoint;
    bool dragAble_ = true;
    std::string data_;
    bool keepInArea_ = false;
    bool eventAble_ = true;
    engine::Vec2 originPos_;
    engine::Ptr<engine::Image> pixelImage_;
    bool pixelAble_ = false;
    engine::Ptr<engine::EventListener> listener_;
    engine::Size areaSize_;
    AreaMargins margins_;
    bool ended_ = false;
    engine::Vec2 beginPosition_;
    int responsCount_ = 0;
    engine::Vec2 responsePoint_;
    float closeDistance_ = kDefaultCloseDistance;
    ResponseTrack track_;
    bool close_ = false;
    int closeIndex_ = ResponseRects::kNone;
    engine::Vec2 parentOrigin_;
    ResponseRects rects_;
};

}  // namespace widgets
