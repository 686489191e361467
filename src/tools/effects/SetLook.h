#pragma once

#include "tools/core/Effect.h"
#include "tools/effects/ToolLook.h"

namespace tools {

// Stops the tool's animations and sets a look at once, optionally with the tray's inviting pulse; a sticky
// tool in the hand can be left alone.
class SetLook : public Effect {
public:
    struct Row {
        bool skipActive = false;
        ToolLook look;
        bool pulse = false;
    };

    explicit SetLook(Row row) : row_(row) {}
    void execute(Tool* tool, bool resumed) override;

private:
    Row row_;
};

}  // namespace tools
