/*
 * Follows fingers on a coloured layer and reports a two-finger gesture when it ends with the
 * fingers closer than they began. Landing fingers are listed in order with their start points, and
 * the first two form the pair. Each paired finger's end point is stored as it lifts, and the
 * distances are compared once both are up. Moves and cancels are reported whether or not a pair
 * exists.
 */
#include "widgets/touch/TouchesLayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/Touch.h"

namespace widgets {

using engine::Touch;

TouchesLayer* TouchesLayer::create(const engine::Size& size, const engine::Color4B& colour) {
    auto* layer = new TouchesLayer();
    if (layer->init(size, colour)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

// The node takes its listeners with it.
TouchesLayer::~TouchesLayer() = default;

bool TouchesLayer::init(const engine::Size& size, const engine::Color4B& colour) {
    if (!initWithColor(colour)) return false;
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    auto* listener = engine::EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [this](const std::vector<Touch*>& touches, engine::Event* event) {
        touchBegan(touches, event);
    };
    listener->onTouchesMoved = [this](const std::vector<Touch*>& touches, engine::Event* event) {
        touchMoved(touches, event);
    };
    listener->onTouchesEnded = [this](const std::vector<Touch*>& touches, engine::Event* event) {
        touchEnded(touches, event);
    };
    listener->onTouchesCancelled = [this](const std::vector<Touch*>& touches, engine::Event* event) {
        touchCanceled(touches, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    listener_ = listener;
    return true;
}

void TouchesLayer::touchBegan(const std::vector<Touch*>& touches, engine::Event*) {
    // All fingers of the event are listed before the pair check, so two landing together start a
    // pair at once.
    for (Touch* touch : touches) land(touch);
    beginPairWhenTwoAreDown();
}

void TouchesLayer::touchMoved(const std::vector<Touch*>&, engine::Event*) {
    report(MOVED);
}

void TouchesLayer::touchEnded(const std::vector<Touch*>& touches, engine::Event*) {
    // End points are stored before the check, so a pair lifting in one event also ends here.
    for (Touch* touch : touches) lift(touch);
    endPairWhenBothLifted();
}

void TouchesLayer::touchCanceled(const std::vector<Touch*>& touches, engine::Event*) {
    // The callback runs before the cancelled fingers are forgotten.
    report(CANCELED);
    for (Touch* touch : touches) {
        // Losing either paired finger drops the pair without ENDED. This test has to come for each
        // touch before its entry is erased only in effect on the pair; the other finger stays
        // listed with its old start point and can pair with the next one to land.
        if (pairSlotOf(touch->getID()) >= 0) pairActive_ = false;
        std::erase_if(down_, [&](const Finger& finger) { return finger.id == touch->getID(); });
    }
}

void TouchesLayer::land(Touch* touch) {
    // A finger already listed keeps its first start point.
    bool known = std::any_of(down_.begin(), down_.end(), [&](const Finger& f) { return f.id == touch->getID(); });
    if (!known) down_.push_back({touch->getID(), touch->getLocation()});
}

// Fingers that never landed on this layer, and lone fingers, count for nothing.
void TouchesLayer::lift(Touch* touch) {
    int slot = pairSlotOf(touch->getID());
    // The first end point stands: a later finger that reuses the id while the pair waits for its
    // other half cannot overwrite it.
    if (slot >= 0 && !pairLifted_[slot]) {
        endPoints_[slot] = touch->getLocation();
        pairLifted_[slot] = true;
    }
    std::erase_if(down_, [&](const Finger& finger) { return finger.id == touch->getID(); });
}

void TouchesLayer::beginPairWhenTwoAreDown() {
    // A third finger changes nothing while a pair is active, and a pair stays active until both
    // its fingers have lifted.
    if (pairActive_ || down_.size() < 2) return;
    pairActive_ = true;
    for (int slot = 0; slot < 2; ++slot) {
        pairIds_[slot] = down_[static_cast<std::size_t>(slot)].id;
        startPoints_[slot] = down_[static_cast<std::size_t>(slot)].start;
        pairLifted_[slot] = false;
    }
    startDistance_ = startPoints_[0].distance(startPoints_[1]);
    engine::logf(engine::LogLevel::Debug, "m_pDistance = %f", startDistance_);
    report(BEGAN);
}

void TouchesLayer::endPairWhenBothLifted() {
    if (!pairActive_ || !pairLifted_[0] || !pairLifted_[1]) return;
    pairActive_ = false;
    float endDistance = endPoints_[0].distance(endPoints_[1]);
    engine::logf(engine::LogLevel::Debug, "distance = %f", endDistance);
    // From 300 to 120 the difference is 180 and ENDED is reported; from 120 to 300 it is -180 and
    // the pair closes silently, as it does when the distances are equal.
    if (startDistance_ - endDistance > 0) report(ENDED);
}

int TouchesLayer::pairSlotOf(int id) const {
    if (!pairActive_) return -1;
    if (pairIds_[0] == id) return 0;
    if (pairIds_[1] == id) return 1;
    return -1;
}

void TouchesLayer::report(TouchEventType type) {
    if (!callback_) return;
    // The copy stays valid if the callback replaces callback_ during the call.
    auto callback = callback_;
    callback(this, type);
}

}  // namespace widgets
