#pragma once

#include "engine/core/Color.h"
#include "scribble/Scribble.h"

namespace scribble {

// A brush that paints only on the pixels of a pattern image that have one chosen colour. With a labelled line
// drawing as pattern, a stroke stays inside the area it started in. Dabs are placed by the pattern sprite, and
// the target image is laid with its top-left corner on the pattern's.
class ScribblePattern : public Scribble {
public:
    explicit ScribblePattern(engine::Sprite* brush);
    ~ScribblePattern() override;

    void setBrushShader() override;
    // Also switches the brush from the fixed colour back to the target image.
    void setTarget(engine::Sprite* target) override;
    void setTarget(const engine::Color4F& colour);
    engine::Sprite* getTarget() const override { return pattern_.get(); }
    // A sprite showing the pattern's texture already keeps the old one, position and all.
    void setPattern(engine::Sprite* pattern);
    void setPatternTexture(engine::Sprite* pattern);
    engine::Sprite* getPattern() const { return pattern_.get(); }
    // How far, in 8-bit steps, a pattern pixel may stray from the pattern colour; at least one step.
    void setTolerance(int tolerance);
    void setPatternColor(const engine::Color4F& colour);

private:
    engine::Ptr<engine::Sprite> pattern_;
};

}  // namespace scribble
