#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ptr.h"
#include "scribble/ScribblePatternNode.h"

namespace scribble {

// A pattern canvas over a ready-made area picture: its owner picks the area colour under a point, and a
// wireframe (line art) may show over the paint.
class ScribbleWireframeNode : public ScribblePatternNode {
public:
    static ScribbleWireframeNode* create(const engine::Size& size);

    void setWireframe(engine::Node* node, engine::Vec2 position);
    engine::Node* getWireframe() const { return wireframe_.get(); }
    // The pattern picture's pixel under the point, in the wireframe's space; transparent black without a
    // wireframe or a pattern.
    engine::Color4B getPatternColor(engine::Vec2 point) const;
    using ScribblePatternNode::setPatternColor;
    bool setPatternColor(engine::Vec2 point);

protected:
    ScribbleWireframeNode();
    ~ScribbleWireframeNode() override;

private:
    engine::Ptr<engine::Node> wireframe_;
};

}  // namespace scribble
