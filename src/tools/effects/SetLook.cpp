/*
 * Stops the tool's actions and sets the row's look, unless the row spares the active tool. The
 * pulse starts last, so the stop can't end it.
 */
#include "tools/effects/SetLook.h"

#include "engine/actions/ActionInterval.h"
#include "engine/graphics/Sprite.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolManager.h"
#include "tools/effects/ToolMotion.h"

namespace tools {

void SetLook::execute(Tool* tool, bool) {
    if (row_.skipActive && ToolManager::getInstance()->isActive(tool)) return;
    tool->stopToolAction();
    row_.look.applyTo(tool);
    if (row_.pulse) tool->getNormalSprite()->runAction(ToolMotion::fadePulse());
}

}  // namespace tools
