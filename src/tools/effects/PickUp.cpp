/*
 * Starts a use: stops the tool's actions if the row asks, applies the look, fades the tray sprites
 * and moves the use sprite. The stop has to come first, so that it can't reach the fades and the
 * move started here.
 */
#include "tools/effects/PickUp.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "tools/core/Tool.h"
#include "tools/effects/ToolMotion.h"

namespace tools {

void PickUp::execute(Tool* tool, bool) {
    if (row_.stop) tool->stopToolAction();
    row_.look.applyTo(tool);
    if (row_.fadeNormal > 0) tool->getNormalSprite()->runAction(engine::FadeOut::create(row_.fadeNormal));
    if (row_.fadeSelect > 0) tool->getSelectSprite()->runAction(engine::FadeOut::create(row_.fadeSelect));
    moveUse(tool);
}

void PickUp::moveUse(Tool* tool) const {
    switch (row_.motion) {
        case Motion::None:
            return;
        case Motion::Follow:
            // NaN never equals itself, hence isnan. With 30 and no second angle, follow gets 30
            // and 30; with 5 and 30 it gets both as given.
            ToolMotion::follow(tool, row_.duration, row_.angleWithTouch,
                               std::isnan(row_.angleWithout) ? row_.angleWithTouch : row_.angleWithout);
            return;
        case Motion::MoveToTouch:
            if (auto target = ToolMotion::touchPoint(tool)) {
                tool->getUseSprite()->runAction(engine::MoveTo::create(row_.duration, *target));
            }
            return;
        case Motion::PlaceAtTouch:
            if (auto target = ToolMotion::touchPoint(tool)) tool->getUseSprite()->setPosition(*target);
            return;
    }
}

}  // namespace tools
