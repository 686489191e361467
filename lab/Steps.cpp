/*
 * Wraps player calls as steps that do nothing until a player is passed in. Each captures its
 * arguments by value, so a step may outlive whatever it was made from.
 */
#include "Steps.h"

#include "support/Player.h"

namespace lab::steps {

Step wait(float seconds) {
    return [seconds](support::Player& player) { player.wait(seconds); };
}

Step tap(const std::string& nodeName) {
    return [nodeName](support::Player& player) { player.tap(nodeName); };
}

Step tap(engine::Vec2 point) {
    return [point](support::Player& player) { player.tap(point); };
}

Step drag(engine::Vec2 from, engine::Vec2 to, float seconds) {
    return [=](support::Player& player) { player.drag(from, to, seconds); };
}

Step pressBack() {
    return [](support::Player& player) { player.pressBack(); };
}

}  // namespace lab::steps
