#pragma once

#include <string>

#include "engine/core/Color.h"
#include "scribble/ScribbleNode.h"

namespace scribble {

class ScribbleShape;

// A canvas whose dabs land only where a shape image is opaque (a fingernail, say), painting either a target
// image laid from the shape's top-left corner or one fixed colour.
class ScribbleShapeNode : public ScribbleNode {
public:
    static ScribbleShapeNode* create(const engine::Size& size);
    bool init(const engine::Size& size) override;

    ScribbleShape* getShapeScribble() const;
    // The picture placed at `position` (canvas coordinates) becomes the shape; false, with the shape as it
    // was, when it does not load.
    bool setShape(const std::string& path, engine::Vec2 position);
    // Centred on the canvas.
    bool setShape(const std::string& path);
    bool useTargetColor(const engine::Color4F& colour);

protected:
    ScribbleShapeNode();
};

}  // namespace scribble
