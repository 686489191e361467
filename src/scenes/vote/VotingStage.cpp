/*
 * Makes the show's pictures and buttons with a fallback for each, and wakes a button that was
 * added shrunken or dead.
 */
#include "scenes/vote/VotingStage.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"

namespace scenes::VotingStage {

engine::Sprite* picture(const std::string& path) {
    if (engine::Sprite* found = engine::Sprite::create(path)) return found;
    ENGINE_WARN("no show picture %s", path.c_str());
    return engine::Sprite::create();
}

engine::ui::Button* button(const std::string& picture, const std::string& spare) {
    engine::ui::Button* made = engine::ui::Button::create(picture);
    // A button can come back as an object with no width, which nobody could press, so the width is
    // tested as well as the pointer.
    if (made && made->getContentSize().width > 0) return made;
    ENGINE_WARN("no show button %s", picture.c_str());
    return engine::ui::Button::create(spare);
}

// The action runs on the button itself, so the button is there when it ends.
void popIn(engine::ui::Button* button, float seconds) {
    if (!button) return;
    // Touch is switched on last, so a half-grown button takes no press.
    button->runAction(engine::Sequence::create(engine::ScaleTo::create(seconds, 1.0f),
                                               engine::CallFunc::create([button] { button->setTouchEnabled(true); })));
}

}  // namespace scenes::VotingStage
