#pragma once

namespace lab {

// Finds the game's files the way the game does once it has launched: layouts named without a folder ("popup.csb")
// and sounds named below "sound" are looked up in the game's own folders of the pack. The game's screens need it
// before they are built.
void findFilesLikeTheGame();

}  // namespace lab
