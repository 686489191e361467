/*
 * Puts one patch in the middle of the layer and registers three listeners with the layer as their
 * node. Single touches move the patch and are logged, pairs of touches are measured as a pinch,
 * and keys are only logged. The pinch distances are the one state carried from event to event,
 * apart from the patch's own position.
 */
#include "DemoLayer.h"

#include "DemoPatch.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

namespace desktop {

using engine::Touch;

namespace {
const engine::Color4F kBackground{0.98f, 0.86f, 0.90f, 1};
const engine::Color4B kPatch{236, 112, 160, 255};
constexpr float kPatchSide = 120;
}  // namespace

bool DemoLayer::init() {
    if (!Layer::init()) return false;
    engine::Director::getInstance()->setClearColor(kBackground);
    // create() returns an autoreleased patch, so it is addChild() that keeps it alive; follower_
    // is a plain pointer and owns nothing. It is set before the listeners are registered because
    // their lambdas use it unchecked.
    follower_ = DemoPatch::create(kPatchSide, kPatch);
    follower_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(follower_);
    listenToFingers();
    listenToPinches();
    listenToKeys();
    return true;
}

void DemoLayer::listenToFingers() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The patch jumps to the finger at once, without waiting for a move. Returning true tells the
    // dispatcher that this listener takes the touch.
    listener->onTouchBegan = [this](Touch* touch, engine::Event*) {
        ENGINE_LOG("touch %d began at (%.0f, %.0f)", touch->getID(), touch->getLocation().x, touch->getLocation().y);
        follower_->setPosition(touch->getLocation());
        return true;
    };
    listener->onTouchMoved = [this](Touch* touch, engine::Event*) { follower_->setPosition(touch->getLocation()); };
    listener->onTouchEnded = [](Touch* touch, engine::Event*) {
        ENGINE_LOG("touch %d ended at (%.0f, %.0f)", touch->getID(), touch->getLocation().x, touch->getLocation().y);
    };
    listener->onTouchCancelled = [](Touch* touch, engine::Event*) { ENGINE_LOG("touch %d cancelled", touch->getID()); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// Two fingers at once: how far apart they started and where they let go.
void DemoLayer::listenToPinches() {
    auto* listener = engine::EventListenerTouchAllAtOnce::create();
    // Gives 0 for anything but two touches, so touches[1] is never read when it is not there.
    auto spread = [](const std::vector<Touch*>& touches) {
        return touches.size() == 2 ? touches[0]->getLocation().distance(touches[1]->getLocation()) : 0.0f;
    };
    listener->onTouchesBegan = [this, spread](const std::vector<Touch*>& touches, engine::Event*) {
        // Only an event with exactly two touches starts a pinch. Both distances start equal, so a
        // pinch that ends without a move has a valid end distance.
        if (touches.size() == 2) pinchStart_ = pinchNow_ = spread(touches);
    };
    listener->onTouchesMoved = [this, spread](const std::vector<Touch*>& touches, engine::Event*) {
        if (touches.size() == 2 && pinchStart_ > 0) pinchNow_ = spread(touches);
    };
    listener->onTouchesEnded = [this](const std::vector<Touch*>& touches, engine::Event*) {
        // The end distance comes from the last move, not from the touches that end here.
        if (touches.size() != 2 || pinchStart_ <= 0) return;
        // A start of 100 and a last move at 180 logs "pinch apart from 100 to 180"; an unchanged
        // distance counts as together.
        ENGINE_LOG("pinch %s from %.0f to %.0f", pinchNow_ > pinchStart_ ? "apart" : "together", pinchStart_,
                   pinchNow_);
        // Zero means that no pinch is running, so later moves are ignored until two touches begin
        // again.
        pinchStart_ = 0;
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void DemoLayer::listenToKeys() {
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyPressed = [](engine::KeyCode key, engine::Event*) {
        ENGINE_LOG("key %d pressed", static_cast<int>(key));
    };
    listener->onKeyReleased = [](engine::KeyCode key, engine::Event*) {
        ENGINE_LOG("key %d released", static_cast<int>(key));
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

}  // namespace desktop
