#pragma once

#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

// Numbers as the game's data files write them. Neither fails: what cannot be read gives 0.

// Leading blanks, a sign, then digits up to the first other character: "12 apples" is 12, "" and "none" are 0.
// Beyond the range of int it stops at the nearest end.
int intFromString(std::string_view text);

// "{x,y}", blanks allowed around the numbers: "{0.5, 1}" is (0.5, 1). Anything else is (0, 0).
Vec2 pointFromString(std::string_view text);

}  // namespace engine
