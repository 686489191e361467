#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Scene;
}

namespace support {
class Player;
}

namespace lab {

// Screens are laid out on the game's design size; the frame decides how much of it shows.
inline constexpr engine::Size kDesignSize{640, 960};

// One thing done to a screen on the way to a state: a wait, a tap, a drag.
using Step = std::function<void(support::Player&)>;

// A state worth a picture, reached from the freshly built screen by its steps.
struct ScreenState {
    std::string name;
    std::vector<Step> steps;
};

// A screen the lab can show: how to build it, with whatever it needs set up first, and its notable states.
struct Screen {
    std::string name;
    std::function<engine::Scene*()> build;
    std::vector<ScreenState> states;
    // False for a part of a screen shown alone, such as a panel that leaves the back key to the screen it lies
    // over: with nothing under it, the monkey does not ask it to lead on.
    bool leadsOn = true;
};

}  // namespace lab
