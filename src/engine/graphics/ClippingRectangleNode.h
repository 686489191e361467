#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Shows its children only inside a rectangle of its own space. Clips nest (the inner one is cut by the outer),
// hold under window scaling and work inside render textures. A rotated node clips to the rectangle's bounds.
class ClippingRectangleNode : public Node {
public:
    ENGINE_CREATE_FUNC(ClippingRectangleNode)
    static ClippingRectangleNode* create(const Rect& clippingRegion);

    void setClippingRegion(const Rect& region) { region_ = region; }
    const Rect& getClippingRegion() const { return region_; }
    void setClippingEnabled(bool enabled) { enabled_ = enabled; }
    bool isClippingEnabled() const { return enabled_; }

    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

protected:
    ClippingRectangleNode() = default;

private:
    Rect region_;
    bool enabled_ = true;
};

}  // namespace engine
