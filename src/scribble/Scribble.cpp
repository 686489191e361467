/*
 * Turns world points into dabs and draws them into a canvas with the brush sprite and its shader
 * program. The paint overloads all end in the one that takes a list, which converts the points,
 * drops those off the canvas and hands the rest to DabPass in one call. The setters write their
 * values as uniforms into the program state of the brush sprite, so they reach the shader only
 * once installProgram has put a program there. dabCorner links the two images: it tells which part
 * of the target lies under a dab.
 */
#include "scribble/Scribble.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/graphics/BlendFunc.h"
#include "engine/graphics/GLProgram.h"
#include "engine/graphics/GLProgramState.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "scribble/ScribbleUtil.h"
#include "scribble/shaders/DabPass.h"
#include "scribble/shaders/ShaderTexts.h"

namespace scribble {

namespace {
constexpr const char* kProgramName = "kScribbleShaderName";
constexpr const char* kAlphaRangeMessage = "Apha value must in [0.0,1.0]";

// The anti-aliasing flag matters for Paint alone; the other types have one fixed blend each.
engine::BlendFunc blendOf(Scribble::BrushType type, bool antiAliasing) {
    using engine::BlendFunc;
    switch (type) {
        case Scribble::Paint:
            return antiAliasing ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::DISABLE;
        case Scribble::Blend:
            return BlendFunc::ALPHA_PREMULTIPLIED;
        case Scribble::AlphaBlend:
            return BlendFunc::ALPHA_NON_PREMULTIPLIED;
        case Scribble::MaskErase:
            return {BlendFunc::kZero, BlendFunc::kSrcAlpha};
        case Scribble::Erase:
            return {BlendFunc::kZero, BlendFunc::kZero};
    }
    return {};
}

// A range test, so it relies on Paint being the first enumerator and Erase the last. For a value
// outside, setBrushType records the type but leaves the sprite's blend as it was.
bool isKnown(Scribble::BrushType type) {
    return type >= Scribble::Paint && type <= Scribble::Erase;
}
}  // namespace

Scribble::Scribble(engine::Sprite* brush) : brush_(brush) {}

Scribble::~Scribble() = default;

void Scribble::setBrushShader() {
    installProgram(shaders::ScribbleShader_frag);
}

void Scribble::installProgram(const char* fragmentSource) {
    ScribbleUtil* util = ScribbleUtil::getInstance();
    if (!util || !brush_) return;
    std::string name = util->createUniqueGLProgramName(kProgramName, this);
    engine::GLProgram* program = util->loadGLProgram(shaders::ScribbleShader_vert, fragmentSource, name);
    if (!program) return;
    // With the same program already in place the uniforms are left alone, so values set since then
    // are not reset to the defaults below.
    if (programState() && programState()->getGLProgram() == program) return;
    util->setGLProgram(brush_.get(), program);
    // The defaults must follow setGLProgram, because each setter looks up the brush's current
    // program state and writes there.
    setBrushAlphaTestValue(0);
    setTargetAlphaTestValue(0);
    setTargetSolid(true, 1.0f);
    setBrushTexture();
}

engine::GLProgramState* Scribble::programState() const {
    return brush_ ? brush_->getGLProgramState() : nullptr;
}

void Scribble::setBrushType(BrushType type) {
    brushType_ = type;
    if (isKnown(type) && brush_) brush_->setBlendFunc(blendOf(type, antiAliasingBrush_));
}

void Scribble::setBrush(engine::Texture2D* texture) {
    if (!texture || !brush_) return;
    brush_->setTexture(texture);
    brush_->setTextureRect(engine::Rect{engine::Vec2{}, texture->getContentSize()});
    // Comes last because it reads the size and the texture back from the sprite.
    setBrushTexture();
}

void Scribble::setBrushTexture() {
    engine::GLProgramState* state = programState();
    if (!state) return;
    const engine::Size& size = brush_->getContentSize();
    state->setUniformVec2("v_texSize_brush", {size.width, size.height});
    state->setUniformTexture("s_texture_brush", brush_->getTexture());
}

bool Scribble::replaceSprite(engine::Ptr<engine::Sprite>& held, engine::Sprite* sprite) {
    if (!sprite) return false;
    if (held && held->getTexture() == sprite->getTexture()) return false;
    held = sprite;
    return true;
}

// The target's uniforms are sent only when the sprite is stored. Without a program state they are
// skipped, and a second call with the same texture does not send them again, so install the
// program first.
void Scribble::setTarget(engine::Sprite* target) {
    if (replaceSprite(target_, target)) setTargetTexture(target);
}

void Scribble::setTargetTexture(engine::Sprite* target) {
    engine::GLProgramState* state = programState();
    if (!target || !state) return;
    const engine::Size& size = target->getContentSize();
    state->setUniformVec2("v_texSize_target", {size.width, size.height});
    state->setUniformTexture("s_texture_target", target->getTexture());
}

void Scribble::setTargetSolid(bool solid, float rate) {
    engine::GLProgramState* state = programState();
    if (!state) return;
    state->setUniformInt("v_solid_brush", solid ? 1 : 0);
    state->setUniformFloat("v_solid_rate", rate);
}

void Scribble::setBrushAlphaTestValue(float value) {
    ENGINE_ASSERT(value >= 0 && value <= 1, kAlphaRangeMessage);
    if (engine::GLProgramState* state = programState()) state->setUniformFloat("f_alpha_value_brush", value);
}

void Scribble::setTargetAlphaTestValue(float value) {
    ENGINE_ASSERT(value >= 0 && value <= 1, kAlphaRangeMessage);
    if (engine::GLProgramState* state = programState()) state->setUniformFloat("f_alpha_value_target", value);
}

void Scribble::setAntiAliasingBrush(bool antiAliasing) {
    antiAliasingBrush_ = antiAliasing;
    if (engine::GLProgramState* state = programState()) state->setUniformInt("anti_aliasing_brush", antiAliasing);
}

// Takes the target's position as its centre and flips y, since canvas y grows upwards and the
// corner is counted from the top. With a 200 x 100 target at (100, 50), a 20 x 20 brush and q at
// (100, 50), the corner is (90, 40). The sizes are unscaled content sizes. getTarget() is virtual,
// so a subclass can place dabs by another sprite.
bool Scribble::dabCorner(engine::Vec2 q, engine::Vec2& corner) const {
    engine::Sprite* reference = getTarget();
    if (!reference || !brush_) return false;
    engine::Vec2 r = reference->getPosition();
    engine::Size target = reference->getContentSize();
    engine::Size brush = brush_->getContentSize();
    corner.x = (q.x - r.x) + target.width / 2 - brush.width / 2;
    corner.y = target.height - ((q.y - r.y) + target.height / 2 + brush.height / 2);
    return true;
}

void Scribble::setPaintPosition(engine::Sprite*, engine::Sprite*, engine::Vec2 p) {
    engine::Vec2 corner;
    engine::GLProgramState* state = programState();
    if (state && dabCorner(p, corner)) state->setUniformVec2("v_texCoord_target", corner);
}

void Scribble::paint(engine::Sprite* unused, engine::RenderTexture* canvas, engine::Vec2 p) {
    paint(unused, canvas, std::vector<engine::Vec2>{p});
}

float Scribble::segmentStep() const {
    if (!brush_) return 1;
    // A brush 30 wide at scale 1 gives 7.5, cut to 7; one 3 wide gives 0, raised to 1 so that the
    // step stays positive.
    double step = std::trunc(static_cast<double>(brush_->getContentSize().width) / 4 * brush_->getScaleX());
    return step < 1 ? 1.0f : static_cast<float>(step);
}

void Scribble::paint(engine::Sprite* unused, engine::RenderTexture* canvas, engine::Vec2 from, engine::Vec2 to) {
    paint(unused, canvas, ScribbleUtil::getInstance()->interpolate(from, to, segmentStep()));
}

void Scribble::paint(engine::Sprite*, engine::RenderTexture* canvas, const std::vector<engine::Vec2>& points) {
    if (!canvas || !brush_) return;
    engine::Sprite* display = canvas->getSprite();
    const engine::Size& size = display->getContentSize();
    std::vector<shaders::Dab> dabs;
    dabs.reserve(points.size());
    for (engine::Vec2 point : points) {
        engine::Vec2 q = display->convertToNodeSpace(point);
        // Only the centre of a dab is tested, and the canvas edges count as inside. A point just
        // outside is dropped even where its dab would overlap the canvas.
        if (q.x < 0 || q.y < 0 || q.x > size.width || q.y > size.height) continue;
        shaders::Dab dab{q, {}};
        if (dabCorner(q, dab.targetCorner)) dabs.push_back(dab);
    }
    if (dabs.empty()) return;
    // Leaves the sampling uniform and the brush sprite at the last dab that was kept; when none
    // was kept, both stay as they were.
    setPaintPosition(nullptr, nullptr, dabs.back().position);
    brush_->setPosition(dabs.back().position);
    shaders::DabPass::paint(canvas, brush_.get(), dabs);
}

// Changes how the canvas texture is filtered; the brush's own flag in setAntiAliasingBrush is
// separate from this.
void Scribble::antiAliasing(engine::RenderTexture* canvas) {
    if (canvas && canvas->getTexture()) canvas->getTexture()->setAntiAliasTexParameters();
}

void Scribble::disAntiAliasing(engine::RenderTexture* canvas) {
    if (canvas && canvas->getTexture()) canvas->getTexture()->setAliasTexParameters();
}

}  // namespace scribble
