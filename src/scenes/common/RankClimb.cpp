/*
 * Two plates move at once, and the list learns of it only at the end: the rising plate's pulse,
 * twice half a second, fills the one second of both slides. The falling plate's sequence then
 * swaps the two entries and calls back.
 */
#include "scenes/common/RankClimb.h"

#include <utility>

#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"

namespace scenes {

bool RankClimb::climbOnePlace(engine::Node* owner, Plates& plates, int climber, std::function<void()> swapped) {
    if (climber < 1 || climber >= static_cast<int>(plates.size())) return false;
    engine::Sprite* rising = plates[climber].get();
    engine::Sprite* falling = plates[climber - 1].get();
    if (!rising || !falling) return false;
    // Both places are read before either plate starts to move; each is the other's target.
    engine::Vec2 above = falling->getPosition();
    engine::Vec2 below = rising->getPosition();
    rising->runAction(engine::Spawn::create(pulse(kPlatePulseHalf), engine::MoveTo::create(kMoveSeconds, above)));
    engine::WeakPtr<engine::Node> alive(owner);
    falling->runAction(
        engine::Sequence::create(engine::MoveTo::create(kMoveSeconds, below),
                                 engine::CallFunc::create([alive, &plates, climber, swapped = std::move(swapped)] {
                                     // The owner is checked before `plates` is touched, since the
                                     // list is its own and captured by reference. The size is
                                     // tested again because the list may have shrunk during the
                                     // slide.
                                     if (!alive) return;
                                     if (climber < static_cast<int>(plates.size()))
                                         std::swap(plates[climber], plates[climber - 1]);
                                     if (swapped) swapped();
                                 })));
    return true;
}

engine::FiniteTimeAction* RankClimb::pulse(float halfSeconds) {
    return engine::Sequence::create(engine::ScaleTo::create(halfSeconds, kPulseScale),
                                    engine::ScaleTo::create(halfSeconds, 1.0f));
}

}  // namespace scenes
