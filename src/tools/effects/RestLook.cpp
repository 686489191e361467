/*
 * Puts a tool at rest and saves the origins that jumps and flights home aim at. The static
 * placement functions move nothing when called: they return closures that execute runs later on
 * the tool it is given. The order use, select, normal lets a later placement build on an earlier
 * one, and the origins are saved after all of them.
 */
#include "tools/effects/RestLook.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "tools/core/Tool.h"
#include "tools/effects/ToolMotion.h"

namespace tools {

using engine::Vec2;

void RestLook::execute(Tool* tool, bool) {
    row_.look.applyTo(tool);
    for (const Placement& place : {row_.placeUse, row_.placeSelect, row_.placeNormal}) {
        // An empty std::function tests false and is skipped; calling it would throw.
        if (place) place(tool);
    }
    if (row_.normalAboveSelect) tool->getNormalSprite()->setLocalZOrder(tool->getSelectSprite()->getLocalZOrder() + 1);
    switch (row_.idle) {
        case Idle::None:
            break;
        case Idle::FadePulse:
            tool->getNormalSprite()->runAction(ToolMotion::fadePulse());
            break;
        case Idle::ScalePulse:
            tool->getNormalSprite()->runAction(ToolMotion::scalePulse());
            break;
        // Started only after saveOriginPos, because its hops read the saved origins.
        case Idle::WinkEvery7s:
            break;
    }
    tool->saveOriginPos();
    if (row_.idle == Idle::WinkEvery7s) wink(tool);
}

// Every seven seconds the tool and its cap hop back onto their places, to catch the eye.
void RestLook::wink(Tool* tool) {
    // Held weakly, since the repeating action must not keep the tool alive or touch it once it is
    // gone.
    auto hop = [held = engine::WeakPtr<Tool>(tool)] {
        Tool* tool = held.get();
        if (!tool) return;
        tool->getUseSprite()->runAction(ToolMotion::jumpTo(tool->getOriginUse(), 30));
        tool->getSelectSprite()->runAction(ToolMotion::jumpTo(tool->getOriginSelect(), -30));
    };
    // The delay comes first, so the first hop is due after 7 s. The loop runs on the use sprite
    // and moves the select sprite too, so stopping the use sprite's actions ends the wink for
    // both.
    tool->getUseSprite()->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(7), engine::CallFunc::create(hop))));
}

RestLook::Placement RestLook::atFraction(Part part, Vec2 fraction) {
    // Part and fraction are captured by value because the closure outlives this call.
    return [=](Tool* tool) { ToolMotion::placeAtFraction(tool, spriteOf(tool, part), fraction); };
}

RestLook::Placement RestLook::useOnRightEdge() {
    return [](Tool* tool) {
        engine::Sprite* use = tool->getUseSprite();
        // Height times anchor puts the sprite's bottom at y = 0: 80 high with an anchor of 0.5
        // gives y = 40.
        use->setPosition(tool->getContentSize().width, use->getContentSize().height * use->getAnchorPoint().y);
    };
}

RestLook::Placement RestLook::useRightOfTool(float gap) {
    return [=](Tool* tool) {
        engine::Sprite* use = tool->getUseSprite();
        const engine::Size& own = use->getContentSize();
        // Adding the width left of the anchor makes the gap count from the sprite's left edge, not
        // from its anchor.
        use->setPosition(tool->getContentSize().width + own.width * use->getAnchorPoint().x + gap,
                         own.height * use->getAnchorPoint().y);
    };
}

RestLook::Placement RestLook::useRightOfMiddle(float dx) {
    return [=](Tool* tool) {
        engine::Sprite* use = tool->getUseSprite();
        use->setPosition(tool->getContentSize().width / 2 + dx, use->getContentSize().height * use->getAnchorPoint().y);
    };
}

// Reads the select sprite's position as it is before placeSelect runs; a later move of that sprite
// is not followed.
RestLook::Placement RestLook::useOnSelect() {
    return [](Tool* tool) { tool->getUseSprite()->setPosition(tool->getSelectSprite()->getPosition()); };
}

RestLook::Placement RestLook::selectOnUse() {
    return [](Tool* tool) {
        engine::Sprite* use = tool->getUseSprite();
        // The anchor is needed as well as the position: with different anchors, the same position
        // would set the pictures apart.
        tool->getSelectSprite()->setAnchorPoint(use->getAnchorPoint());
        tool->getSelectSprite()->setPosition(use->getPosition());
    };
}

RestLook::Placement RestLook::normalOffUse(Vec2 offset) {
    return [=](Tool* tool) { tool->getNormalSprite()->setPosition(tool->getUseSprite()->getPosition() + offset); };
}

}  // namespace tools
