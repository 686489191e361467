#include "scribble/ColoringTouchNode.h"

#include <new>

namespace scribble {

ColoringTouchNode::ColoringTouchNode() = default;

ColoringTouchNode::~ColoringTouchNode() = default;

ColoringTouchNode* ColoringTouchNode::create(const std::string& templatePath, const std::string& lineFramePath) {
    auto* node = new (std::nothrow) ColoringTouchNode();
    if (node && node->init(templatePath, lineFramePath)) {
        node->listenForTaps([node] { return node->getIgnoreOutOfLineframe(); });
        node->autorelease();
        return node;
    }
    if (node) node->release();
    return nullptr;
}

}  // namespace scribble
