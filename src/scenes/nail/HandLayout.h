#pragma once

#include <string>

namespace scenes {

// The nail branch's screens share one layout, "ui/hand.csb", and its four corner buttons.
namespace hand_layout {
constexpr const char* kNextButton = "Button_6";
constexpr const char* kMapButton = "Button_5";
constexpr const char* kMoreGamesButton = "Button_4";
constexpr const char* kHomeButton = "Button_3";

// The map, more-games and home buttons, each with the click sound the screen gives them (none for more games);
// false for any other name.
bool leaveBy(const std::string& name, const char* clickSound);
}  // namespace hand_layout

}  // namespace scenes
