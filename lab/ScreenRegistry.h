#pragma once

#include <string>
#include <vector>

#include "Screen.h"

namespace lab {

// Every screen the lab knows, by name. A screen registers itself from its own file, at start-up:
//
//     const bool registered = ScreenRegistry::add({"home", buildHome, {{"start", {}}, {"play", {tap("play")}}}});
class ScreenRegistry {
public:
    // False, with a line on standard error, when the name is taken or the screen has no state.
    static bool add(Screen screen);
    static const Screen* find(const std::string& name);
    // Sorted by name.
    static std::vector<const Screen*> all();
};

}  // namespace lab
