/*
 * Builds the shared animations and places sprites in a tool's own coordinates. The action builders
 * only return an action and the caller runs it; follow is the exception and starts its motion on
 * the use sprite itself. Callbacks that touch a tool later go through unlocking or guarded, which
 * hold it weakly.
 */
#include "tools/effects/ToolMotion.h"

#include "engine/actions/Actions.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Touch.h"
#include "tools/core/Tool.h"

namespace tools {

using engine::Vec2;

std::optional<Vec2> ToolMotion::touchPoint(Tool* tool) {
    engine::Touch* touch = tool->getCurrentTouch();
    if (!touch) return std::nullopt;
    return tool->convertToNodeSpace(touch->getLocation());
}

void ToolMotion::placeAtFraction(Tool* tool, engine::Sprite* sprite, Vec2 fraction) {
    const engine::Size& box = tool->getContentSize();
    const engine::Size& own = sprite->getContentSize();
    Vec2 anchor = sprite->getAnchorPoint();
    // Works for any anchor. With a tool 200 wide, a sprite 50 wide and anchor 0.5, fraction 0
    // gives x = 25, so the left edges meet; fraction 1 gives 200 - 25 = 175, so the right edges
    // meet.
    sprite->setPosition(box.width * fraction.x + (anchor.x - fraction.x) * own.width,
                        box.height * fraction.y + (anchor.y - fraction.y) * own.height);
}

void ToolMotion::follow(Tool* tool, float duration, float angleWith, float angleWithout) {
    engine::Sprite* use = tool->getUseSprite();
    if (auto target = touchPoint(tool)) {
        use->runAction(engine::Spawn::create(engine::MoveTo::create(duration, *target),
                                             engine::RotateTo::create(duration, angleWith)));
    } else {
        use->runAction(engine::RotateTo::create(duration, angleWithout));
    }
}

engine::FiniteTimeAction* ToolMotion::jumpTo(Vec2 target, float height, int jumps) {
    return engine::JumpTo::create(kJumpTime, target, height, jumps);
}

engine::FiniteTimeAction* ToolMotion::hopInPlace(float height) {
    // A jump by nothing lands where it began; the two hops share the 0.5 s.
    return engine::JumpBy::create(kJumpTime, Vec2{0, 0}, height, kJumps);
}

engine::ActionInterval* ToolMotion::fadePulse() {
    // One round takes 2.2 s: a rest, a fade down to 25 of 255, a rest, and a fade back to opaque.
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(0.25f), engine::FadeTo::create(0.85f, 25),
                                 engine::DelayTime::create(0.25f), engine::FadeIn::create(0.85f)));
}

engine::ActionInterval* ToolMotion::scalePulse() {
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(1.5f, 1.0f), engine::ScaleTo::create(1.5f, 0.85f)));
}

engine::ActionInterval* ToolMotion::wobble(float angle, float quarter) {
    // The middle turn covers twice the angle in twice the time, so the speed stays even: a quarter
    // of 0.1 s gives a round of 0.4 s.
    return engine::RepeatForever::create(engine::Sequence::create(engine::RotateTo::create(quarter, angle),
                                                                  engine::RotateTo::create(2 * quarter, -angle),
                                                                  engine::RotateTo::create(quarter, 0)));
}

engine::FiniteTimeAction* ToolMotion::call(std::function<void()> steps) {
    return engine::CallFunc::create(std::move(steps));
}

engine::FiniteTimeAction* ToolMotion::unlock(Tool* tool) {
    return call(unlocking(tool));
}

std::function<void()> ToolMotion::unlocking(Tool* tool, std::function<void()> steps) {
    // The tool may go before the action ends, hence the weak pointer. The steps run first, while
    // the lock still holds, and empty steps just unlock.
    return [held = engine::WeakPtr<Tool>(tool), steps = std::move(steps)] {
        Tool* tool = held.get();
        if (!tool) return;
        if (steps) steps();
        tool->setActionLock(false);
    };
}

std::function<void()> ToolMotion::guarded(Tool* tool, std::function<void()> steps) {
    return [held = engine::WeakPtr<Tool>(tool), steps = std::move(steps)] {
        if (held.get() && steps) steps();
    };
}

}  // namespace tools
