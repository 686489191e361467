/*
 * Confines painting to one area of a line drawing by reading the label colour under the finger.
 * setPattern loads the drawing into a Pattern child and makes this canvas its delegate; progress
 * and end reports then pass through here to the outer delegate. paint with a single point looks up
 * the label and sets it as the pattern colour before painting. The outer delegate is a plain
 * pointer, so clear it before that object goes away.
 */
#include "scribble/ScribbleLineFrameNode.h"

#include <cmath>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "scribble/Pattern.h"
#include "scribble/ScribblePattern.h"

namespace scribble {

namespace {
constexpr int kPatternZ = -1;
}

ScribbleLineFrameNode::ScribbleLineFrameNode() = default;

ScribbleLineFrameNode* ScribbleLineFrameNode::create(const engine::Size& size) {
    return adopt(new (std::nothrow) ScribbleLineFrameNode(), size);
}

ScribbleLineFrameNode::~ScribbleLineFrameNode() {
    // The labelling node may outlive this canvas until its worker's result is in.
    setPatternNode(nullptr);
}

void ScribbleLineFrameNode::setPatternNode(Pattern* pattern) {
    if (pattern == patternNode_.get()) return;
    // Clears the delegate only if it is still this canvas, so a delegate set by someone else
    // stays.
    if (patternNode_ && patternNode_->getDelegate() == this) patternNode_->setDelegate(nullptr);
    patternNode_ = pattern;
}

bool ScribbleLineFrameNode::setPattern(const std::string& path, bool async, int tolerance) {
    if (patternNode_) patternNode_->removeFromParent();
    Pattern* pattern = Pattern::create(path);
    if (!pattern) {
        // The previous drawing is already gone by now, so after a failed load single-point
        // painting does nothing until a pattern node is set.
        setPatternNode(nullptr);
        return false;
    }
    pattern->setBoundaryTolerance(tolerance);
    setPatternNode(pattern);
    addChild(pattern, kPatternZ);
    pattern->setAnchorPoint({0.5f, 0.5f});
    pattern->getLineArt()->setPosition(getCanvasSize().width / 2, getCanvasSize().height / 2);
    pattern->setVisible(false);
    // Set before the labelling starts, so that its reports have somewhere to go.
    pattern->setDelegate(this);
    getPatternScribble()->setPattern(pattern->getLineArt());
    if (async) {
        pattern->fillPatternAsync();
    } else if (delegate_) {
        // Goes straight to the outer delegate, not through this class's loadEnded, so no debug
        // picture is saved on this path.
        delegate_->loadEnded(pattern);
    }
    return true;
}

void ScribbleLineFrameNode::setLineFrame(engine::Node* node, engine::Vec2 position) {
    if (lineFrame_) lineFrame_->removeFromParent();
    lineFrame_ = node;
    if (!node) return;
    addChild(node);
    node->setPosition(position);
}

void ScribbleLineFrameNode::paint(engine::Vec2 point) {
    if (!patternNode_ || patternNode_->isLabelling()) return;
    engine::Vec2 q = patternNode_->convertToNodeSpace(point);
    // Node space counts y upwards but pixel rows count from the top: at a height of 100, y = 30.2
    // gives 69.8 and so row 69.
    double row = std::trunc(static_cast<double>(patternNode_->getSize().height - q.y));
    double column = std::trunc(static_cast<double>(q.x));
    // Tests q.x itself, because truncation turns -0.4 into column 0.
    if (q.x < 0 || row < 0 || !patternNode_->checkBounds(static_cast<int>(column), static_cast<int>(row))) return;
    engine::Color4B touched = patternNode_->getPixelColor(static_cast<int>(column), static_cast<int>(row));
    ENGINE_LOG("lTouchedColor %d %d %d %d", touched.r, touched.g, touched.b, touched.a);
    getPatternScribble()->setPatternColor(engine::Color4F(touched));
    ScribbleNode::paint(point);
}

void ScribbleLineFrameNode::paint(engine::Vec2 from, engine::Vec2 to) {
    ScribbleNode::paint(from, to);
}

void ScribbleLineFrameNode::debugPattern(bool on) {
    if (!on) return;
    debug_ = true;
    if (lineFrame_) lineFrame_->setVisible(false);
    if (patternNode_) patternNode_->setVisible(true);
    if (getCanvas()) getCanvas()->clear(0, 0, 0, 0);
}

void ScribbleLineFrameNode::loadPercent(Pattern* pattern, float progress) {
    if (delegate_) delegate_->loadPercent(pattern, progress);
}

void ScribbleLineFrameNode::loadEnded(Pattern* pattern) {
    if (delegate_) delegate_->loadEnded(pattern);
    if (!debug_) return;
    // Applied again because setPattern hides each new labelling node, even when debugging was
    // already on.
    debugPattern(true);
    if (pattern) pattern->savePattern(engine::FileUtils::getInstance()->getWritablePath() + kDebugFile);
}

}  // namespace scribble
