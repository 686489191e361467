/*
 * Fills a layer's content rectangle with one colour, drawn as a single quad. The init methods put
 * colour, opacity and size into the inherited state, and draw reads them afresh each time, so
 * later changes to them need no rebuilding here.
 */
#include "engine/graphics/LayerColor.h"

#include "engine/graphics/GLProgram.h"
#include "engine/graphics/GLProgramState.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
    LayerColor* layer = create();
    return layer && layer->initWithColor(color) ? layer : nullptr;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    LayerColor* layer = create();
    return layer && layer->initWithColor(color, width, height) ? layer : nullptr;
}

bool LayerColor::init() {
    return initWithColor({0, 0, 0, 0});
}

// The window size is read once, at this call.
bool LayerColor::initWithColor(const Color4B& color) {
    Size size = Director::getInstance()->getWinSize();
    return initWithColor(color, size.width, size.height);
}

// The colour's alpha becomes the layer's opacity: {255, 0, 0, 128} is stored as red with opacity
// 128.
bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) {
    const Size& size = getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    if (renderer.isCulled(transform.apply(Rect{Vec2{}, size}))) return;
    const Color3B& color = getDisplayedColor();
    uint8_t opacity = getDisplayedOpacity();
    // Fully clear (a layer there only to take touches) it adds nothing to any pixel, at a full screen's cost.
    bool keepsWhatIsUnder = blend_.dst == BlendFunc::kOne || blend_.dst == BlendFunc::kOneMinusSrcAlpha ||
                            blend_.dst == BlendFunc::kOneMinusSrcColor;
    // At opacity 0 the premultiplied source is all zeros, so these three factors leave the
    // destination times one. Another factor, such as zero, would change what lies under, and that
    // quad must still be drawn.
    if (opacity == 0 && keepsWhatIsUnder) return;
    // Premultiplies in int, dropping the fraction: 200 at opacity 128 becomes 100.
    Color4B c{static_cast<uint8_t>(color.r * opacity / 255), static_cast<uint8_t>(color.g * opacity / 255),
              static_cast<uint8_t>(color.b * opacity / 255), opacity};
    quad_.topLeft = {{0, size.height}, c, {}};
    quad_.bottomLeft = {{0, 0}, c, {}};
    quad_.topRight = {{size.width, size.height}, c, {}};
    quad_.bottomRight = {{size.width, 0}, c, {}};
    // A program state set on the layer wins over the plain position-and-colour shader.
    GLProgramState* state = getGLProgramState();
    if (!state) state = GLProgramState::getOrCreateWithGLProgramName(GLProgram::kShaderPositionColor);
    renderer.addQuad(0, state, blend_, quad_, transform, getGlobalZOrder());
}

}  // namespace engine
