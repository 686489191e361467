#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ptr.h"
#include "scribble/ScribbleNode.h"

namespace engine {
class Image;
}

namespace scribble {

class ScribblePattern;

// A canvas whose brush paints only on the pixels of one colour of a pattern image, with a readable copy of
// that image.
class ScribblePatternNode : public ScribbleNode {
public:
    static ScribblePatternNode* create(const engine::Size& size);
    bool init(const engine::Size& size) override;

    // The picture placed at `position` (canvas coordinates) becomes the brush pattern, sampled without blending,
    // and its copy is read again; false, with pattern and copy as they were, when it does not load.
    bool setPattern(const std::string& path, engine::Vec2 position);
    // Centred on the canvas.
    bool setPattern(const std::string& path);
    void setTolerance(int tolerance);
    using ScribbleNode::useTarget;
    // Paints one fixed colour instead of a target image.
    bool useTarget(const engine::Color4F& colour);
    bool setPatternColor(const engine::Color4F& colour);

    ScribblePattern* getPatternScribble() const;
    engine::Image* getPatternImage() const { return patternImage_.get(); }

protected:
    ScribblePatternNode();
    ~ScribblePatternNode() override;

private:
    engine::Ptr<engine::Image> patternImage_;
};

}  // namespace scribble
