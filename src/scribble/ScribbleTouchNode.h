#pragma once

#include "scribble/ScribbleNode.h"

namespace engine {
class Event;
class EventListener;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

namespace scribble {

// A canvas that paints where it is touched: a dab where a touch begins, the segments of its moves and a dab
// where it ends, each phase with a switch of its own, all under one master switch. It starts disabled: a
// canvas that paints and swallows touches before its owner is ready would take the scene's touches.
class ScribbleTouchNode : public ScribbleNode {
public:
    static ScribbleTouchNode* create(const engine::Size& size);
    bool init(const engine::Size& size) override;

    void enable() { enabled_ = true; }
    void disable() { enabled_ = false; }
    bool isEnabled() const { return enabled_; }
    void enableTouchBegan(bool enabled) { touchBeganEnabled_ = enabled; }
    void enableTouchMoved(bool enabled) { touchMovedEnabled_ = enabled; }
    void enableTouchEnded(bool enabled) { touchEndedEnabled_ = enabled; }

    // Unclaimed (false) while disabled, so that the touch goes on to others.
    virtual bool touchBegan(engine::Touch* touch, engine::Event* event);
    // Paints from the current point back towards the previous one, which was painted already.
    virtual void touchMoved(engine::Touch* touch, engine::Event* event);
    virtual void touchEnded(engine::Touch* touch, engine::Event* event);

protected:
    ScribbleTouchNode();
    ~ScribbleTouchNode() override;

    engine::EventListenerTouchOneByOne* getListener() const;

private:
    bool enabled_ = false;
    bool touchBeganEnabled_ = true;
    bool touchMovedEnabled_ = true;
    bool touchEndedEnabled_ = true;
    // Held as a plain listener: the touch listener's own release() takes a touch.
    engine::Ptr<engine::EventListener> listener_;
    unsigned engineGeneration_ = 0;
};

}  // namespace scribble
