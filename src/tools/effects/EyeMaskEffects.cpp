/*
 * Runs the phases of an eye-mask tool whose two halves are child sprites found by name. Taking a
 * half up writes its name into the tool's own name, makes that child transparent and shows the use
 * sprite at the finger. Letting go finds the child by that same name, fades it in again and drops
 * the use sprite. The phases share their state through the tool's name and the opacities of the
 * sprites.
 */
#include "tools/effects/EyeMaskEffects.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Touch.h"
#include "tools/core/Tool.h"
#include "tools/effects/ToolLook.h"
#include "tools/effects/ToolMotion.h"

// A recipe or look names only the fields that differ from their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tools {

namespace {

constexpr float kDrop = 0.35f;

void layPiece(Tool* tool, const char* name, bool mirrored) {
    engine::Sprite* piece = engine::Sprite::createWithSpriteFrame(tool->getSelectSprite()->getSpriteFrame());
    // An empty sprite still takes the name, so the later lookups by name find a child.
    if (!piece) piece = engine::Sprite::create();
    piece->setName(name);
    piece->setLocalZOrder(10);
    piece->setFlippedX(mirrored);
    const engine::Size& box = tool->getContentSize();
    piece->setPosition(box.width / 2, box.height / 2);
    tool->addSlefChild(piece, false);
}

}  // namespace

void DefaultEyeMask_1::execute(Tool* tool, bool) {
    // Opacity 0 on the use sprite means that no piece is in the hand; the after phase returns
    // early on it.
    tool->getUseSprite()->setOpacity(0);
    tool->getSelectSprite()->setOpacity(0);
    layPiece(tool, kLeftPiece, false);
    layPiece(tool, kRightPiece, true);
    ToolLook{.normal = kShow, .select = kShow}.applyTo(tool);
    tool->saveOriginPos();
}

void UsingEyeMask_1::execute(Tool* tool, bool) {
    engine::Touch* touch = tool->getCurrentTouch();
    if (!touch) return;
    engine::Vec2 location = touch->getLocation();
    // For a box starting at x = 200 and a tool 100 wide, a touch at 230 gives 30 < 50 and picks
    // the left piece; a touch at 250 gives 50 and picks the right one.
    bool left = location.x - tool->getBoundingBox().getMinX() < tool->getContentSize().width / 2;
    tool->setName(left ? DefaultEyeMask_1::kLeftPiece : DefaultEyeMask_1::kRightPiece);
    engine::Node* piece = tool->getChildByName(tool->getName());
    // A piece at opacity 0 has already been taken, so the use sprite is left as it is.
    if (!piece || piece->getOpacity() == 0) return;
    piece->setOpacity(0);
    engine::Sprite* use = tool->getUseSprite();
    use->setVisible(true);
    use->setOpacity(255);
    use->setPosition(tool->convertToNodeSpace(location));
}

void AfterEyeMask_1::execute(Tool* tool, bool) {
    engine::Sprite* use = tool->getUseSprite();
    if (use->getOpacity() == 0) return;
    if (engine::Node* piece = tool->getChildByName(tool->getName())) {
        piece->runAction(engine::Sequence::create(engine::Show::create(), engine::FadeIn::create(kDrop)));
    }
    ENGINE_LOG("use sprite pos is %f", use->getPositionX());
    auto home = ToolMotion::guarded(tool, [tool] { tool->getUseSprite()->setPosition(tool->getOriginUse()); });
    // Moving by minus its own y brings the sprite to y = 0 in the tool: from y = 140 it falls 140
    // points. It goes home only after the fade, when the jump back can't be seen, and its opacity
    // stays 0.
    use->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(kDrop, {0, -use->getPositionY()}), engine::FadeOut::create(kDrop)),
        ToolMotion::call(home)));
}

TOOLS_REGISTER(DefaultEyeMask_1)
TOOLS_REGISTER(UsingEyeMask_1)
TOOLS_REGISTER(AfterEyeMask_1)

}  // namespace tools
