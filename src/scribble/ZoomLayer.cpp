/*
 * Moves and scales one child node by touch. The start of a touch sets a mark in the child's user
 * data; a move clears it and goes to pan for one finger or to pinch for two or more. Both set the
 * child's position, and pinch also sets its scale and puts its anchor between the fingers. offset_
 * links the events: pinch stores the child's lower-left corner there and reads it back at the next
 * pinch.
 */
#include "scribble/ZoomLayer.h"

#include <algorithm>
#include <new>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "scribble/Adopt.h"

namespace scribble {

namespace {
constexpr int kListenerPriority = 1;
// What the target's user data holds between a touch's start and its first move.
void* const kTouchStarted = reinterpret_cast<void*>(1);
}  // namespace

ZoomLayer::ZoomLayer() = default;

ZoomLayer::~ZoomLayer() {
    // The callbacks capture this, so the listener must not outlast the layer. Once the engine it
    // was made under is gone, so is the dispatcher that held it.
    if (listener_ && engine::Director::isAlive(engineGeneration_)) getEventDispatcher()->removeEventListener(listener_);
}

ZoomLayer* ZoomLayer::create(engine::Node* target) {
    return adopt(new (std::nothrow) ZoomLayer(), target);
}

bool ZoomLayer::init(engine::Node* target) {
    if (!target || !initWithColor({0, 0, 0, 0})) return false;
    offset_ = {};
    target_ = target;
    setContentSize(target->getContentSize());
    // With the anchor at the lower-left corner, a zero offset_ stands for a child lying at the
    // layer's origin.
    target->setAnchorPoint({0, 0});
    addChild(target);
    setIgnoreAnchorPointForPosition(false);
    engineGeneration_ = engine::Director::currentGeneration();
    auto* listener = engine::EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [this](const std::vector<engine::Touch*>&, engine::Event*) { touchesBegan(); };
    listener->onTouchesMoved = [this](const std::vector<engine::Touch*>& touches, engine::Event*) {
        touchesMoved(touches);
    };
    // Leaves the mark alone: user data still set after the end tells of a touch that did not move.
    listener->onTouchesEnded = [](const std::vector<engine::Touch*>&, engine::Event*) {};
    listener_ = listener;
    getEventDispatcher()->addEventListenerWithFixedPriority(listener, kListenerPriority);
    return true;
}

void ZoomLayer::touchesBegan() {
    target_->setUserData(kTouchStarted);
}

void ZoomLayer::touchesMoved(const std::vector<engine::Touch*>& touches) {
    target_->setUserData(nullptr);
    if (touches.size() == 1) pan(*touches[0]);
    if (touches.size() >= 2) pinch(*touches[0], *touches[1]);
}

void ZoomLayer::pan(const engine::Touch& touch) {
    const engine::Size size = target_->getContentSize();
    const engine::Size box = target_->getBoundingBox().size;
    const engine::Vec2 anchor = target_->getAnchorPoint();
    const engine::Vec2 delta = touch.getDelta();
    engine::Vec2 p = target_->getPosition() + delta;
    // These limits keep the scaled box over the layer. Size 100 at scale 2 allows positions from
    // -100 to 0 with anchor 0, and from 0 to 100 with anchor 0.5. At scale 1 the two limits meet
    // and the child stays put.
    const float highX = box.width * anchor.x, lowX = (size.width - box.width) + box.width * anchor.x;
    const float highY = box.height * anchor.y, lowY = (size.height - box.height) + box.height * anchor.y;
    p.x = std::max(std::min(p.x, highX), lowX);
    p.y = std::max(std::min(p.y, highY), lowY);
    target_->setPosition(p);
    if (p.x > lowX && p.x < highX) offset_.x += delta.x;
    if (p.y > lowY && p.y < highY) offset_.y += delta.y;
}

void ZoomLayer::pinch(const engine::Touch& first, const engine::Touch& second) {
    engine::Node* parent = target_->getParent();
    // Its owner may have taken the node away from the layer.
    if (!parent) return;
    const engine::Vec2 a = parent->convertToNodeSpace(first.getLocation());
    const engine::Vec2 b = parent->convertToNodeSpace(second.getLocation());
    const float distance = first.getLocation().distance(second.getLocation());
    const float previous = first.getPreviousLocation().distance(second.getPreviousLocation());
    const engine::Size size = target_->getContentSize();
    const engine::Size box = target_->getBoundingBox().size;
    // A node with nothing to show has no point to zoom about.
    if (box.width <= 0 || box.height <= 0) return;
    // The point between the fingers as a fraction of the scaled box: fingers at x 40 and 60,
    // offset_ 0 and a box 100 wide give 0.5.
    const engine::Vec2 anchor{((a.x - offset_.x) + (b.x - offset_.x)) / 2 / box.width,
                              ((a.y - offset_.y) + (b.y - offset_.y)) / 2 / box.height};
    engine::Vec2 m = (a + b) * 0.5f;
    // Takes back what offset_ has beyond a limit, before this event's scaling. With size 100, box
    // 150 and offset_ -60 the limit is -50, so the child moves 10 to the right.
    if (offset_.x > 0) m.x -= offset_.x;
    if (offset_.x < size.width - box.width) m.x += (size.width - box.width) - offset_.x;
    if (offset_.y > 0) m.y -= offset_.y;
    if (offset_.y < size.height - box.height) m.y += (size.height - box.height) - offset_.y;
    target_->setAnchorPoint(anchor);
    target_->setPosition(m);
    // Two fingers that were on one point give no ratio: the scale stays for this event.
    if (previous > 0) {
        float scale = target_->getScale() * distance / previous;
        if (scale >= kMaxScale) scale = kMaxScale;
        if (scale <= kMinScale) scale = kMinScale;
        target_->setScale(scale);
    }
    const engine::Size scaled = target_->getBoundingBox().size;
    // Scaling keeps the anchor point in place and moves the corner: position 50, anchor 0.5 and a
    // box grown from 100 to 200 give -50.
    offset_ = m - engine::Vec2{scaled.width * anchor.x, scaled.height * anchor.y};
}

}  // namespace scribble
