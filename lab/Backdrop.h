#pragma once

#include "engine/core/Color.h"

namespace engine {
class Node;
}

namespace lab {

// A soft vertical blend from one colour at the top to another at the bottom, filling the visible screen.
engine::Node* makeBackdrop(engine::Color3B top, engine::Color3B bottom);

}  // namespace lab
