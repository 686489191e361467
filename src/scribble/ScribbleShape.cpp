/*
 * Feeds the shader of a brush that is masked by a shape image. As the setters write uniforms into
 * the installed program state, setBrushShader has to come before them. The last effective
 * setTarget call decides between image and fixed colour.
 */
#include "scribble/ScribbleShape.h"

#include "engine/graphics/GLProgramState.h"
#include "engine/graphics/Sprite.h"
#include "scribble/shaders/ShaderTexts.h"

namespace scribble {

namespace {
constexpr int kSampleTarget = 0, kUseColour = 1;
}

ScribbleShape::ScribbleShape(engine::Sprite* brush) : Scribble(brush) {}

ScribbleShape::~ScribbleShape() = default;

void ScribbleShape::setBrushShader() {
    installProgram(shaders::ScribbleShapeShader_frag);
}

void ScribbleShape::setTarget(engine::Sprite* target) {
    // A null target is ignored entirely, so a brush set to a fixed colour stays in that mode.
    if (!target) return;
    Scribble::setTarget(target);
    if (engine::GLProgramState* state = programState()) state->setUniformInt("v_taret_type_color", kSampleTarget);
}

void ScribbleShape::setTarget(const engine::Color4F& colour) {
    engine::GLProgramState* state = programState();
    if (!state) return;
    state->setUniformVec4("v_color_target", colour);
    state->setUniformInt("v_taret_type_color", kUseColour);
}

void ScribbleShape::setShape(engine::Sprite* shape) {
    // The texture and its size are sent together, and only when replaceSprite reports that it took
    // the new sprite.
    if (replaceSprite(shape_, shape)) setShapeTexture(shape);
}

void ScribbleShape::setShapeTexture(engine::Sprite* shape) {
    engine::GLProgramState* state = programState();
    if (!shape || !state) return;
    const engine::Size& size = shape->getContentSize();
    state->setUniformVec2("v_texSize_shape", {size.width, size.height});
    state->setUniformTexture("s_texture_shape", shape->getTexture());
}

}  // namespace scribble
