#pragma once

#include <string>

namespace engine {
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

namespace scenes {

// What the show puts on its stage: pictures and buttons that are there even when the pack lacks their picture,
// so that the show's road never waits on something absent.
namespace VotingStage {

// The kit's pictures stand in for a missing button picture: the child must always have something to press.
constexpr const char* kSpareGoOn = "ui/kit/btn_next.png";
constexpr const char* kSpareClose = "ui/kit/btn_close.png";

// The picture, or an empty sprite (and a warning) when the pack lacks it.
engine::Sprite* picture(const std::string& path);
// A button on the picture, or on the spare when the picture is missing.
engine::ui::Button* button(const std::string& picture, const std::string& spare);
// Grows the button to full size in that time, then lets it take touches.
void popIn(engine::ui::Button* button, float seconds);

}  // namespace VotingStage

}  // namespace scenes
