#pragma once

#include <string>

#include "Screen.h"
#include "support/Player.h"

namespace lab {

// How the lab plays a screen: the test player on that frame and pack, with the screen built on the design size
// as the game lays itself out (the whole design area shows, on any frame shape) after the game's random numbers
// are seeded. `built` says afterwards whether the screen could be built; when not, an empty scene runs.
support::Player::Options screenPlayerOptions(const Screen& screen, engine::Size frameSize, std::string contentFolder,
                                             unsigned seed, bool& built);

}  // namespace lab
