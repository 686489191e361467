/*
 * Builds a two-picture colouring node and hooks up its tap listener, which reads the ignore flag
 * at each touch, so later changes to it count.
 */
#include "scribble/ColoringTouchNode.h"

#include <new>

namespace scribble {

ColoringTouchNode::ColoringTouchNode() = default;

ColoringTouchNode::~ColoringTouchNode() = default;

ColoringTouchNode* ColoringTouchNode::create(const std::string& templatePath, const std::string& lineFramePath) {
    ColoringTouchNode* node = adopt(new (std::nothrow) ColoringTouchNode(), templatePath, lineFramePath);
    if (node) node->listenForTaps([node] { return node->getIgnoreOutOfLineframe(); });
    return node;
}

}  // namespace scribble
