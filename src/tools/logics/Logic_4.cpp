/*
 * Pops adopted results under running water, at a fixed pace while the finger is down. The touch
 * methods only move the water's point and start or stop the timer; each tick passes results_ to
 * rinse_.
 */
#include "tools/logics/Logic_4.h"

#include "engine/scene/Node.h"

namespace tools {

namespace {
constexpr const char* kRinseTimer = "checkBubbles";
constexpr float kRinseEvery = 0.3f, kQuickRinseEvery = 0.1f, kClearFade = 0.3f;
}  // namespace

void Logic_4::touchDown(const engine::Vec2& point) {
    OperateLogic::touchDown(point);
    startRinse(point, kRinseEvery);
}

void Logic_4::startRinse(const engine::Vec2& point, float every) {
    rinse_.point = point;
    scheduleTimer([this](float dt) { checkBubbles(dt); }, every, kRinseTimer);
}

void Logic_4::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    rinse_.point = current;
}

void Logic_4::touchEnd(const engine::Vec2& point) {
    OperateLogic::touchEnd(point);
    // Must use the key given in startRinse, or the checks would go on after the finger lifts.
    unscheduleTimer(kRinseTimer);
}

void Logic_4::clearResults() {
    Rinse::fadeAll(results_, kClearFade);
}

void Logic_4::checkBubbles(float) {
    rinse_.check(results_);
}

void MyLogic_e4::touchDown(const engine::Vec2& point) {
    // Calls the base directly: Logic_4::touchDown would also start the timer under the same key at
    // the slower pace.
    OperateLogic::touchDown(point);
    startRinse(point, kQuickRinseEvery);
}

TOOLS_REGISTER(Logic_4)
TOOLS_REGISTER(MyLogic_e4)

}  // namespace tools
