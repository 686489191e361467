#pragma once

#include <string>

#include "engine/core/Ptr.h"
#include "scribble/ScribbleLineFrameNode.h"

namespace scribble {

class ColoringLineFrameNode;

// A line-frame canvas with a colouring node drawing into the same canvas, set for flat red fills of the areas
// of its labelled drawing; brush paint and fills land in the canvas in the order they are made.
class FillNode : public ScribbleLineFrameNode {
public:
    static constexpr engine::Color4B kFillColour{255, 0, 0, 255};

    static FillNode* create(const engine::Size& size);
    bool init(const engine::Size& size) override;

    using ScribbleLineFrameNode::setPattern;
    bool setPattern(const std::string& path, bool async, int tolerance) override;
    void loadEnded(Pattern* pattern) override;
    virtual ColoringLineFrameNode* getColoringNode() const { return coloringNode_.get(); }

protected:
    FillNode();
    ~FillNode() override;

private:
    engine::Ptr<ColoringLineFrameNode> coloringNode_;
};

}  // namespace scribble
