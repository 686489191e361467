#pragma once

#include "engine/core/Color.h"
#include "scribble/Scribble.h"

namespace scribble {

// A brush that paints only where a shape image is opaque, either a target image or one fixed colour. Dabs are
// placed by the shape sprite, and the target image is laid with its top-left corner on the shape's.
class ScribbleShape : public Scribble {
public:
    explicit ScribbleShape(engine::Sprite* brush);
    ~ScribbleShape() override;

    void setBrushShader() override;
    // Also switches the brush from the fixed colour back to the target image.
    void setTarget(engine::Sprite* target) override;
    void setTarget(const engine::Color4F& colour);
    engine::Sprite* getTarget() const override { return shape_.get(); }
    // A sprite showing the shape's texture already keeps the old one, position and all.
    void setShape(engine::Sprite* shape);
    void setShapeTexture(engine::Sprite* shape);
    engine::Sprite* getShape() const { return shape_.get(); }

private:
    engine::Ptr<engine::Sprite> shape_;
};

}  // namespace scribble
