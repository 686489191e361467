#pragma once

namespace lab {

// Sets the engine up the way the game's launch does before its first scene: layouts named without a folder
// ("popup.csb") and sounds named below "sound" are found in the game's folders of the pack, and the screens that
// lead elsewhere find their way; the state the scenes share starts afresh. A game screen needs it before it is
// built.
void prepareLikeTheGame();

}  // namespace lab
