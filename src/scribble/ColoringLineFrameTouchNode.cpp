/*
 * Makes a line-drawing colouring node that answers taps: create() adds the listener once the node
 * exists, and the listener asks for the node's ignore setting at each touch.
 */
#include "scribble/ColoringLineFrameTouchNode.h"

#include <new>

namespace scribble {

ColoringLineFrameTouchNode::ColoringLineFrameTouchNode() = default;

ColoringLineFrameTouchNode::~ColoringLineFrameTouchNode() = default;

ColoringLineFrameTouchNode* ColoringLineFrameTouchNode::create(const std::string& path) {
    ColoringLineFrameTouchNode* node = adopt(new (std::nothrow) ColoringLineFrameTouchNode(), path);
    if (node) node->listenForTaps([node] { return node->getIgnoreOutOfLineframe(); });
    return node;
}

}  // namespace scribble
