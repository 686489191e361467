#pragma once

#include "engine/core/Ref.h"

namespace engine {

// A shader program together with uniform values of its own.
class GLProgramState : public Ref {
protected:
    GLProgramState() = default;
};

}  // namespace engine
