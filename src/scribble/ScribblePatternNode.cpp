/*
 * Sets up a scribble canvas whose brush is a ScribblePattern and forwards pattern, tolerance and
 * colour settings to it. The constructor swaps the brush in before init runs, and the later calls
 * rely on that type.
 */
#include "scribble/ScribblePatternNode.h"

#include "engine/core/Log.h"
#include "engine/graphics/BlendFunc.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "scribble/ScribblePattern.h"

namespace scribble {

ScribblePatternNode::ScribblePatternNode() {
    auto pattern = std::make_unique<ScribblePattern>(engine::Sprite::create());
    prepareBrush(*pattern);
    // The base constructor has already made a plain brush; this replaces and frees it.
    replaceScribble(std::move(pattern));
}

ScribblePatternNode::~ScribblePatternNode() = default;

ScribblePatternNode* ScribblePatternNode::create(const engine::Size& size) {
    return adopt(new (std::nothrow) ScribblePatternNode(), size);
}

bool ScribblePatternNode::init(const engine::Size& size) {
    if (!ScribbleNode::init(size)) return false;
    // Premultiplied blending adds the canvas colour as stored; ordinary alpha blending would
    // multiply it by alpha once more and darken soft edges.
    if (getCanvas()) getCanvas()->getSprite()->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
    return true;
}

ScribblePattern* ScribblePatternNode::getPatternScribble() const {
    // The cast is unchecked: it holds as long as a derived class does not pass replaceScribble
    // another kind of brush.
    return static_cast<ScribblePattern*>(getScribble());
}

bool ScribblePatternNode::setPattern(const std::string& path, engine::Vec2 position) {
    engine::Sprite* pattern = engine::Sprite::create(path);
    engine::Ptr<engine::Image> copy = engine::Image::load(path);
    // Both loads are checked before either result is used, so the brush pattern and the readable
    // copy change together.
    if (!pattern || !copy) {
        ENGINE_WARN("pattern %s does not load", path.c_str());
        return false;
    }
    pattern->setPosition(position);
    getPatternScribble()->setPattern(pattern);
    patternImage_ = copy;
    return true;
}

bool ScribblePatternNode::setPattern(const std::string& path) {
    return setPattern(path, {getCanvasSize().width / 2, getCanvasSize().height / 2});
}

void ScribblePatternNode::setTolerance(int tolerance) {
    getPatternScribble()->setTolerance(tolerance);
}

bool ScribblePatternNode::useTarget(const engine::Color4F& colour) {
    getPatternScribble()->setTarget(colour);
    return true;
}

bool ScribblePatternNode::setPatternColor(const engine::Color4F& colour) {
    getPatternScribble()->setPatternColor(colour);
    return true;
}

}  // namespace scribble
