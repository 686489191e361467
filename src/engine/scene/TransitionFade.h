#pragma once

#include "engine/core/Color.h"
#include "engine/scene/TransitionScene.h"

namespace engine {

class LayerColor;

// Fades through a colour: over the first half the outgoing scene disappears under it, over the second half
// the incoming scene comes out of it.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* incoming, const Color3B& color = Color3B::BLACK);
    bool initWithDuration(float duration, Scene* incoming, const Color3B& color);

    const Color3B& getColor() const { return color_; }

protected:
    TransitionFade();
    ~TransitionFade() override;
    void drawScenes(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

private:
    Color3B color_ = Color3B::BLACK;
    Ptr<LayerColor> veil_;
};

}  // namespace engine
