#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/graphics/Sprite.h"
#include "widgets/sprites/ResponseRects.h"
#include "widgets/sprites/ResponseTrack.h"

namespace engine {
class Event;
class EventListener;
class SkeletonNode;
class Slot;
class Touch;
}  // namespace engine

namespace widgets {

// A picture that jumps under the finger where a touch begins and is then dragged, reporting its touch phases
// and, while dragged, its response point's passage over skeleton slots. Rectangles registered by rectangle or
// node are kept for look-up and removal only; the hit test is the slots'.
class MoveIconSprite : public engine::Sprite {
public:
    enum class TouchEventType : int { MOVED = 1, ENDED = 2, ENDED_INSIDE = 3, ENDED_OUTSIDE = 4, CANCELED = 5 };
    enum class RectEventType : int { ENTER = 0, MOVE_INSIDE = 1, RESPONDED = 2, RELEASED_INSIDE = 3, LEAVE = 4 };
    // The corners a skeleton records hug the picture; the box is let out a little to the right and up.
    static constexpr float kSlotBoxExtraWidth = 15;
    static constexpr float kSlotBoxExtraHeight = 10;
    static inline const engine::Vec2 kNoDragPoint{-1, -1};

    static MoveIconSprite* create(const std::string& path);
    using Sprite::init;
    virtual bool init(const std::string& path);

    virtual engine::Vec2 getDragPoint() const { return dragPoint_; }
    virtual void setDragPoint(const engine::Vec2& point) { dragPoint_ = point; }
    virtual bool getDragAble() const { return dragAble_; }
    virtual void setDragAble(bool able) { dragAble_ = able; }
    virtual std::string getData() const { return data_; }
    virtual void setData(std::string data) { data_ = std::move(data); }
    virtual bool getEventAble() const { return eventAble_; }
    virtual void setEventAble(bool able) { eventAble_ = able; }
    virtual int getResponsCount() const { return responsCount_; }
    virtual void setResponsCount(int count) { responsCount_ = count; }
    virtual engine::Vec2 getResponsePoint() const { return responsePoint_; }
    virtual void setResponsePoint(const engine::Vec2& point) { responsePoint_ = point; }

    void addResponseRect(const engine::Rect& rect);
    void addResponseRectByNode(engine::Node* node);
    // A name the skeleton lacks still takes its place in the list, so that later areas keep their index, but
    // is never hit.
    void addResponseRectByBone(engine::SkeletonNode* skeleton, const std::vector<std::string>& names);
    void removeAllRect();
    void removeRectById(int id);
    engine::Node* getRectNodeById(int id) const;
    void removeRectNodeById(int id);
    bool isContainRect(const engine::Rect& rect) const;
    const std::vector<engine::Rect>& getResponseRects() const { return rects_.rects(); }
    std::size_t getSlotCount() const { return slots_.size(); }
    int isInRect(engine::Vec2 point) const;
    engine::Rect getSlotBoundingBox(const engine::Slot* slot) const;
    engine::Vec2 getJudgePosition() const;

    bool touchBegan(engine::Touch* touch, engine::Event* event);
    void touchMoved(engine::Touch* touch, engine::Event* event);
    void touchEnded(engine::Touch* touch, engine::Event* event);
    void touchCanceled(engine::Touch* touch, engine::Event* event);

    void onEnter() override;
    void onExit() override;

    // Public as owners assign them directly.
    std::function<void(MoveIconSprite*, TouchEventType)> touchEventCallBack;
    std::function<void(MoveIconSprite*, int, RectEventType)> rectEventCallBack;

protected:
    MoveIconSprite() = default;
    ~MoveIconSprite() override;

private:
    // A slot lives in its skeleton: once the skeleton has gone, the area is never hit again.
    struct SlotArea {
        engine::WeakPtr<engine::SkeletonNode> skeleton;
        engine::Slot* slot = nullptr;
    };

    void report(TouchEventType type);
    void reportRect(int index, RectEventType type);
    engine::Vec2 inParent(engine::Vec2 world) const;
    void checkAreas();

    engine::Vec2 dragPoint_ = kNoDragPoint;
    bool dragAble_ = true;
    std::string data_;
    bool eventAble_ = true;
    engine::Ptr<engine::EventListener> listener_;
    int responsCount_ = 0;
    engine::Vec2 responsePoint_;
    ResponseTrack track_;
    engine::Vec2 parentOrigin_;
    ResponseRects rects_;
    std::vector<SlotArea> slots_;
};

}  // namespace widgets
