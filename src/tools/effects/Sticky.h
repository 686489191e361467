#pragma once

#include "tools/core/Effect.h"

namespace tools {

// A tool that stays in the hand after the finger lifts: the first use makes it the manager's active tool, a
// fresh touch on it again puts it away, and a gesture that merely resumes it changes nothing.
class Sticky : public Effect {
public:
    void execute(Tool* tool, bool resumed) override;

protected:
    // How the tool is taken up, after its actions were stopped and it became the active tool.
    virtual void takeUp(Tool* tool) = 0;
};

}  // namespace tools
