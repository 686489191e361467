/*
 * Sets up a scribble canvas whose brush is a ScribbleShape and forwards the shape and the fixed
 * colour to it. The constructor swaps the brush in before init runs.
 */
#include "scribble/ScribbleShapeNode.h"

#include "engine/core/Log.h"
#include "engine/graphics/BlendFunc.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "scribble/ScribbleShape.h"

namespace scribble {

ScribbleShapeNode::ScribbleShapeNode() {
    auto shape = std::make_unique<ScribbleShape>(engine::Sprite::create());
    prepareBrush(*shape);
    // This frees the plain brush made by the base constructor. getShapeScribble casts without a
    // check and depends on this replacement.
    replaceScribble(std::move(shape));
}

ScribbleShapeNode* ScribbleShapeNode::create(const engine::Size& size) {
    return adopt(new (std::nothrow) ScribbleShapeNode(), size);
}

bool ScribbleShapeNode::init(const engine::Size& size) {
    if (!ScribbleNode::init(size)) return false;
    // The canvas colour is added as stored; multiplying it by alpha again would darken soft edges.
    if (getCanvas()) getCanvas()->getSprite()->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
    return true;
}

ScribbleShape* ScribbleShapeNode::getShapeScribble() const {
    return static_cast<ScribbleShape*>(getScribble());
}

bool ScribbleShapeNode::setShape(const std::string& path, engine::Vec2 position) {
    engine::Sprite* shape = engine::Sprite::create(path);
    if (!shape) {
        ENGINE_WARN("shape %s does not load", path.c_str());
        return false;
    }
    // The position is set before the brush receives the sprite, since the shape sprite is what
    // places the dabs.
    shape->setPosition(position);
    getShapeScribble()->setShape(shape);
    return true;
}

bool ScribbleShapeNode::setShape(const std::string& path) {
    // On a 300 by 200 canvas the shape is placed at (150, 100).
    return setShape(path, {getCanvasSize().width / 2, getCanvasSize().height / 2});
}

bool ScribbleShapeNode::useTargetColor(const engine::Color4F& colour) {
    getShapeScribble()->setTarget(colour);
    return true;
}

}  // namespace scribble
