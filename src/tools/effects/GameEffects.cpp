/*
 * Holds the effects that need more than a row: an eye mask whose halves are children found by tag,
 * and the step that puts a held tool in the middle of the window. The mask's phases tell by
 * opacity which half lies on the tool: taking one sets it to 0, the after phase sets both to 255,
 * and a click moves just those still opaque enough. The other classes are registered here and get
 * their behaviour from the header.
 */
#include "tools/effects/GameEffects.h"

#include <cstdio>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "tools/core/Tool.h"
#include "tools/effects/ToolMotion.h"

// A recipe or look names only the fields that differ from their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tools {

namespace {

// Child tags of the two halves; the using, after and click phases find the halves by them.
constexpr int kLeftPiece = 1, kRightPiece = 2;
// A tool that carries this child takes no piece off.
constexpr int kPiecesLocked = 30;
constexpr int kMaskSets = 3;
// A click moves a half only if its opacity is above this; a taken half has 0 and stays put.
constexpr int kPieceOnTool = 200;

// Gives null both for a missing tag and for a child that is not a sprite, so callers must test the
// result.
engine::Sprite* piece(Tool* tool, int tag) {
    return dynamic_cast<engine::Sprite*>(tool->getChildByTag(tag));
}

void layPiece(Tool* tool, const std::string& path, int tag) {
    engine::Sprite* piece = engine::Sprite::create(path);
    // If the picture can't be loaded, the tool simply lacks this half, and the lookups by tag give
    // null.
    if (!piece) return;
    const engine::Size& box = tool->getContentSize();
    piece->setPosition(box.width / 2, box.height / 2);
    piece->setLocalZOrder(10);
    piece->setTag(tag);
    tool->addSlefChild(piece, false);
}

}  // namespace

int DefaultEyeMask::maskSet = 1;

void DefaultEyeMask::execute(Tool* tool, bool) {
    char path[64];
    std::snprintf(path, sizeof path, "spa/eye_mask%d_s1.png", maskSet);
    layPiece(tool, path, kLeftPiece);
    std::snprintf(path, sizeof path, "spa/eye_mask%d_s2.png", maskSet);
    layPiece(tool, path, kRightPiece);
    // Cycles through the sets: 1 % 3 + 1 = 2, 2 % 3 + 1 = 3, 3 % 3 + 1 = 1.
    maskSet = maskSet % kMaskSets + 1;
    ToolLook{.normal = kShow, .select = kShow}.applyTo(tool);
    tool->saveOriginPos();
}

void UsingEyeMask::execute(Tool* tool, bool) {
    if (tool->getChildByTag(kPiecesLocked)) return;
    tool->getNormalSprite()->setOpacity(255);
    engine::Touch* touch = tool->getCurrentTouch();
    if (!touch) return;
    if (auto target = ToolMotion::touchPoint(tool))
        tool->getUseSprite()->runAction(engine::MoveTo::create(0.15f, *target));
    bool left = touch->getLocation().x - tool->getBoundingBox().getMinX() < tool->getContentSize().width / 2;
    engine::Sprite* taken = piece(tool, left ? kLeftPiece : kRightPiece);
    if (!taken || !taken->isVisible()) return;
    // Made transparent, not removed, so that the after phase can bring it back by its tag.
    taken->setOpacity(0);
    ToolLook{kShow, kShow, kShowOpaque}.applyTo(tool);
}

// Restores both halves whichever was taken, so no record of the one in the hand is needed. The use
// sprite is put home at once, without a flight.
void AfterEyeMask::execute(Tool* tool, bool) {
    tool->stopToolAction();
    tool->getNormalSprite()->setOpacity(255);
    tool->getUseSprite()->setPosition(tool->getOriginUse());
    tool->getUseSprite()->setVisible(false);
    for (int tag : {kLeftPiece, kRightPiece}) {
        if (engine::Sprite* lying = piece(tool, tag)) lying->setOpacity(255);
    }
}

void ClickEyeMask::execute(Tool* tool, bool) {
    tool->stopToolAction();
    for (int tag : {kLeftPiece, kRightPiece}) {
        engine::Sprite* lying = piece(tool, tag);
        if (!lying || lying->getOpacity() <= kPieceOnTool) continue;
        // Set only when a half is about to jump, because the unlock sits at the end of that jump.
        // With no half left to move, the tool is never locked here.
        tool->setActionLock(true);
        lying->runAction(
            engine::Sequence::create(ToolMotion::jumpTo(tool->getOriginUse(), 30), ToolMotion::unlock(tool)));
    }
}

void MyUsingShadow_9::takeUp(Tool* tool) {
    engine::Size window = engine::Director::getInstance()->getWinSize();
    // The use sprite's position is relative to the tool, so the window's middle is converted into
    // the tool's space first.
    tool->getUseSprite()->setPosition(tool->convertToNodeSpace({window.width / 2, window.height / 2}));
    ToolLook{kHide, kShow, kShow}.applyTo(tool);
}

TOOLS_REGISTER(DefaultShadow_8)
TOOLS_REGISTER(DefaultShadow_8_action)
TOOLS_REGISTER(DefaultEyeMask)
TOOLS_REGISTER(UsingEyeMask)
TOOLS_REGISTER(AfterEyeMask)
TOOLS_REGISTER(ClickEyeMask)
TOOLS_REGISTER(DefaultNext_Scale)
TOOLS_REGISTER(ClickShadow_1_1)
TOOLS_REGISTER(ClickShadow_2_1)
TOOLS_REGISTER(Click_Switch_1)
TOOLS_REGISTER(MyUsingShadow_3)
TOOLS_REGISTER(MyAfterShadow_4)
TOOLS_REGISTER(MyUsingShadow_3_ext)
TOOLS_REGISTER(MyUsingShadow_11)
TOOLS_REGISTER(MyUsingShadow_12)
TOOLS_REGISTER(MyAfterShadow_12)
TOOLS_REGISTER(MyClickShadow_1)
TOOLS_REGISTER(MyUsingShadow_6)
TOOLS_REGISTER(MyUsingShadow_8)
TOOLS_REGISTER(MyUsingShadow_13)
TOOLS_REGISTER(AfterShadow_4_ext)
TOOLS_REGISTER(MyUsingShadow_3_e)
TOOLS_REGISTER(MyUsingShadow_9)
TOOLS_REGISTER(MyDefault_9)
TOOLS_REGISTER(MyAfter_9)

}  // namespace tools
