/*
 * Turns design-area rectangles into coloured layers on a scene; a frame is four thin filled boxes.
 */
#include "Outlines.h"

#include "engine/graphics/LayerColor.h"
#include "engine/scene/Scene.h"
#include "framework/helpers/CMVisibleRect.h"

namespace lab {

namespace {
constexpr float kLine = 2;
}

// Only the origin is mapped; the size passes through unscaled.
engine::Rect onDesign(engine::Rect box) {
    return {framework::CMVisibleRect::getPosition(box.origin.x, box.origin.y), box.size};
}

void addBox(engine::Scene* scene, engine::Rect box, engine::Color4B colour) {
    engine::LayerColor* layer = engine::LayerColor::create(colour, box.size.width, box.size.height);
    layer->setPosition(box.origin);
    scene->addChild(layer);
}

// The top and right bars start kLine short of the far edge, so the outline stays inside: for
// origin 10, 20 and size 100 x 50 they start at y 68 and x 108. Neighbouring bars overlap at the
// corners.
void addFrame(engine::Scene* scene, engine::Rect box, engine::Color4B colour) {
    float left = box.origin.x, bottom = box.origin.y, width = box.size.width, height = box.size.height;
    addBox(scene, {left, bottom, width, kLine}, colour);
    addBox(scene, {left, bottom + height - kLine, width, kLine}, colour);
    addBox(scene, {left, bottom, kLine, height}, colour);
    addBox(scene, {left + width - kLine, bottom, kLine, height}, colour);
}

}  // namespace lab
