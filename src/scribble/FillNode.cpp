/*
 * Adds area fills to the base class's canvas through a colouring node that draws into the same
 * canvas and shares the base class's pattern.
 */
#include "scribble/FillNode.h"

#include "scribble/ColoringLineFrameNode.h"

namespace scribble {

FillNode::FillNode() = default;

FillNode::~FillNode() = default;

FillNode* FillNode::create(const engine::Size& size) {
    return adopt(new (std::nothrow) FillNode(), size);
}

bool FillNode::init(const engine::Size& size) {
    if (!ScribbleLineFrameNode::init(size)) return false;
    coloringNode_ = ColoringLineFrameNode::createWithCanvas(getCanvas());
    if (!coloringNode_) return false;
    addChild(coloringNode_);
    const engine::Size& area = coloringNode_->getContentSize();
    // Moved back by half its size: an area of 400 by 300 goes to (-200, -150).
    coloringNode_->setPosition(-area.width / 2, -area.height / 2);
    return true;
}

bool FillNode::setPattern(const std::string& path, bool async, int tolerance) {
    if (!ScribbleLineFrameNode::setPattern(path, async, tolerance)) return false;
    coloringNode_->setPattern(getPatternNode());
    // The new template must carry the program first, because the colour and mode below are written
    // into its state.
    coloringNode_->uploadRenderPara();
    coloringNode_->setStartColor(kFillColour);
    coloringNode_->setColoringMode(ColoringNode::kColorModelPlat);
    return true;
}

void FillNode::loadEnded(Pattern* pattern) {
    ScribbleLineFrameNode::loadEnded(pattern);
    // Sharing the pattern does not make the colouring node its delegate, so the finished labels
    // are passed on here.
    coloringNode_->updatePattern();
}

}  // namespace scribble
