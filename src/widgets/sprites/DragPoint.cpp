/*
 * Turns touch points into node positions for sprites that are dragged.
 */
#include "widgets/sprites/DragPoint.h"

#include "engine/scene/Node.h"

namespace widgets {

engine::Vec2 grabbedAt(const engine::Node& node, engine::Vec2 dragPoint, engine::Vec2 place) {
    const engine::Size& size = node.getContentSize();
    engine::Vec2 anchor = node.getAnchorPoint();
    // With size 100 by 50, anchor (0.5, 0.5), drag point (0.5, 0) and place (200, 100), the node
    // stands at (200, 125).
    return {size.width * (anchor.x - dragPoint.x) + place.x, size.height * (anchor.y - dragPoint.y) + place.y};
}

engine::Vec2 inParentOf(const engine::Node& node, engine::Vec2 world) {
    return node.getParent() ? node.getParent()->convertToNodeSpace(world) : world;
}

}  // namespace widgets
