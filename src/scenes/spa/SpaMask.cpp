// The mask brush of the spa: covered until the fruit game is won, then two hundred strokes of mask, a clock that
// lets it set, and the clean face with the way on.
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TransformActions.h"
#include "engine/animation/Slot.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/helpers/CMVisibleRect.h"
#include "navigation/UIButtonLayer.h"
#include "scenes/spa/GameLayer.h"
#include "scenes/spa/SpaScene.h"
#include "scribble/ScribbleSpineNode.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolManager.h"
#include "tools/core/ToolPageControl.h"
#include "tools/logics/SpineLogicSpa.h"
#include "widgets/touch/TouchLayer.h"

namespace scenes {

namespace {
// The same place in the tray as kMaskBrush in SpaScene.cpp. If the brush moves in the tool table,
// both have to change.
constexpr int kBrushPage = SpaScene::kMaskPage, kBrushIndex = 1;
// Well above the clock and the mist, which go into the same UI layer at 0.
constexpr int kMiniGameZ = 100;
constexpr const char* kMaskPaste = "content/spa/6/mask.png";
constexpr const char* kLoadedBrush = "content/spa/6/mask_brush_s1.png";
constexpr float kUncoverDelay = 0.5f;
// Both are relative. uncoverMaskBrush plays them once as they are and once negated, so the brush
// ends where it started.
constexpr engine::Vec2 kDipLift{0, 170};
constexpr float kDipSeconds = 1, kDipTurn = -60;

constexpr const char* kMaskSlot = "mask";
constexpr const char* kSetMask = "content/spa/facial_mask/1.png";
constexpr int kSetMaskZ = 100;
constexpr const char* kClock = "content/spa/food/clock.png";
constexpr engine::Vec2 kClockAt{120, 400};
constexpr const char* kSecondHand = "content/spa/food/Second hand.png";
constexpr engine::Vec2 kSecondHandAt{80, 85};
// A fraction of the hand's picture. The hand turns about this point, not about its middle.
constexpr engine::Vec2 kSecondHandPivot{0.4878f, 0.4586f};
constexpr const char* kMist = "particle/hairsalon/spray_3.plist";
constexpr engine::Vec2 kMistAt{355, 540};
constexpr const char* kClockSound = "sound/spa/clock.mp3";
// What the clean face no longer shows, in the order it goes.
constexpr std::array kBlemishes{"acne4",    "acne5",    "acne6",    "dirty2",   "freckles2",
                                "liphair2", "mixbrow3", "mixbrow4", "blackeye2"};
// initUI finds the button by this same name and hides it, so the constant in SpaScene.cpp has to
// match.
constexpr const char* kNext = "btn_next";
constexpr float kPulseSeconds = 0.8f, kPulseHigh = 1.2f, kPulseLow = 1.0f;
}  // namespace

// Puts an invisible touch layer over the brush's tray picture and disables the brush itself, so a
// tap there opens the fruit game. It needs pageControl set, because toolAt looks the brush up
// there. Without a tray picture it returns before disabling anything.
void SpaScene::coverMaskBrush() {
    tools::Tool* brush = toolAt(kBrushPage, kBrushIndex);
    engine::Sprite* normal = brush ? brush->getNormalSprite() : nullptr;
    if (!normal) return;
    if (brush->getSelectSprite()) brush->getSelectSprite()->setVisible(false);
    if (brush->getUseSprite()) brush->getUseSprite()->setVisible(false);
    brush->setEnable(false);
    engine::Size size = normal->getContentSize();
    widgets::TouchLayer* cover = widgets::TouchLayer::create(size, {0, 0, 0, 0});
    cover->setIgnoreAnchorPointForPosition(false);
    cover->setAnchorPoint({0.5f, 0.5f});
    // The cover is a child of the picture, so this is the picture's own middle: for one of 100 by
    // 80 it is (50, 40).
    cover->setPosition({size.width / 2, size.height / 2});
    normal->addChild(cover);
    cover->setTouchEventCallBack([this](widgets::TouchLayer*, widgets::TouchLayer::TouchEventType type) {
        if (type == widgets::TouchLayer::ENDED) openMiniGame();
    });
    maskCover_ = cover;
}

// Two fingers lifted off the cover together would otherwise open two games.
void SpaScene::openMiniGame() {
    if (miniGame_) return;
    GameLayer* game = GameLayer::create();
    if (!game) return;
    addToUILayer(game, kMiniGameZ, 0);
    game->setGameDone([this](bool won) { miniGameDone(won); });
    miniGame_ = game;
}

void SpaScene::miniGameDone(bool won) {
    // Cleared before anything can return, so that after a lost game the cover, still in place, can
    // open another.
    miniGame_ = nullptr;
    tools::Tool* brush = toolAt(kBrushPage, kBrushIndex);
    if (!brush) return;
    tools::ToolManager* manager = tools::ToolManager::getInstance();
    // Won or lost, the brush goes through its after state; only a win goes on to take the cover
    // off.
    manager->executeEffect(brush, brush->getAfterState(), manager->getAfterNames(), manager->isActive(brush));
    if (won) uncoverMaskBrush(brush);
}

void SpaScene::uncoverMaskBrush(tools::Tool* brush) {
    if (maskCover_) maskCover_->removeFromParent();
    engine::Sprite* normal = brush->getNormalSprite();
    if (engine::Sprite* paste = normal ? engine::Sprite::create(kMaskPaste) : nullptr) {
        paste->setPosition({normal->getContentSize().width / 2, normal->getContentSize().height / 2});
        normal->addChild(paste);
    }
    if (brush->getSelectSprite()) brush->getSelectSprite()->setVisible(true);
    engine::Sprite* use = brush->getUseSprite();
    if (use) use->setVisible(true);

    // The callbacks below run up to 2.5 seconds later, when the tool may be gone, so each of them
    // checks this weak pointer again.
    engine::WeakPtr<tools::Tool> tool = brush;
    auto dip = [tool] {
        engine::Sprite* dipped = tool ? tool->getUseSprite() : nullptr;
        auto ready = [tool] {
            if (!tool) return;
            // Undoes the setEnable(false) of coverMaskBrush.
            tool->setEnable(true);
            tool->setActionLock(false);
        };
        // With no brush picture to move there is no dip to wait for, and the tool is released at
        // once.
        if (!dipped) return ready();
        auto loaded = [tool] {
            if (!tool) return;
            // Runs between the two halves of the dip, at the top of the lift, so the brush comes
            // back down already loaded.
            if (auto* logic = dynamic_cast<tools::SpineLogic1_Spa*>(tool->getLogic())) logic->paintFlag = true;
            if (tool->getUseSprite()) tool->getUseSprite()->setTexture(kLoadedBrush);
        };
        dipped->runAction(
            engine::Sequence::create(engine::Spawn::create(engine::MoveBy::create(kDipSeconds, kDipLift),
                                                           engine::RotateBy::create(kDipSeconds, kDipTurn)),
                                     engine::CallFunc::create(loaded),
                                     engine::Spawn::create(engine::MoveBy::create(kDipSeconds, -kDipLift),
                                                           engine::RotateBy::create(kDipSeconds, -kDipTurn)),
                                     engine::CallFunc::create(ready)));
    };
    runAction(engine::Sequence::create(engine::DelayTime::create(kUncoverDelay), engine::CallFunc::create(dip)));
}

// Called by toolEnd once enough strokes are counted. It swaps the painted mask for a finished
// picture, stops further painting and lets kMaskSeconds pass before revealCleanFace.
void SpaScene::startMaskClock() {
    if (engine::Slot* mask = slot(kMaskSlot)) {
        const engine::QuadCorners& c = mask->getCorners();
        if (engine::Sprite* setting = engine::Sprite::create(kSetMask)) {
            // The middle of the slot: x from two opposite corners, y from the left edge. With x at
            // 100 and 300 and y at 200 and 500 it is (200, 350).
            setting->setPosition({(c.bottomLeft.x + c.topRight.x) / 2, (c.topLeft.y + c.bottomLeft.y) / 2});
            addToContentLayer(setting, kSetMaskZ, 0);
            // Also tells toolEnd that the mask has been finished, which keeps a second clock from
            // starting.
            facialMask_ = setting;
        }
    }
    hideBone(kMaskSlot);
    // While the mask sets, the child can neither turn the page nor go on painting.
    if (pageControl) pageControl->setTouchLock(true);
    if (tools::Tool* brush = toolAt(kBrushPage, kBrushIndex)) brush->setEnable(false);

    engine::Sprite* clock = engine::Sprite::create(kClock);
    engine::Sprite* hand = engine::Sprite::create(kSecondHand);
    if (clock) {
        framework::CMVisibleRect::setPosition(clock, kClockAt, framework::Design, framework::Design);
        addToUILayer(clock, 0, 0);
        if (hand) {
            // The hand is the clock's child, so this is measured within the clock's picture and
            // not on the screen.
            hand->setPosition(kSecondHandAt);
            hand->setAnchorPoint(kSecondHandPivot);
            clock->addChild(hand);
        }
    }
    if (engine::ParticleSystem* mist = engine::ParticleSystem::create(kMist)) {
        framework::CMVisibleRect::setPosition(mist, kMistAt, framework::Design, framework::Design);
        addToUILayer(mist, 0, 0);
    }
    // The id is all that can silence the sound later, and isClockRunning reads it too.
    // revealCleanFace and onExit both depend on it.
    clockSoundId = framework::CMAudioUtil::getInstance()->playEffect(kClockSound, true);
    auto done = engine::CallFunc::create([this] { revealCleanFace(); });
    if (clock && hand) {
        // The hand's own turn measures the time: 360 degrees in 15 seconds, or 24 a second. If
        // either picture is missing, the scene waits the same 15 seconds, so the face is revealed
        // either way.
        hand->runAction(engine::Sequence::create(engine::RotateBy::create(kMaskSeconds, 360), done));
    } else {
        runAction(engine::Sequence::create(engine::DelayTime::create(kMaskSeconds), done));
    }
}

void SpaScene::revealCleanFace() {
    // Hidden and not removed: toolEnd tests facialMask_, and while the picture exists a later
    // stroke cannot start the clock again.
    if (facialMask_) facialMask_->setVisible(false);
    for (const char* blemish : kBlemishes) hideBone(blemish);
    tools::Tool* brush = toolAt(kBrushPage, kBrushIndex);
    // The painted strokes live on the canvas of the brush's logic, apart from the face's slots, so
    // they have to be hidden separately.
    auto* logic = brush ? dynamic_cast<tools::SpineLogic1_Spa*>(brush->getLogic()) : nullptr;
    if (scribble::ScribbleSpineNode* canvas = logic ? logic->getCanvas() : nullptr) canvas->setVisible(false);
    engine::Node* bar = buttonLayer ? buttonLayer->getRootNode() : nullptr;
    if (auto* next = findViewByName<engine::ui::Button>(bar, kNext)) {
        next->setVisible(true);
        // One pulse takes 1.6 seconds, 0.8 up to 1.2 and 0.8 back to 1.0, and repeats without end.
        next->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(kPulseSeconds, kPulseHigh), engine::ScaleTo::create(kPulseSeconds, kPulseLow))));
    }
    // The sound is stopped before its id is forgotten. After that isClockRunning is false, and
    // onExit has nothing left to stop.
    framework::CMAudioUtil::getInstance()->stopEffectBySoundId(clockSoundId);
    clockSoundId = kNoClock;
}

}  // namespace scenes
