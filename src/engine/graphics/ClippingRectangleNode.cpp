/*
 * Brackets the ordinary Node::visit() between a scissor begin and end in one renderer group, or
 * passes straight through when clipping is off.
 */
#include "engine/graphics/ClippingRectangleNode.h"

#include "engine/graphics/Renderer.h"

namespace engine {

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion) {
    ClippingRectangleNode* node = create();
    if (node) node->setClippingRegion(clippingRegion);
    return node;
}

void ClippingRectangleNode::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
    if (!isVisible()) return;
    if (!enabled_) {
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // The clip must be recorded before Node::visit() runs, so the world transform is worked out
    // here first.
    AffineTransform world = parentTransform * getNodeToParentTransform();
    Rect clip = world.apply(region_);
    renderer.pushGroup(getGlobalZOrder());
    renderer.addScissorBegin(clip);
    Node::visit(renderer, parentTransform, parentFlags);
    renderer.addScissorEnd();
    renderer.popGroup();
}

}  // namespace engine
