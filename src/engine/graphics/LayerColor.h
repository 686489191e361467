/*
 * Declares a Layer that paints its content size in one colour, keeping only the blend mode and a
 * scratch quad of its own.
 */
#pragma once

#include "engine/graphics/BlendFunc.h"
#include "engine/graphics/Vertex2D.h"
#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour: overlays, locks and touch areas. Drawn premultiplied.
class LayerColor : public Layer {
public:
    ENGINE_CREATE_FUNC(LayerColor)
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    LayerColor() = default;

private:
    // Must suit premultiplied colours, since draw multiplies by opacity whatever blend is set.
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    // Refilled by each draw that gets as far as adding a quad, so nothing in it carries over.
    Quad2D quad_;
};

}  // namespace engine
