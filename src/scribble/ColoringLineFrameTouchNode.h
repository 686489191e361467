#pragma once

#include <string>

#include "scribble/ColoringLineFrameNode.h"

namespace scribble {

// A line-drawing colouring node that colours the area a finger lands on, as ColoringTouchNode does.
class ColoringLineFrameTouchNode : public ColoringLineFrameNode {
public:
    static ColoringLineFrameTouchNode* create(const std::string& path);

    virtual bool getIgnoreOutOfLineframe() const { return ignoreOutOfLineframe_; }
    virtual void setIgnoreOutOfLineframe(bool ignore) { ignoreOutOfLineframe_ = ignore; }

protected:
    ColoringLineFrameTouchNode();
    ~ColoringLineFrameTouchNode() override;

private:
    bool ignoreOutOfLineframe_ = false;
};

}  // namespace scribble
