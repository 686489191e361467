/*
 * Turns the touches of a canvas into paint calls. One listener, registered by init and removed by
 * the destructor, forwards to the virtual touchBegan, touchMoved and touchEnded, so a subclass can
 * override a phase without registering anew. Each phase tests its own switch and hands the touch's
 * location to paint().
 */
#include "scribble/ScribbleTouchNode.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

namespace scribble {

namespace {
constexpr int kListenerPriority = 1;
}

ScribbleTouchNode* ScribbleTouchNode::create(const engine::Size& size) {
    return adopt(new (std::nothrow) ScribbleTouchNode(), size);
}

ScribbleTouchNode::ScribbleTouchNode() = default;

ScribbleTouchNode::~ScribbleTouchNode() {
    // Cached canvases may die after the engine they were made under, and its dispatcher with it.
    if (listener_ && engine::Director::isAlive(engineGeneration_)) getEventDispatcher()->removeEventListener(listener_);
}

// The base canvas comes first; if it fails, no listener is made. The callbacks capture a bare
// this, which holds because the destructor takes the listener off again.
bool ScribbleTouchNode::init(const engine::Size& size) {
    if (!ScribbleNode::init(size)) return false;
    engineGeneration_ = engine::Director::currentGeneration();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return touchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { touchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { touchEnded(touch, event); };
    listener_ = listener;
    getEventDispatcher()->addEventListenerWithFixedPriority(listener, kListenerPriority);
    return true;
}

engine::EventListenerTouchOneByOne* ScribbleTouchNode::getListener() const {
    return static_cast<engine::EventListenerTouchOneByOne*>(listener_.get());
}

// Claiming and painting are separate: with the begin dab switched off the touch is still claimed,
// so that its moves and end can paint. The later phases do not look at enabled_.
bool ScribbleTouchNode::touchBegan(engine::Touch* touch, engine::Event*) {
    if (!enabled_) return false;
    if (touchBeganEnabled_) paint(touch->getLocation());
    return true;
}

void ScribbleTouchNode::touchMoved(engine::Touch* touch, engine::Event*) {
    if (touchMovedEnabled_) paint(touch->getLocation(), touch->getPreviousLocation());
}

void ScribbleTouchNode::touchEnded(engine::Touch* touch, engine::Event*) {
    if (touchEndedEnabled_) paint(touch->getLocation());
}

}  // namespace scribble
