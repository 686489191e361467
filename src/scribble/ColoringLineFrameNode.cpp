/*
 * Colours the areas of a line drawing, using the labelled picture from a Pattern as the map that
 * tells which area was tapped. setPattern(path) loads a drawing and starts its labelling; the
 * result arrives later through loadEnded(), where updatePattern() hands the labelled picture to
 * the base class. setPattern(Pattern*) shares a node instead, and then the caller has to call
 * updatePattern() when the labels are in.
 */
#include "scribble/ColoringLineFrameNode.h"

#include <new>

#include "engine/core/FileUtils.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "scribble/Pattern.h"

namespace scribble {

namespace {
constexpr int kPatternZ = -1;
}  // namespace

ColoringLineFrameNode::ColoringLineFrameNode() = default;

ColoringLineFrameNode::~ColoringLineFrameNode() {
    // The labelling node may outlive this one until its worker's result is in.
    setPatternNode(nullptr);
}

ColoringLineFrameNode* ColoringLineFrameNode::create(const std::string& path) {
    return adopt(new (std::nothrow) ColoringLineFrameNode(), path);
}

bool ColoringLineFrameNode::init(const std::string& path) {
    debug_ = false;
    return ColoringNode::init(path, path);
}

ColoringLineFrameNode* ColoringLineFrameNode::createWithCanvas(engine::RenderTexture* canvas) {
    return adopt(new (std::nothrow) ColoringLineFrameNode(), canvas);
}

bool ColoringLineFrameNode::init(engine::RenderTexture* canvas) {
    if (!canvas || !Node::init()) return false;
    setContentSize(canvas->getSprite()->getContentSize());
    setCanvas(canvas);
    initRenderPara();
    return true;
}

// Left empty because ColoringNode::init() calls it with the plain picture; coloring() refuses taps
// until updatePattern() supplies a labelled one.
void ColoringLineFrameNode::initPattern(const std::string&) {}

void ColoringLineFrameNode::setPatternNode(Pattern* pattern) {
    if (pattern == patternNode_.get()) return;
    // Only a report aimed at this node is withdrawn; a shared pattern that reports to another
    // owner keeps its delegate.
    if (patternNode_ && patternNode_->getDelegate() == this) patternNode_->setDelegate(nullptr);
    patternNode_ = pattern;
}

bool ColoringLineFrameNode::setPattern(const std::string& path, int tolerance) {
    if (patternNode_) patternNode_->removeFromParent();
    Pattern* pattern = Pattern::create(path);
    if (!pattern) {
        setPatternNode(nullptr);
        return false;
    }
    pattern->setDelegate(this);
    pattern->setBoundaryTolerance(tolerance);
    setPatternNode(pattern);
    addChild(pattern, kPatternZ);
    // As a child its progress timer can run, yet it stays unseen until debugPattern() shows it.
    pattern->setVisible(false);
    // An existing template sprite is kept; only a new blank one still needs its program from
    // uploadRenderPara().
    const bool fresh = !getTemplate();
    if (fresh) {
        setTemplate(engine::Sprite::create());
        uploadRenderPara();
    }
    getTemplate()->setTexture(pattern->getLineArt()->getTexture());
    getTemplate()->setTextureRect({{}, pattern->getSize()});
    const engine::Size size = getTemplate()->getContentSize();
    setContentSize(size);
    // A node on another canvas has had no template to place: it covers that canvas as the made one does.
    if (fresh) getTemplate()->setPosition(size.width / 2, size.height / 2);
    pattern->fillPatternAsync();
    return true;
}

void ColoringLineFrameNode::setPattern(Pattern* pattern) {
    setPatternNode(pattern);
    if (!pattern) return;
    setTemplate(pattern->getLineArt());
    setContentSize(getTemplate()->getContentSize());
}

void ColoringLineFrameNode::updatePattern() {
    if (!getTemplate() || !patternNode_) return;
    // The picture is null during a run, and a null template image makes coloring() return false.
    useTemplatePicture(patternNode_->getPatternImage());
}

void ColoringLineFrameNode::loadPercent(Pattern* pattern, float progress) {
    if (delegate_) delegate_->loadPercent(pattern, progress);
}

void ColoringLineFrameNode::loadEnded(Pattern* pattern) {
    // Done before the delegate hears of the end, so that it finds the new areas ready.
    updatePattern();
    if (delegate_) delegate_->loadEnded(pattern);
    if (!debug_) return;
    debugPattern(true);
    if (pattern) pattern->savePattern(engine::FileUtils::getInstance()->getWritablePath() + kDebugFile);
}

void ColoringLineFrameNode::debugPattern(bool on) {
    if (!on) return;
    debug_ = true;
    if (getLineFrame()) getLineFrame()->setVisible(false);
    if (patternNode_) patternNode_->setVisible(true);
    // The pattern lies at z -1 under the canvas at 0, so the canvas is emptied to full
    // transparency to let it show.
    if (getCanvas()) getCanvas()->clear(0, 0, 0, 0);
}

}  // namespace scribble
