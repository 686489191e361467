/*
 * Makes an autoreleased square node and draws it as a single quad of vertex colour, reading its
 * side back from the content size.
 */
#include "DemoPatch.h"

#include "engine/graphics/GLProgram.h"
#include "engine/graphics/GLProgramCache.h"
#include "engine/graphics/Renderer.h"

namespace desktop {

DemoPatch* DemoPatch::create(float side, engine::Color4B color) {
    auto* patch = new DemoPatch();
    patch->init();
    patch->color_ = color;
    patch->setContentSize({side, side});
    patch->setAnchorPoint({0.5f, 0.5f});
    patch->autorelease();
    return patch;
}

void DemoPatch::draw(engine::Renderer& renderer, const engine::AffineTransform& transform, uint32_t) {
    float side = getContentSize().width;
    // Corners run top left, bottom left, top right, bottom right, measured from the node's lower
    // left corner.
    engine::Quad2D quad{
        {{0, side}, color_, {}}, {{0, 0}, color_, {}}, {{side, side}, color_, {}}, {{side, 0}, color_, {}}};
    // This blend expects colours already multiplied by their alpha; at alpha 255 that changes
    // nothing.
    renderer.addQuad(0, renderer.getProgramCache()->getProgramState(engine::GLProgram::kShaderPositionColor),
                     engine::BlendFunc::ALPHA_PREMULTIPLIED, quad, transform, getGlobalZOrder());
}

}  // namespace desktop
