/*
 * Applies the pressed look and then whichever extras the row turns on. The extras start after the
 * stop, so it can't end them.
 */
#include "tools/effects/Press.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "tools/core/Tool.h"
#include "tools/effects/ToolMotion.h"

namespace tools {

void Press::execute(Tool* tool, bool resumed) {
    tool->stopToolAction();
    row_.look.applyTo(tool);
    // A negative value turns dimming off, so 0 remains a usable opacity. Coming after the look, it
    // overrides an opacity set there.
    if (row_.dimWhenFresh >= 0 && !resumed)
        tool->getNormalSprite()->setOpacity(static_cast<uint8_t>(row_.dimWhenFresh));
    if (row_.liftSelect) liftAndWobble(tool);
    if (row_.useToFinger) tool->moveUseToTouchPos(true);
    if (row_.hopUse) tool->getUseSprite()->runAction(ToolMotion::hopInPlace(30));
}

void Press::liftAndWobble(Tool* tool) {
    engine::Sprite* select = tool->getSelectSprite();
    // Held weakly because the lift takes half a second; if the sprite is gone by then, no wobble
    // starts.
    auto wobble = [held = engine::WeakPtr<engine::Sprite>(select)] {
        if (engine::Sprite* select = held.get()) select->runAction(ToolMotion::wobble(15, 1.0f));
    };
    select->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.5f, tool->getOriginSelect() + engine::Vec2{0, 20}), ToolMotion::call(wobble)));
}

}  // namespace tools
