// The spa's close-ups, driven by what three tools report as they move: the nose strip that is stuck on and peeled
// off, the spots squeezed with two fingers under a magnifying glass, and the stray brow hairs plucked one by one.
#include <algorithm>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/Log.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Event.h"
#include "engine/scene/Director.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/helpers/CMVisibleRect.h"
#include "framework/helpers/UtilSet.h"
#include "scenes/spa/SpaScene.h"
#include "tools/core/LogicData.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolManager.h"
#include "tools/core/ToolPageControl.h"
#include "tools/logics/SpineLogic_Rect.h"
#include "widgets/touch/TouchLayer.h"
#include "widgets/touch/TouchesLayer.h"

namespace scenes {

namespace {
// The pages of kNoseStrip, kNeedle and kTweezers in SpaScene.cpp, each with index 1. Both sets
// have to change together.
constexpr int kNoseStripPage = 2, kNeedlePage = 3, kTweezersPage = 4;
constexpr const char* kStrip = "nosepaste2";
constexpr const char* kBlackheads = "freckles2";
constexpr float kHintDelay = 0.5f;
// Ten steps of 0.1 seconds each way, so one full blink of the hint takes two seconds.
constexpr int kBlinkSteps = 10;
constexpr float kBlinkStepSeconds = 0.1f;
constexpr float kAlphaSnap = 0.001f;
constexpr const char* kComedo = "content/spa/2/comedo.png";
constexpr int kComedoZ = 2;
constexpr const char* kDish = "content/spa/2/dish.png";
constexpr engine::Vec2 kDishAt{-30, 200};
// Moves, not places. Out is 70 longer than in, so the dish ends further left than it began.
constexpr engine::Vec2 kDishIn{230, 0}, kDishOut{-300, 0};
constexpr float kDishSeconds = 0.2f, kComedoSeconds = 0.4f;
constexpr float kToolBackSeconds = 0.8f;

constexpr const char* kPluckSound = "sound/tool/eyebrowclip_use.mp3";
// A fully shown hair takes about ten reports to disappear.
constexpr float kPluckStep = 0.1f;
constexpr const char* kPluckFrames[] = {"content/spa/6/tweezers_s.png", "content/spa/6/tweezers_s2.png"};
constexpr float kPluckFrameSeconds = 0.1f;
constexpr unsigned kPluckLoops = 2;

constexpr const char* kDimHole = "content/spa/black.png";
constexpr engine::Vec2 kDimHoleShift{0.0059999824f, -0.13f};  // of the hole picture's size
constexpr float kDimThreshold = 0.5f;
constexpr int kDimZ = 10;
constexpr engine::Color4B kDim{0, 0, 0, 125};
constexpr const char* kHand = "content/spa/hand1.png";
constexpr const char* kHandAgain = "content/spa/hand1_2.png";
constexpr const char* kHandSqueezing = "content/spa/hand2.png";
constexpr engine::Vec2 kHandPivot{0.865f, 0.524f};
constexpr float kHandFrameSeconds = 0.4f;
// In the content layer the order is hand 98, glass 99 and pus 100, so the hand lies under the
// glass and the pus shows over both.
constexpr int kHandZ = 98;
constexpr const char* kGlass = "content/spa/glass.png";
constexpr engine::Vec2 kGlassPivot{0.506f, 0.63f};
constexpr int kGlassZ = 99;
// Added once to width and once to height: a spot of 60 by 40 gets a pinch area of 560 by 540, room
// enough for two fingers.
constexpr float kPinchMargin = 500;
constexpr const char* kSqueezeVoice = "sound/spa/spa_doudou.mp3";
constexpr const char* kSqueezeSound = "sound/tool/Squeezing.mp3";
constexpr float kSqueezeWait = 0.3f, kSqueezeHold = 0.2f;
constexpr const char* kPus = "content/spa/pus.png";
constexpr int kPusZ = 100;
constexpr float kPusBorn = 0.1f, kPusGrown = 1.2f, kPusGrowSeconds = 0.3f, kPusFadeSeconds = 0.6f;

// Picks the entry of acneDone for a spot. Any name other than acne6 and acne5 shares entry 0, so a
// fourth spot would need an entry and a test of its own.
int acneEntry(const std::string& name) {
    if (name == "acne6") return 2;
    if (name == "acne5") return 1;
    return 0;
}

engine::Sprite* spriteAt(const char* picture, engine::Vec2 position, engine::Vec2 anchor = {0.5f, 0.5f}) {
    // A picture that cannot be loaded gives null, and callers have to check for it.
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    return sprite;
}

void detach(engine::Node* node) {
    // Accepts null, because the weak pointers passed in may have lost their node already.
    if (node) node->removeFromParent();
}

framework::CMAudioUtil* audio() {
    return framework::CMAudioUtil::getInstance();
}
}  // namespace

// Sends each report to the treatment of the tool that made it, with the name it carries as the
// slot to work on. Reports of other tools are ignored.
void SpaScene::logicMove(engine::EventCustom* event) {
    auto* data = event ? static_cast<tools::LogicData*>(event->getUserData()) : nullptr;
    if (!data) return;
    ENGINE_LOG("=====%s", data->name.c_str());
    if (isTool(data->tool, kNoseStripPage, 1)) {
        applyNoseStrip(data->tool, data->name);
    } else if (isTool(data->tool, kTweezersPage, 1)) {
        pluckBrow(data->tool, data->name);
    } else if (isTool(data->tool, kNeedlePage, 1)) {
        openAcneCloseUp(data->tool, data->name);
    }
}

// --- The nose strip ---------------------------------------------------------------------------------

void SpaScene::applyNoseStrip(tools::Tool* tool, const std::string& name) {
    // A name the face does not have leaves the tool in use and changes nothing.
    if (!slot(name)) return;
    if (engine::Slot* strip = slot(kStrip)) {
        strip->setAlpha(1.0f);
        Quad quad = quadOf(*strip);
        widgets::TouchLayer* area = widgets::TouchLayer::create(quad.size, {0, 0, 0, 0});
        area->setIgnoreAnchorPointForPosition(false);
        area->setAnchorPoint({0.5f, 0.5f});
        // The corners are in world space, but the area is a child of the model, which has its own
        // position. Without the conversion the area would lie beside the strip.
        area->setPosition(model->convertToNodeSpace(quad.centre));
        model->addChild(area);
        // The area keeps its callback for as long as it lives, so tool and area are held weakly; a
        // strong pointer to the area inside its own callback would keep it alive forever.
        engine::WeakPtr<tools::Tool> held = tool;
        engine::WeakPtr<widgets::TouchLayer> heldArea = area;
        area->setTouchEventCallBack(
            [this, held, heldArea](widgets::TouchLayer*, widgets::TouchLayer::TouchEventType type) {
                // A tap peels the strip only once the hint is on, half a second after it was stuck
                // on. Earlier taps do nothing.
                if (type == widgets::TouchLayer::ENDED && noseHintOn) peelNoseStrip(held.get(), heldArea.get());
            });
        framework::UtilSet::getInstance()->delayInvoked(kHintDelay, this, [this](float) {
            hintAniamtion(kStrip);
            noseHintOn = true;
            // The blackheads vanish while the strip still covers the nose, so the peeling seems to
            // have taken them.
            hideBone(kBlackheads);
        });
    }
    tools::ToolManager* manager = tools::ToolManager::getInstance();
    manager->toolExitUse();
    manager->executeEffect(tool, tool->getAfterState(), manager->getAfterNames(), true);
}

// Takes the strip off, lets the dish come in, carry the comedo away and leave, and gives the tool
// back. The dish's trip goes on in actions after this method has returned.
void SpaScene::peelNoseStrip(tools::Tool* tool, widgets::TouchLayer* area) {
    // Called from the area's own touch callback, and the last line removes the area. This
    // reference keeps it alive until the method ends.
    engine::Ptr<widgets::TouchLayer> keep = area;
    // Stops the endless blink that hintAniamtion runs on the model. Left running, it would make
    // the strip show again after its alpha is set to 0 below.
    if (model) model->stopAllActions();
    noseHintOn = false;
    // Without a layout the pieces go into the UI layer, so root is not taken from the layout
    // alone.
    engine::Node* root = getRootNode() ? getRootNode() : getUILayer();
    engine::Sprite* comedo = nullptr;
    if (engine::Slot* strip = slot(kStrip)) {
        comedo = spriteAt(kComedo, quadOf(*strip).centre);
        if (comedo) root->addChild(comedo, kComedoZ);
        strip->setAlpha(0.0f);
    }
    if (tool) resetTool(tool);
    engine::Sprite* dish = engine::Sprite::create(kDish);
    if (dish) {
        framework::CMVisibleRect::setPosition(dish, kDishAt, framework::Design, framework::Design);
        root->addChild(dish);
        // The trip lasts 0.2 seconds in, 0.4 for the comedo and 0.2 out. Either sprite may go in
        // that time, so the steps hold both weakly.
        engine::WeakPtr<engine::Sprite> heldDish = dish, heldComedo = comedo;
        auto away = [heldDish, heldComedo] {
            if (!heldDish) return;
            heldDish->runAction(engine::MoveBy::create(kDishSeconds, kDishOut));
            auto gone = engine::CallFunc::create([heldDish, heldComedo] {
                detach(heldDish.get());
                detach(heldComedo.get());
            });
            // The comedo makes the same move as the dish, so they leave together. Removing both
            // hangs on the end of the comedo's move when there is one.
            engine::Node* last = heldComedo ? static_cast<engine::Node*>(heldComedo.get()) : heldDish.get();
            last->runAction(engine::Sequence::create(engine::MoveBy::create(kDishSeconds, kDishOut), gone));
        };
        auto collect = [heldDish, heldComedo, away] {
            // With no comedo to collect, the dish turns back at once.
            if (!heldComedo || !heldDish) return away();
            heldComedo->runAction(engine::Sequence::create(
                engine::MoveTo::create(kComedoSeconds, heldDish->getPosition()), engine::CallFunc::create(away)));
        };
        dish->runAction(
            engine::Sequence::create(engine::MoveBy::create(kDishSeconds, kDishIn), engine::CallFunc::create(collect)));
    } else {
        // No dish will come to fetch the comedo, so it is taken down here.
        detach(comedo);
    }
    if (area) area->removeFromParent();
}

// Blinks a slot until the model's actions are stopped. Each step adds to the alpha the slot has at
// that moment, so the slot should be fully shown at the start, as applyNoseStrip makes sure.
void SpaScene::hintAniamtion(const std::string& slotName) {
    if (!model || !slot(slotName)) return;
    float step = 1.0f / kBlinkSteps;
    engine::WeakPtr<SpaScene> self = this;
    // Builds one step. The name is copied, because the step runs long after this method has
    // returned.
    auto change = [self, slotName](float by) {
        return engine::CallFunc::create([self, slotName, by] {
            engine::Slot* found = self ? self->slot(slotName) : nullptr;
            if (!found) return;
            float alpha = found->getColor().a + by;
            // Ten float steps of 0.1 need not end exactly on 0 or 1. A leftover such as 0.0000001
            // is set to the exact end, so the error does not grow from blink to blink.
            if (by < 0 && alpha <= kAlphaSnap) alpha = 0.0f;
            if (by > 0 && 1.0f - alpha <= kAlphaSnap) alpha = 1.0f;
            found->setAlpha(alpha);
        });
    };
    // Captures by reference, which is fine only because it is called before this method returns.
    auto fade = [&](float by) {
        return engine::Repeat::create(
            engine::Sequence::create(change(by), engine::DelayTime::create(kBlinkStepSeconds)), kBlinkSteps);
    };
    // Run on the model and not on the scene, because peelNoseStrip ends the blink by stopping the
    // model's actions.
    model->runAction(engine::RepeatForever::create(engine::Sequence::create(fade(-step), fade(step))));
}

void SpaScene::resetTool(tools::Tool* tool) {
    // The tool must not be null here; peelNoseStrip checks it before calling. Visibility comes
    // first, since a fade on a hidden node would not be seen.
    tool->setVisible(true);
    tool->runAction(engine::FadeIn::create(kToolBackSeconds));
    framework::UtilSet::getInstance()->unlockScreen();
}

// --- The brows -----------------------------------------------------------------------------------

void SpaScene::pluckBrow(tools::Tool* tool, const std::string& name) {
    engine::Slot* hair = slot(name);
    // Each report thins the hair by one step. Once nothing of it is left, or the face has no such
    // slot, the name is passed to the tweezers' logic instead.
    if (hair && hair->getColor().a > 0) {
        audio()->playEffect(kPluckSound);
        subMixBrowAlpha(name);
    } else if (auto* tweezers = dynamic_cast<tools::SpineLogic_8*>(tool->getLogic())) {
        tweezers->setLogicUse(name);
    }
}

void SpaScene::subMixBrowAlpha(std::string slotName) {
    engine::Slot* hair = slot(slotName);
    // The last step stops at zero: from 0.05 the hair goes to 0, not to -0.05.
    if (hair && hair->getColor().a > 0) hair->setAlpha(std::max(0.0f, hair->getColor().a - kPluckStep));
}

void SpaScene::playBrowToolAction(tools::Tool* tool) {
    engine::Sprite* use = tool ? tool->getUseSprite() : nullptr;
    // The sound plays even when there is no tool or no picture to animate.
    audio()->playEffect(kPluckSound);
    if (!use) return;
    auto* frames =
        engine::Animation::createWithFiles({kPluckFrames[0], kPluckFrames[1]}, kPluckFrameSeconds, kPluckLoops);
    // After two rounds of two frames, 0.4 seconds in all, the tweezers get back the picture they
    // had before.
    frames->setRestoreOriginalFrame(true);
    use->runAction(engine::Animate::create(frames));
}

void SpaScene::hideEyeMaskDrag(tools::Tool* tool) {
    if (tool) tool->setVisible(false);
}

// --- The spots -----------------------------------------------------------------------------------

// A report of a name the face does not have opens nothing, and so locks nothing.
void SpaScene::openAcneCloseUp(tools::Tool* tool, const std::string& name) {
    // A reference, so setting it below marks the spot in acneDone itself, and each entry opens its
    // close-up once per scene.
    int& done = acneDone[acneEntry(name)];
    engine::Slot* spot = slot(name);
    if (done || !spot) return;
    done = 1;
    // From here the needle is disabled, put out of use and the tray locked. popAcne undoes all
    // three, so every path after this has to lead there or the child is stuck.
    tool->setEnable(false);
    tools::ToolManager::getInstance()->toolExitUse();
    if (pageControl) pageControl->setTouchLock(true);

    Quad quad = quadOf(*spot);
    engine::Node* stencil = engine::Node::create();
    if (engine::Sprite* hole = engine::Sprite::create(kDimHole)) {
        engine::Size size = hole->getContentSize();
        // The shift grows with the picture: for one of 1000 by 1000 the hole moves about 6 to the
        // right and 130 down from the spot.
        hole->setPosition(quad.centre + engine::Vec2{size.width * kDimHoleShift.x, size.height * kDimHoleShift.y});
        stencil->addChild(hole);
    }
    engine::ClippingNode* dim = engine::ClippingNode::create(stencil);
    dim->setContentSize(engine::Director::getInstance()->getVisibleSize());
    dim->setPosition({0, 0});
    dim->setAlphaThreshold(kDimThreshold);
    // Inverted, the clipping draws the dark layer everywhere except where the hole picture is more
    // opaque than the threshold, so the spot stays bright.
    dim->setInverted(true);
    dim->addChild(engine::LayerColor::create(kDim));
    addToUILayer(dim, kDimZ, 0);
    // The layers own these nodes. The scene keeps weak pointers only so that squeezeAcne and
    // popAcne can take them down.
    closeUpDim_ = dim;

    // The pivot sets which point of the picture lies on the spot. Until the squeeze the hand
    // switches between two pictures to show what to do.
    if (engine::Sprite* hand = spriteAt(kHand, quad.centre, kHandPivot)) {
        addToContentLayer(hand, kHandZ);
        hand->runAction(engine::RepeatForever::create(
            engine::Animate::create(engine::Animation::createWithFiles({kHand, kHandAgain}, kHandFrameSeconds))));
        closeUpHand_ = hand;
    }
    if (engine::Sprite* glass = spriteAt(kGlass, quad.centre, kGlassPivot)) {
        addToContentLayer(glass, kGlassZ);
        closeUpGlass_ = glass;
    }

    widgets::TouchesLayer* pinch =
        widgets::TouchesLayer::create({quad.size.width + kPinchMargin, quad.size.height + kPinchMargin}, {0, 0, 0, 0});
    // Converted for the same reason as the area over the nose strip: the parent is the model, the
    // centre is in world space.
    pinch->setPosition(model->convertToNodeSpace(quad.centre));
    model->addChild(pinch);
    engine::WeakPtr<tools::Tool> held = tool;
    pinch->setTouchEventCallBack(
        [this, held, name](widgets::TouchesLayer* layer, widgets::TouchesLayer::TouchEventType type) {
            if (type == widgets::TouchesLayer::ENDED && held) squeezeAcne(held.get(), name, layer);
        });
}

void SpaScene::squeezeAcne(tools::Tool* tool, const std::string& name, widgets::TouchesLayer* pinch) {
    // The hand that showed the gesture makes way for the one that squeezes, which takes over the
    // same pointer.
    detach(closeUpHand_.get());
    // The voice may be dropped if another was heard in the last 4 seconds; the squeezing sound is
    // played regardless.
    playModelSoundByRandom({kSqueezeVoice});
    audio()->playEffect(kSqueezeSound);
    engine::Slot* spot = slot(name);
    // If the slot is gone the hand appears at the origin, but the squeeze still runs through to
    // popAcne and its unlocking.
    engine::Vec2 centre = spot ? quadOf(*spot).centre : engine::Vec2{};
    engine::WeakPtr<tools::Tool> held = tool;
    engine::WeakPtr<widgets::TouchesLayer> heldPinch = pinch;
    // Copies the name, because it runs half a second after this method has returned.
    auto pop = engine::CallFunc::create([this, held, name, heldPinch] {
        if (held) popAcne(held.get(), name, heldPinch.get());
    });
    engine::Sprite* hand = spriteAt(kHand, centre, kHandPivot);
    if (hand) {
        addToContentLayer(hand, kHandZ);
        closeUpHand_ = hand;
        engine::WeakPtr<engine::Sprite> squeezing = hand;
        // 0.3 seconds with the open hand, 0.2 with the squeezing one, then the pop.
        hand->runAction(engine::Sequence::create(engine::DelayTime::create(kSqueezeWait),
                                                 engine::CallFunc::create([squeezing] {
                                                     if (squeezing) squeezing->setTexture(kHandSqueezing);
                                                 }),
                                                 engine::DelayTime::create(kSqueezeHold), pop));
    } else {
        // Without the picture the scene itself waits the same 0.5 seconds, so the close-up still
        // gets closed.
        runAction(engine::Sequence::create(engine::DelayTime::create(kSqueezeWait + kSqueezeHold), pop));
    }
    // A second pinch during the wait must not start another squeeze. `name` refers to a string
    // held by the callback being replaced, so nothing after this line may use it.
    pinch->setTouchEventCallBack({});
}

// Ends the close-up: takes down hand, glass and dark layer, gives back the tool and the tray, and
// lets the pus burst where the spot was.
void SpaScene::popAcne(tools::Tool* tool, const std::string& name, widgets::TouchesLayer* pinch) {
    detach(closeUpHand_.get());
    detach(closeUpGlass_.get());
    detach(closeUpDim_.get());
    tool->setEnable(true);
    tools::ToolManager::getInstance()->toolEnterUse();
    if (engine::Slot* spot = slot(name)) {
        if (engine::Sprite* pus = spriteAt(kPus, quadOf(*spot).centre)) {
            pus->setScale(kPusBorn);
            addToContentLayer(pus, kPusZ, 0);
            // Grows from 0.1 to 1.2 in 0.3 seconds, fades for 0.6 and then removes itself, so no
            // pointer to it has to be kept.
            pus->runAction(engine::Sequence::create(engine::ScaleTo::create(kPusGrowSeconds, kPusGrown),
                                                    engine::FadeOut::create(kPusFadeSeconds),
                                                    engine::RemoveSelf::create()));
        }
        spot->setAlpha(0.0f);
    }
    // Outside the test for the slot, so the tray is unlocked even if the face has lost the spot.
    if (pageControl) pageControl->setTouchLock(false);
    detach(pinch);
}

}  // namespace scenes
