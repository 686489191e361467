/*
 * Toggles a sticky tool: an inactive one becomes active before takeUp runs, an active one leaves
 * unless merely resumed.
 */
#include "tools/effects/Sticky.h"

#include "tools/core/Tool.h"
#include "tools/core/ToolManager.h"

namespace tools {

void Sticky::execute(Tool* tool, bool resumed) {
    ToolManager* manager = ToolManager::getInstance();
    if (manager->isActive(tool)) {
        if (!resumed) manager->exitActive();
        return;
    }
    tool->stopToolAction();
    manager->enterActive(tool);
    takeUp(tool);
}

}  // namespace tools
