#include "framework/hand/TipHand.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/animation/ArmatureAnimation.h"
#include "engine/animation/ArmatureDataManager.h"

namespace framework {

TipHand::TipHand() {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kDataFile);
}

TipHand::~TipHand() {
    engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(kDataFile);
}

TipHand* TipHand::create(const std::string& name) {
    auto* hand = new TipHand();
    if (hand->init(name)) {
        hand->autorelease();
        return hand;
    }
    hand->release();
    return nullptr;
}

bool TipHand::init(const std::string& name) {
    return initWithName(name);
}

void TipHand::doTouchAnimation() {
    if (!isVisible()) setVisible(true);
    getAnimation()->play(kTapMovement);
}

// A hand already showing starts the new loop from where it stands.
void TipHand::doMoveAnimation(const engine::Vec2& from, const engine::Vec2& to, bool jumpBack) {
    if (!isVisible()) {
        setVisible(true);
        setPosition(from);
    }
    getAnimation()->stop();
    stopActionByTag(moveActionTag_);
    engine::FiniteTimeAction* back = jumpBack ? static_cast<engine::FiniteTimeAction*>(engine::Place::create(from))
                                              : engine::MoveTo::create(kMoveSeconds, from);
    auto* loop =
        engine::RepeatForever::create(engine::Sequence::create(engine::MoveTo::create(kMoveSeconds, to), back));
    loop->setTag(moveActionTag_);
    runAction(loop);
}

}  // namespace framework
