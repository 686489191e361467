#pragma once

#include <functional>
#include <memory>

#include "Screen.h"
#include "support/Player.h"

namespace lab {

// Builds the screen in a fresh engine on the virtual clock, from the same random seed every time and laid out
// as the game lays itself out, then plays the state's steps while `failed` says no. The player is handed back
// as the last step left it; null when the engine could not start. A screen that builds nothing fails the test.
std::unique_ptr<support::Player> playState(const Screen& screen, const ScreenState& state,
                                           support::Player::Options options, const std::function<bool()>& failed);

}  // namespace lab
