/*
 * Makes a coloured layer that forwards the phases of a touch to one callback. The bounding box
 * decides whether a touch is taken at all and whether its end is reported; moves and cancels of a
 * taken touch are reported wherever the finger is.
 */
#include "widgets/touch/TouchLayer.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"

namespace widgets {

TouchLayer* TouchLayer::create(const engine::Size& size, const engine::Color4B& colour) {
    auto* layer = new TouchLayer();
    if (layer->init(size, colour)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

// The node takes its listeners with it.
TouchLayer::~TouchLayer() = default;

bool TouchLayer::init(const engine::Size& size, const engine::Color4B& colour) {
    if (!initWithColor(colour)) return false;
    setContentSize(size);
    // With the anchor honoured and in the middle, the position is the centre: an unscaled 200 by
    // 100 layer at 300, 300 covers x 200 to 400 and y 250 to 350.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return touchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { touchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { touchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) { touchCanceled(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    listener_ = listener;
    return true;
}

bool TouchLayer::isInside(engine::Touch* touch) const {
    engine::Node* parent = getParent();
    // The box is in the parent's space, so a detached layer counts as missed.
    if (!parent) return false;
    return getBoundingBox().containsPoint(parent->convertToNodeSpace(touch->getLocation()));
}

void TouchLayer::report(TouchEventType type) {
    if (!callback_) return;
    // The copy survives a callback that sets another one while it runs.
    auto callback = callback_;
    callback(this, type);
}

bool TouchLayer::touchBegan(engine::Touch* touch, engine::Event*) {
    if (!isInside(touch)) return false;
    report(BEGAN);
    return true;
}

void TouchLayer::touchMoved(engine::Touch*, engine::Event*) {
    report(MOVED);
}

void TouchLayer::touchEnded(engine::Touch* touch, engine::Event*) {
    // A lift outside reports nothing, so an owner cannot count on ENDED after each BEGAN.
    if (isInside(touch)) report(ENDED);
}

void TouchLayer::touchCanceled(engine::Touch*, engine::Event*) {
    report(CANCELED);
}

}  // namespace widgets
