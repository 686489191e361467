/*
 * Turns the four phases of a touch into calls of one handler, through a listener bound to the
 * node. The began step decides whether the touch is claimed, and the handler hears nothing of a
 * refused one. The visibility walk is public, so callers can apply the same test themselves.
 */
#include "framework/helpers/NodeTouch.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace framework {

void NodeTouch::attach(engine::Node* node, engine::EventDispatcher* dispatcher, bool follow, bool swallow,
                       Handler handler) {
    if (!node || !dispatcher) return;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    auto tell = [handler = std::move(handler)](State state, engine::Touch* touch, engine::Event* event) {
        if (handler) handler(state, touch, event);
    };
    // The bounding box is in the parent's coordinates, so the touch is converted to the parent's
    // space and not the node's own. A node without a parent is compared with the raw location.
    listener->onTouchBegan = [node, tell](engine::Touch* touch, engine::Event* event) {
        if (!isAncestorsVisible(node)) return false;
        engine::Node* parent = node->getParent();
        engine::Vec2 point = parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
        if (!node->getBoundingBox().containsPoint(point)) return false;
        tell(Began, touch, event);
        return true;
    };
    listener->onTouchMoved = [node, tell, follow](engine::Touch* touch, engine::Event* event) {
        if (follow) node->setPosition(node->getPosition() + touch->getDelta());
        tell(Moved, touch, event);
    };
    listener->onTouchEnded = [tell](engine::Touch* touch, engine::Event* event) { tell(Ended, touch, event); };
    listener->onTouchCancelled = [tell](engine::Touch* touch, engine::Event* event) { tell(Cancelled, touch, event); };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
}

bool NodeTouch::isAncestorsVisible(const engine::Node* node) {
    if (!node) return true;
    if (!node->isVisible()) return false;
    const engine::Node* parent = node->getParent();
    if (parent && !parent->isVisible()) return false;
    // The walk ends past the root, where the null parent gives true.
    return isAncestorsVisible(parent);
}

}  // namespace framework
