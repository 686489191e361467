#pragma once

#include <string>

#include "scribble/ColoringNode.h"

namespace scribble {

// A colouring node that colours the area a finger lands on, and claims the touch only when it coloured one.
class ColoringTouchNode : public ColoringNode {
public:
    static ColoringTouchNode* create(const std::string& templatePath, const std::string& lineFramePath);

    virtual bool getIgnoreOutOfLineframe() const { return ignoreOutOfLineframe_; }
    // On: a tap on the background goes on to others.
    virtual void setIgnoreOutOfLineframe(bool ignore) { ignoreOutOfLineframe_ = ignore; }

protected:
    ColoringTouchNode();
    ~ColoringTouchNode() override;

private:
    bool ignoreOutOfLineframe_ = false;
};

}  // namespace scribble
