/*
 * Works out, one axis at a time, the position that brings a node back within an area widened by
 * the margins.
 */
#include "widgets/sprites/AreaMargins.h"

#include "engine/scene/Node.h"

namespace widgets {

engine::Vec2 AreaMargins::placeInside(const engine::Node& node, const engine::Size& area) const {
    engine::Rect box = node.getBoundingBox();
    engine::Vec2 anchor = node.getAnchorPoint();
    engine::Size size = node.getContentSize();
    float sx = node.getScaleX(), sy = node.getScaleY();
    engine::Vec2 place = node.getPosition();
    if (box.getMinX() * sx < -left) {
        // With width 100, anchor 0.5, scale 1 and left 20, x becomes 30 and the left edge stands
        // at -20.
        place.x = anchor.x * size.width * sx - left;
    } else if (box.getMaxX() > area.width + right) {
        place.x = area.width - (1 - anchor.x) * size.width * sx + right;
    }
    if (box.getMinY() * sy < -bottom) {
        place.y = anchor.y * size.height * sy - bottom;
    } else if (box.getMaxY() > area.height + top) {
        place.y = area.height - (1 - anchor.y) * size.height * sy + top;
    }
    return place;
}

}  // namespace widgets
