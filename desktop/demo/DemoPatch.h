#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace desktop {

// A plain square of colour, centred on its position.
class DemoPatch : public engine::Node {
public:
    static DemoPatch* create(float side, engine::Color4B color);
    void draw(engine::Renderer& renderer, const engine::AffineTransform& transform, uint32_t flags) override;

private:
    engine::Color4B color_;
};

}  // namespace desktop
