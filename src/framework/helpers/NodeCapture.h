#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class RenderTexture;
class Sprite;
}  // namespace engine

namespace framework {

// Draws nodes into a canvas of their own and leaves them as they were: the photo, the e-mail picture and the
// captures of the utility singletons all go through here.
class NodeCapture {
public:
    // Whether the canvas starts transparent with a depth and stencil buffer (clipped nodes draw right into it),
    // or plain and not cleared.
    enum class Canvas { Plain, ClearedDeep };

    // The scale at which the visible area fills `size`: the larger of the two ratios.
    static float fillScale(const engine::Size& size);
    // Each node drawn in list order, at `scale`, centred on a new canvas of `size`; every node's scale, position,
    // anchor point and ignore-anchor flag are put back. Autoreleased; null when no canvas could be made.
    static engine::RenderTexture* centred(const std::vector<engine::Node*>& nodes, const engine::Size& size,
                                          float scale, Canvas canvas);
    // Draws the nodes shifted by -offset, as the canvas sees the middle of the screen, and puts them back.
    static void drawShifted(engine::RenderTexture* canvas, const std::vector<engine::Node*>& nodes,
                            const engine::Vec2& offset);
    // The sprite set at the origin, anchored there and scaled, drawn into a canvas of its scaled size with smooth
    // sampling. The sprite keeps all three. Autoreleased; null for no sprite or no canvas.
    static engine::RenderTexture* scaled(engine::Sprite* sprite, float scale);
};

}  // namespace framework
