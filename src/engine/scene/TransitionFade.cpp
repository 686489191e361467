/*
 * Draws one scene a frame with a coloured layer over it, whose opacity climbs to full at half time
 * and falls again, so that the change of scene happens under cover.
 */
#include "engine/scene/TransitionFade.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/LayerColor.h"

namespace engine {

TransitionFade::TransitionFade() = default;
TransitionFade::~TransitionFade() = default;

TransitionFade* TransitionFade::create(float duration, Scene* incoming, const Color3B& color) {
    auto* transition = new TransitionFade();
    if (transition->initWithDuration(duration, incoming, color)) {
        transition->autorelease();
        return transition;
    }
    // Gives up the reference that came with `new`; on success autorelease() sees to it.
    transition->release();
    return nullptr;
}

bool TransitionFade::initWithDuration(float duration, Scene* incoming, const Color3B& color) {
    if (!TransitionScene::initWithDuration(duration, incoming)) return false;
    color_ = color;
    veil_ = LayerColor::create(Color4B{color, 0});
    return veil_ != nullptr;
}

void TransitionFade::drawScenes(Renderer& renderer, const AffineTransform& transform, uint32_t flags) {
    float progress = getProgress();
    bool firstHalf = progress < 0.5f;
    Scene* shown = firstHalf ? getOutScene() : getInScene();
    // Progress 0.25 and 0.75 both give 0.5, an opacity of 128; at 0.5 it is 1, or 255.
    float cover = firstHalf ? progress * 2 : (1 - progress) * 2;
    if (shown) shown->visit(renderer, transform, flags);
    veil_->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(cover, 0.0f, 1.0f) * 255)));
    veil_->visit(renderer, transform, flags);
}

}  // namespace engine
