/*
 * Walks a node tree to place pinned nodes against their parents and to look up widgets by name.
 * Layout runs from the root down: a node gets its size and position first, then its children are
 * laid out against that size. The root itself is not moved or resized.
 */
#include "engine/ui/Helper.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/Pinned.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {

struct Axis {
    float position;
    float length;  // content size along the axis
};

// One axis: `low` and `high` are the margins to the near and the far edge (left and right, bottom and top).
Axis placeOnAxis(Axis axis, float scale, float anchor, float parent, const std::optional<float>& low,
                 const std::optional<float>& high, const std::optional<float>& percent) {
    // Two margins decide the length: parent 100 with margins 10 and 20 gives 70, and margins wider
    // than the parent give 0.
    if (low && high) axis.length = std::max(0.0f, parent - *low - *high);
    float drawn = axis.length * std::abs(scale);
    if (low) {
        // The position is the anchor's, so the drawn part before it is added: 10 + 70 * 0.5 = 45
        // at scale 1.
        axis.position = *low + drawn * anchor;
    } else if (high) {
        axis.position = parent - *high - drawn * (1 - anchor);
    } else if (percent) {
        // Reached when neither margin is set; it places the anchor point and leaves the length
        // alone.
        axis.position = *percent * parent;
    }
    return axis;
}

void place(Node* node, Pinned* pinned, const Size& parent) {
    const Pin& pin = pinned->getPin();
    if (pin.empty()) return;
    Vec2 offset = pinned->getKeyedOffset();
    // Taken off here and put back at the end, so a keyed offset of 5 does not add up over repeated
    // layouts.
    Vec2 position = node->getPosition() - offset;
    Size size = node->getContentSize();
    Vec2 anchor = node->getAnchorPoint();
    if (pin.pinsX()) {
        Axis x = placeOnAxis({position.x, size.width}, node->getScaleX(), anchor.x, parent.width, pin.left, pin.right,
                             pin.percentX);
        position.x = x.position;
        size.width = x.length;
    }
    if (pin.pinsY()) {
        Axis y = placeOnAxis({position.y, size.height}, node->getScaleY(), anchor.y, parent.height, pin.bottom, pin.top,
                             pin.percentY);
        position.y = y.position;
        size.height = y.length;
    }
    if (!(size == node->getContentSize())) node->setContentSize(size);
    node->setPosition(position + offset);
}

void layOutChildren(Node* parent) {
    // A copy, so the loop holds if resizing a child changes the parent's list.
    auto children = parent->getChildren();
    for (auto& child : children) {
        if (auto* pinned = dynamic_cast<Pinned*>(child.get())) place(child, pinned, parent->getContentSize());
        layOutChildren(child);
    }
}

Widget* seekWidget(Node* node, const std::string& name) {
    auto* widget = dynamic_cast<Widget*>(node);
    // The starting node counts too, and of equal names the first in depth-first order wins.
    if (widget && widget->getName() == name) return widget;
    for (const auto& child : node->getChildren()) {
        if (Widget* found = seekWidget(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void Helper::doLayout(Node* root) {
    if (root) layOutChildren(root);
}

Widget* Helper::seekWidgetByName(Node* root, const std::string& name) {
    return root ? seekWidget(root, name) : nullptr;
}

}  // namespace engine::ui
