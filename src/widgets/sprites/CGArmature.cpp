/*
 * Passes the phases of a touch inside touchRect_ to the owner's callback and moves the armature
 * with the finger when dragging is on. The rectangle is tested in the armature's own space, so it
 * follows the armature as it moves or scales. A touch that begins inside also starts a one-shot
 * long touch timer, which the end or the cancel stops. The push back inside the visible area does
 * not follow from a touch here: the owner has to call adjustPostion.
 */
#include "widgets/sprites/CGArmature.h"

#include "engine/graphics/LayerColor.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "widgets/sprites/DragPoint.h"

namespace widgets {

namespace {
const char* const kLongTouchKey = "CGArmature.longTouch";
const engine::Color4B kDebugColour{255, 0, 0, 180};
}  // namespace

CGArmature* CGArmature::create(const std::string& name, const engine::Rect& rect) {
    auto* made = new CGArmature();
    if (made->init(name, rect)) {
        made->autorelease();
        return made;
    }
    made->release();
    return nullptr;
}

CGArmature::~CGArmature() = default;

bool CGArmature::init(const std::string& name, const engine::Rect& rect) {
    // A name that fails to load returns before the listener is made, so create can simply release
    // the object.
    if (!initWithName(name)) return false;
    touchRect_ = rect;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) { onTouchCancelled(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    listener_ = listener;
    return true;
}

void CGArmature::setTouchRect(const engine::Rect& rect) {
    touchRect_ = rect;
    // The debug layer copies the rectangle, so it has to be laid out again whenever the rectangle
    // changes.
    if (debugMode_) initDebugLayer();
}

void CGArmature::setDebugMode(bool on) {
    if (on) initDebugLayer();
    debugMode_ = on;
}

void CGArmature::initDebugLayer() {
    // The layer is made once; later calls only move and resize it.
    if (!debugLayer_) {
        debugLayer_ = engine::LayerColor::create(kDebugColour);
        addChild(debugLayer_, kDebugLayerZ);
        // With its anchor in use and set to the lower left corner, the layer's position is the
        // rectangle's origin, so the two cover each other exactly.
        debugLayer_->setIgnoreAnchorPointForPosition(false);
        debugLayer_->setAnchorPoint({0, 0});
    }
    debugLayer_->setPosition(touchRect_.origin);
    debugLayer_->setContentSize(touchRect_.size);
}

void CGArmature::setAdjustPosOffset(float top, float bottom, float left, float right) {
    margins_ = {top, bottom, left, right};
}

void CGArmature::adjustPostion() {
    if (keepInArea_) setPosition(margins_.placeInside(*this, engine::Director::getInstance()->getVisibleSize()));
}

void CGArmature::report(TouchEventType type) {
    if (!touchEventCallback) return;
    // Called through a copy, so that the owner may assign another callback from inside this one.
    auto callback = touchEventCallback;
    callback(this, type);
}

bool CGArmature::holds(engine::Vec2 world) const {
    return touchRect_.containsPoint(convertToNodeSpace(world));
}

bool CGArmature::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!holds(touch->getLocation())) return false;
    report(TouchEventType::BEGAN);
    // Movement does not stop this timer: a drag that lasts longer than kLongTouchSeconds reports
    // LONG_TOUCH as well.
    scheduleOnce([this](float elapsed) { longTouchCall(elapsed); }, kLongTouchSeconds, kLongTouchKey);
    return true;
}

void CGArmature::longTouchCall(float) {
    report(TouchEventType::LONG_TOUCH);
}

// The grab point takes the finger's world location of one event ago, unconverted, as the armature always has.
void CGArmature::onTouchMoved(engine::Touch* touch, engine::Event*) {
    // With dragging off the moves are not reported at all, not just left without effect on the
    // position.
    if (!dragAble_) return;
    // The point (-1, -1) stands for no grab point, so that value cannot serve as a real one.
    if (dragPoint_ != kNoDragPoint) {
        setPosition(grabbedAt(*this, dragPoint_, touch->getPreviousLocation()));
    } else {
        setPosition(getPosition() + touch->getDelta());
    }
    report(TouchEventType::MOVED);
}

void CGArmature::onTouchEnded(engine::Touch* touch, engine::Event*) {
    unschedule(kLongTouchKey);
    report(TouchEventType::ENDED);
    // Each end gives two reports. The rectangle is tested after the ENDED callback has returned,
    // so if that callback moves the armature, the second report goes by the new place.
    report(holds(touch->getLocation()) ? TouchEventType::ENDED_INSIDE : TouchEventType::ENDED_OUTSIDE);
}

// A cancelled touch reports CANCELED alone, so an owner that tidies up on ENDED has to handle this
// type too.
void CGArmature::onTouchCancelled(engine::Touch*, engine::Event*) {
    unschedule(kLongTouchKey);
    report(TouchEventType::CANCELED);
}

}  // namespace widgets
