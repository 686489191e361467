#pragma once

#include <optional>

#include "tools/core/Effect.h"
#include "tools/effects/ToolLook.h"

namespace tools {

// A tap: the tool is locked, its normal sprite made opaque, and one or two of its sprites jump onto a saved
// origin; the last jump to land unlocks the tool. A row that needs the use sprite in view starts no jump
// without it, and then leaves the tool unlocked: a tool locked for good could never be touched again.
class Jump : public Effect {
public:
    struct Leap {
        Part who = Part::Use;
        Part onto = Part::Use;
        float height = 30;
        ToolLook landing;
    };

    struct Row {
        bool needsUseInView = false;
        ToolLook look;
        Leap first;
        std::optional<Leap> second;
    };

    explicit Jump(Row row) : row_(std::move(row)) {}
    void execute(Tool* tool, bool resumed) override;

private:
    static void leap(Tool* tool, const Leap& leap, bool unlocks);

    Row row_;
};

}  // namespace tools
