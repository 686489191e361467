/*
 * Keeps the screens in one name-keyed table that add() fills and find() and all() read.
 */
#include "ScreenRegistry.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace lab {

namespace {
// Built on first use, so that registrations in other files may run in any order.
std::map<std::string, Screen>& screens() {
    static std::map<std::string, Screen> table;
    return table;
}
}  // namespace

bool ScreenRegistry::add(Screen screen) {
    // A screen without a build function is refused too, so callers can call build unchecked.
    if (screen.name.empty() || !screen.build || screen.states.empty() || screens().count(screen.name)) {
        std::fprintf(stderr, "makeover-lab: screen '%s' is unnamed, taken, or has no state\n", screen.name.c_str());
        return false;
    }
    // Copied, not moved, so that the stored screen keeps its own name beside the key.
    std::string name = screen.name;
    screens().emplace(std::move(name), std::move(screen));
    return true;
}

// The pointer stays good through later add() calls: map entries don't move, and nothing here
// erases them.
const Screen* ScreenRegistry::find(const std::string& name) {
    auto it = screens().find(name);
    return it == screens().end() ? nullptr : &it->second;
}

std::vector<const Screen*> ScreenRegistry::all() {
    std::vector<const Screen*> list;
    for (const auto& [name, screen] : screens()) list.push_back(&screen);
    return list;
}

}  // namespace lab
