/*
 * Flips a bottle's cap off and back on with timed actions on the select sprite. UsingBottleLogic_1
 * starts the flight off under the tag kCapFlight, AfterBottleLogic_1 looks for that tag before it
 * sends the cap home, and ClickBottleLogic_1 plays both halves in one sequence. The two that bring
 * the cap back set the action lock first and end in capBackOn.
 */
#include "tools/effects/BottleEffects.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "tools/core/Tool.h"
#include "tools/effects/ToolMotion.h"

// A recipe or look names only the fields that differ from their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tools {

namespace {

using engine::Vec2;

// The cap turns about its hinge, low on its picture, and lands back on its centre.
constexpr Vec2 kHinge{0.5f, 0.736f}, kCentre{0.5f, 0.5f};
constexpr Vec2 kFlipOff{50, -40};
constexpr float kFlip = 0.5f, kFlipHeight = 100;
// Tags the cap's flight so that the way back can wait for it.
constexpr int kCapFlight = 1;

engine::FiniteTimeAction* flip(float turn, Vec2 offset) {
    return engine::Spawn::create(engine::RotateBy::create(kFlip, turn),
                                 engine::JumpBy::create(kFlip, offset, kFlipHeight, 1));
}

// Anchor and position are set together, because the position says where the anchor point lies:
// getOriginSelect is the cap's place at rest with the centre as anchor.
std::function<void()> capBackOn(Tool* tool) {
    return ToolMotion::unlocking(tool, [tool] {
        tool->getSelectSprite()->setAnchorPoint(kCentre);
        tool->getSelectSprite()->setPosition(tool->getOriginSelect());
    });
}

}  // namespace

void UsingBottleLogic_1::execute(Tool* tool, bool) {
    tool->stopToolAction();
    ToolLook{.normal = kHide, .use = kShowOpaque}.applyTo(tool);
    ToolMotion::follow(tool, 0.3f, -15, -15);
    engine::Sprite* cap = tool->getSelectSprite();
    cap->setAnchorPoint(kHinge);
    engine::Action* off = flip(360, kFlipOff);
    off->setTag(kCapFlight);
    cap->runAction(off);
}

void AfterBottleLogic_1::execute(Tool* tool, bool) {
    tool->setActionLock(true);
    engine::Sprite* use = tool->getUseSprite();
    // Actions left over from use would go on moving the sprite against the flight home.
    use->stopAllActions();
    use->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(0.3f, tool->getOriginUse()), engine::RotateTo::create(0.3f, 0)),
        ToolMotion::call(
            ToolMotion::guarded(tool, [tool] { ToolLook{.normal = kShow, .use = kHide}.applyTo(tool); }))));

    engine::Sprite* cap = tool->getSelectSprite();
    std::vector<engine::FiniteTimeAction*> back;
    // A full flip is waited, however little is left of the first: released after 0.1 s, 0.4 s of
    // flight remain, and the cap starts back at 0.6 s and lands at 1.1 s. Two flights at once
    // would both set its position.
    if (cap->getActionByTag(kCapFlight)) back.push_back(engine::DelayTime::create(kFlip));
    back.push_back(engine::Spawn::create(engine::RotateBy::create(kFlip, -360),
                                         engine::JumpTo::create(kFlip, tool->getOriginSelect(), kFlipHeight, 1)));
    back.push_back(ToolMotion::call(capBackOn(tool)));
    cap->runAction(engine::Sequence::create(back));
}

void ClickBottleLogic_1::execute(Tool* tool, bool) {
    tool->setActionLock(true);
    engine::Sprite* cap = tool->getSelectSprite();
    cap->setAnchorPoint(kHinge);
    // The halves cancel out: 360 - 360 degrees and (50, -40) + (-50, 40), in 1 s altogether.
    cap->runAction(
        engine::Sequence::create(flip(360, kFlipOff), flip(-360, -kFlipOff), ToolMotion::call(capBackOn(tool))));
}

TOOLS_REGISTER(DefaultBottleLogic_1)
TOOLS_REGISTER(DefaultBottleLogic_2)
TOOLS_REGISTER(UsingBottleLogic_1)
TOOLS_REGISTER(AfterBottleLogic_1)
TOOLS_REGISTER(ClickBottleLogic_1)

}  // namespace tools
