/*
 * Starts one or two leaps side by side after locking the tool and applying the row's look. Each
 * leap applies its own landing look when it ends, and only the row's last leap carries the unlock.
 */
#include "tools/effects/Jump.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "tools/core/Tool.h"
#include "tools/effects/ToolMotion.h"

namespace tools {

void Jump::execute(Tool* tool, bool) {
    tool->stopToolAction();
    tool->getNormalSprite()->setOpacity(255);
    if (row_.needsUseInView && !tool->getUseSprite()->isVisible()) return;
    tool->setActionLock(true);
    row_.look.applyTo(tool);
    leap(tool, row_.first, !row_.second);
    if (row_.second) leap(tool, *row_.second, true);
}

void Jump::leap(Tool* tool, const Leap& leap, bool unlocks) {
    // Copied because the callback runs after this call has returned and must not depend on a
    // reference to the leap.
    ToolLook landing = leap.landing;
    auto land = [tool, landing] { landing.applyTo(tool); };
    auto done = unlocks ? ToolMotion::unlocking(tool, land) : ToolMotion::guarded(tool, land);
    spriteOf(tool, leap.who)
        ->runAction(engine::Sequence::create(ToolMotion::jumpTo(originOf(tool, leap.onto), leap.height),
                                             ToolMotion::call(done)));
}

}  // namespace tools
