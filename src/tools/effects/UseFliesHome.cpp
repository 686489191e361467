/*
 * Sends the use sprite back to its origin and dresses the tool twice, once at the start and once
 * on landing. The landing runs as the last step of the flight's sequence.
 */
#include "tools/effects/UseFliesHome.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "tools/core/Tool.h"
#include "tools/effects/ToolMotion.h"

namespace tools {

namespace {
constexpr float kTurnUpright = 0.3f;
}

void UseFliesHome::execute(Tool* tool, bool) {
    // The lock comes first and is released only by the landing callback, after the landing look is
    // set.
    if (row_.lock) tool->setActionLock(true);
    tool->stopToolAction();
    row_.look.applyTo(tool);
    if (row_.fadeInNormal > 0) tool->getNormalSprite()->runAction(engine::FadeIn::create(row_.fadeInNormal));
    if (row_.fadeInSelect > 0) tool->getSelectSprite()->runAction(engine::FadeIn::create(row_.fadeInSelect));

    engine::FiniteTimeAction* flight = engine::MoveTo::create(row_.travel, tool->getOriginUse());
    // Both motions must finish before the landing: with a travel of 0.2 s the turn still holds it
    // until 0.3 s.
    if (row_.turnUpright) flight = engine::Spawn::create(flight, engine::RotateTo::create(kTurnUpright, 0));
    // The callback carries its own copy of the row, so it does not depend on this effect.
    Row row = row_;
    auto landing = [tool, row] { land(tool, row); };
    auto done = row_.lock ? ToolMotion::unlocking(tool, landing) : ToolMotion::guarded(tool, landing);
    tool->getUseSprite()->runAction(engine::Sequence::create(flight, ToolMotion::call(done)));
}

void UseFliesHome::land(Tool* tool, const Row& row) {
    row.landing.applyTo(tool);
    if (row.landingFadeInNormal > 0)
        tool->getNormalSprite()->runAction(engine::FadeIn::create(row.landingFadeInNormal));
    if (row.landingFadeInSelect > 0)
        tool->getSelectSprite()->runAction(engine::FadeIn::create(row.landingFadeInSelect));
}

}  // namespace tools
