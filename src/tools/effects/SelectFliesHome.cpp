/*
 * Sends the sprites home side by side once use ends. The select sprite's flight is built as a list
 * because its end depends on the row: it may hide, show the normal sprite, unlock the tool or do
 * several of these.
 */
#include "tools/effects/SelectFliesHome.h"

#include <functional>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolManager.h"
#include "tools/effects/ToolMotion.h"

namespace tools {

namespace {
constexpr float kNormalReturn = 0.5f, kNormalFadeIn = 0.9f;
}

void SelectFliesHome::execute(Tool* tool, bool) {
    // Returns before the lock is taken, so the active tool is not left locked.
    if (row_.skipActive && ToolManager::getInstance()->isActive(tool)) return;
    if (row_.lock) tool->setActionLock(true);
    tool->stopToolAction();
    tool->getUseSprite()->setVisible(false);

    // The turn and the move run one after the other: with the default times the sprite is home
    // after 0.3 + 0.5 = 0.8 s.
    std::vector<engine::FiniteTimeAction*> flight{engine::RotateTo::create(row_.turn, 0),
                                                  engine::MoveTo::create(row_.travel, tool->getOriginSelect())};
    std::function<void()> rest;
    if (row_.restInTray) {
        flight.push_back(engine::Hide::create());
        rest = [tool] { tool->getNormalSprite()->setVisible(true); };
    }
    // A locked tool gets the closing callback even when rest is empty, because the unlock depends
    // on it.
    if (row_.lock) {
        flight.push_back(ToolMotion::call(ToolMotion::unlocking(tool, rest)));
    } else if (rest) {
        flight.push_back(ToolMotion::call(ToolMotion::guarded(tool, rest)));
    }
    tool->getSelectSprite()->runAction(engine::Sequence::create(flight));
    tool->getUseSprite()->runAction(engine::MoveTo::create(row_.useTravel, tool->getOriginUse()));
    if (row_.normalReturns) {
        // Both run together, so the sprite is in place after 0.5 s and goes on fading in until 0.9
        // s.
        tool->getNormalSprite()->runAction(engine::Spawn::create(
            engine::MoveTo::create(kNormalReturn, tool->getOriginDefault()), engine::FadeIn::create(kNormalFadeIn)));
    }
}

}  // namespace tools
