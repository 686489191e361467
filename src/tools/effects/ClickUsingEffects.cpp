/*
 * Holds the take-up moves of the two sticky effects and registers the click and using effects.
 * Using_3 sends the use sprite to the finger, while UsingShadow_10 puts it at the middle of the
 * window at once. Both show the select and use sprites, start their actions and return while these
 * still run.
 */
#include "tools/effects/ClickUsingEffects.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "tools/core/Tool.h"
#include "tools/effects/Press.h"
#include "tools/effects/ToolMotion.h"

// A recipe or look names only the fields that differ from their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tools {

void Using_3::takeUp(Tool* tool) {
    // With no touch point the use sprite is shown where it already is.
    if (auto target = ToolMotion::touchPoint(tool))
        tool->getUseSprite()->runAction(engine::MoveTo::create(0.3f, *target));
    ToolLook{kHide, kShow, kShow}.applyTo(tool);
    Press::liftAndWobble(tool);
}

void UsingShadow_10::takeUp(Tool* tool) {
    engine::Size window = engine::Director::getInstance()->getWinSize();
    // Sprite positions are in the tool's own space, so the window centre is converted first.
    tool->getUseSprite()->setPosition(tool->convertToNodeSpace({window.width / 2, window.height / 2}));
    ToolLook{.select = kShow, .use = kShow}.applyTo(tool);
    engine::Sprite* select = tool->getSelectSprite();
    select->runAction(engine::MoveTo::create(0.4f, tool->getOriginSelect() + engine::Vec2{0, 40}));
    select->runAction(ToolMotion::wobble(20, 0.5f));
    // The fade ends at 0.6 s, so the last 0.2 s of the sinking are not seen.
    tool->getNormalSprite()->runAction(engine::Spawn::create(
        engine::MoveTo::create(0.8f, tool->getOriginDefault() + engine::Vec2{0, -5}), engine::FadeOut::create(0.6f)));
}

TOOLS_REGISTER(Click_1)
TOOLS_REGISTER(Click_2)
TOOLS_REGISTER(Click_3)
TOOLS_REGISTER(Click_4)
TOOLS_REGISTER(Using_1)
TOOLS_REGISTER(Using_2)
TOOLS_REGISTER(Using_3)
TOOLS_REGISTER(Using_4)
TOOLS_REGISTER(Using_5)
TOOLS_REGISTER(Using_6)
TOOLS_REGISTER(UsingShadow_3)
TOOLS_REGISTER(UsingShadow_4)
TOOLS_REGISTER(UsingShadow_5)
TOOLS_REGISTER(UsingShadow_6)
TOOLS_REGISTER(UsingShadow_7)
TOOLS_REGISTER(UsingShadow_8)
TOOLS_REGISTER(UsingShadow_9)
TOOLS_REGISTER(UsingShadow_10)
TOOLS_REGISTER(UsingShadow_11)
TOOLS_REGISTER(ClickShadow_1)
TOOLS_REGISTER(ClickShadow_2)
TOOLS_REGISTER(ClickShadow_3)

}  // namespace tools
