/*
 * Swaps the wireframe child and turns a point into the pattern colour beneath it, which the
 * one-point setPatternColor passes on to the base class.
 */
#include "scribble/ScribbleWireframeNode.h"

#include "scribble/ScribbleUtil.h"

namespace scribble {

ScribbleWireframeNode::ScribbleWireframeNode() = default;

ScribbleWireframeNode* ScribbleWireframeNode::create(const engine::Size& size) {
    return adopt(new (std::nothrow) ScribbleWireframeNode(), size);
}

ScribbleWireframeNode::~ScribbleWireframeNode() = default;

void ScribbleWireframeNode::setWireframe(engine::Node* node, engine::Vec2 position) {
    // wireframe_ still holds the old node here, so the same node may be passed again: it comes off
    // and is added back.
    if (wireframe_) wireframe_->removeFromParent();
    wireframe_ = node;
    if (!node) return;
    addChild(node);
    node->setPosition(position);
}

engine::Color4B ScribbleWireframeNode::getPatternColor(engine::Vec2 point) const {
    if (!wireframe_ || !getPatternImage()) return {0, 0, 0, 0};
    // The converted point indexes the picture directly, so wireframe and pattern must match point
    // for pixel; outside the picture the nearest edge pixel answers.
    return ScribbleUtil::getInstance()->getColor(getPatternImage(), wireframe_->convertToNodeSpace(point));
}

bool ScribbleWireframeNode::setPatternColor(engine::Vec2 point) {
    return setPatternColor(engine::Color4F(getPatternColor(point)));
}

}  // namespace scribble
