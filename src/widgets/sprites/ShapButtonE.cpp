/*
 * Makes a button that accepts a touch only inside its bounding box and on a sufficiently opaque
 * pixel of a separately decoded copy of its picture. An accepted touch reports its start and arms
 * a one-shot timer for the long touch; its end or cancel disarms the timer. Every phase reaches
 * the owner through one callback. The texture and the decoded copy have to come from the same
 * picture, or the touchable shape no longer matches what is seen.
 */
#include "widgets/sprites/ShapButtonE.h"

#include "engine/graphics/Image.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "widgets/sprites/PixelHit.h"

namespace widgets {

namespace {
const char* const kLongTouchKey = "ShapButtonE.longTouch";
}

ShapButtonE* ShapButtonE::create(const std::string& path) {
    auto* made = new ShapButtonE();
    if (made->init(path)) {
        made->autorelease();
        return made;
    }
    made->release();
    return nullptr;
}

ShapButtonE::~ShapButtonE() = default;

bool ShapButtonE::init(const std::string& path) {
    if (!Sprite::init() || !initWithFile(path)) return false;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) { onTouchCanceled(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    listener_ = listener;
    initImageData(path);
    return true;
}

void ShapButtonE::initImageData(const std::string& path) {
    hitImage_ = engine::Image::load(path);
}

void ShapButtonE::setTextureAndImageData(const std::string& path) {
    setTexture(path);
    initImageData(path);
}

bool ShapButtonE::isTouchInImage(engine::Touch* touch) const {
    return PixelHit::isOpaqueAt(hitImage_.get(), getContentSize(), convertToNodeSpace(touch->getLocation()),
                                kAlphaLimit);
}

void ShapButtonE::report(TouchEventType type) {
    if (!touchEventCallback) return;
    // Calling a copy lets the callback replace touchEventCallback without destroying the function
    // that is running.
    auto callback = touchEventCallback;
    callback(this, type);
}

bool ShapButtonE::onTouchBegan(engine::Touch* touch, engine::Event*) {
    engine::Node* parent = getParent();
    // The bounding box is in the parent's space, so a button without a parent takes no touch.
    if (!parent || !getBoundingBox().containsPoint(parent->convertToNodeSpace(touch->getLocation()))) return false;
    if (!isTouchInImage(touch)) return false;
    report(TouchEventType::BEGAN);
    // The delay is read after BEGAN is reported, so the callback can still change it for this
    // touch. Moves do not disarm the timer: a finger that slides away but stays down still brings
    // LONG_TOUCH.
    scheduleOnce([this](float elapsed) { longTouchCall(elapsed); }, longTouchTime_, kLongTouchKey);
    return true;
}

void ShapButtonE::onTouchMoved(engine::Touch*, engine::Event*) {
    report(TouchEventType::MOVED);
}

// A release gives two reports, ENDED and then where it happened. The parent is looked up between
// them, so a button detached by the ENDED callback reports ENDED_OUTSIDE. Inside means the
// bounding box here, not the opaque shape.
void ShapButtonE::onTouchEnded(engine::Touch* touch, engine::Event*) {
    unschedule(kLongTouchKey);
    report(TouchEventType::ENDED);
    engine::Node* parent = getParent();
    bool inside = parent && getBoundingBox().containsPoint(parent->convertToNodeSpace(touch->getLocation()));
    report(inside ? TouchEventType::ENDED_INSIDE : TouchEventType::ENDED_OUTSIDE);
}

void ShapButtonE::onTouchCanceled(engine::Touch*, engine::Event*) {
    unschedule(kLongTouchKey);
    report(TouchEventType::CANCELED);
}

void ShapButtonE::longTouchCall(float) {
    report(TouchEventType::LONG_TOUCH);
}

}  // namespace widgets
