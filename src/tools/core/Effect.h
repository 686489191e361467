#pragma once

#include "engine/core/Ref.h"
#include "tools/core/CreateDynamic.h"

namespace tools {

class Tool;

// A phase effect: animates a tool when its gesture enters a phase (default, before, using, after, click).
// One object serves one execution and keeps nothing; what outlives execute() lives in the actions it starts on the
// tool's sprites and in the tool's action lock.
class Effect : public engine::Ref {
    TOOLS_RUNTIME(Effect)

    virtual bool init() { return true; }
    // resumed: this gesture continues the tool that was left active.
    virtual void execute(Tool* tool, bool resumed);

protected:
    Effect() = default;
};

}  // namespace tools
