#pragma once

#include "tools/core/Effect.h"

// The eye-mask tool's effects. Its two pieces lie on it as children "LeftEyeMask" and "RightEyeMask"; the
// tool's own name says which piece is in the hand.
namespace tools {

// Lays both pieces, copies of the select sprite's picture, the right one mirrored.
class DefaultEyeMask_1 : public Effect {
    TOOLS_RUNTIME(DefaultEyeMask_1)
    void execute(Tool* tool, bool resumed) override;

    static constexpr const char* kLeftPiece = "LeftEyeMask";
    static constexpr const char* kRightPiece = "RightEyeMask";
};

// Takes the piece of the half the finger is on into the hand.
class UsingEyeMask_1 : public Effect {
    TOOLS_RUNTIME(UsingEyeMask_1)
    void execute(Tool* tool, bool resumed) override;
};

// A piece let go away from the eyes drops, fades and is back on the tool.
class AfterEyeMask_1 : public Effect {
    TOOLS_RUNTIME(AfterEyeMask_1)
    void execute(Tool* tool, bool resumed) override;
};

}  // namespace tools
