/*
 * Feeds the shader of a brush that is confined by a pattern image. The setters write uniforms into
 * the program state that setBrushShader installs, so the shader has to be in place first; without
 * a state they skip their uniforms. The two setTarget overloads share one switch uniform, and the
 * last call decides whether the brush samples an image or uses a fixed colour.
 */
#include "scribble/ScribblePattern.h"

#include "engine/graphics/GLProgramState.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "scribble/shaders/ShaderTexts.h"

namespace scribble {

namespace {
constexpr int kSampleTarget = 0, kUseColour = 1;
}

ScribblePattern::ScribblePattern(engine::Sprite* brush) : Scribble(brush) {}

ScribblePattern::~ScribblePattern() = default;

void ScribblePattern::setBrushShader() {
    installProgram(shaders::ScribblePatternShader_frag);
}

void ScribblePattern::setTarget(engine::Sprite* target) {
    Scribble::setTarget(target);
    // The uniform is found by its name, so this spelling has to match the shader text letter for
    // letter.
    if (engine::GLProgramState* state = programState()) state->setUniformInt("v_taret_type_color", kSampleTarget);
}

void ScribblePattern::setTarget(const engine::Color4F& colour) {
    engine::GLProgramState* state = programState();
    if (!state) return;
    state->setUniformVec4("v_color_target", colour);
    state->setUniformInt("v_taret_type_color", kUseColour);
}

void ScribblePattern::setPattern(engine::Sprite* pattern) {
    // The uniforms are refreshed only when replaceSprite reports that it took the new sprite.
    if (replaceSprite(pattern_, pattern)) setPatternTexture(pattern);
}

// Filtering is a property of the texture itself, so other sprites that draw with the same texture
// get nearest sampling too.
void ScribblePattern::setPatternTexture(engine::Sprite* pattern) {
    engine::GLProgramState* state = programState();
    if (!pattern || !pattern->getTexture() || !state) return;
    // Areas are told apart by exact colours: a blend of two neighbours must never be sampled.
    pattern->getTexture()->setTexParameters({engine::Texture2D::kNearest, engine::Texture2D::kNearest,
                                             engine::Texture2D::kClampToEdge, engine::Texture2D::kClampToEdge});
    const engine::Size& size = pattern->getContentSize();
    state->setUniformVec2("v_texSize_pattern", {size.width, size.height});
    state->setUniformTexture("s_texture_pattern", pattern->getTexture());
}

void ScribblePattern::setTolerance(int tolerance) {
    if (engine::GLProgramState* state = programState()) {
        // The shader works with channels from 0 to 1, so a tolerance of 51 becomes 0.2. The
        // divisor is a double because integer division would give 0 below 255.
        state->setUniformFloat("f_tolerance", static_cast<float>(tolerance / 255.0));
    }
}

void ScribblePattern::setPatternColor(const engine::Color4F& colour) {
    if (engine::GLProgramState* state = programState()) state->setUniformVec4("v_pattern_color", colour);
}

}  // namespace scribble
