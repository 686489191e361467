#include "scribble/ColoringLineFrameTouchNode.h"

#include <new>

namespace scribble {

ColoringLineFrameTouchNode::ColoringLineFrameTouchNode() = default;

ColoringLineFrameTouchNode::~ColoringLineFrameTouchNode() = default;

ColoringLineFrameTouchNode* ColoringLineFrameTouchNode::create(const std::string& path) {
    auto* node = new (std::nothrow) ColoringLineFrameTouchNode();
    if (node && node->init(path)) {
        node->listenForTaps([node] { return node->getIgnoreOutOfLineframe(); });
        node->autorelease();
        return node;
    }
    if (node) node->release();
    return nullptr;
}

}  // namespace scribble
