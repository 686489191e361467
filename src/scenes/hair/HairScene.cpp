/*
 * Runs the hair step as a chain in which one stage unlocks the next. init builds the parts but
 * leaves the box at scale 0, the comb disabled off to the side and Next hidden; entering the scene
 * opens the box. A style press stores the style in GameData and slides the comb in, moves of the
 * comb over the hair change its picture, and the last stage shows Next, which replaces the scene.
 * The held pointers double as state: once chooseBox_ or comb_ is emptied, that part of the step is
 * over.
 */
#include "scenes/hair/HairScene.h"

#include <cstdio>
#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/dialogs/GuideLayer.h"
#include "framework/helpers/CMVisibleRect.h"
#include "navigation/SceneEnterController.h"
#include "navigation/UIButtonLayer.h"
#include "platform/ads/AdsManager.h"
#include "platform/analytics/Analytics.h"
#include "state/GameData.h"
#include "widgets/sprites/MoveSprite.h"

namespace scenes {

using engine::ui::TouchEventType;
using engine::ui::Widget;
using framework::BorderType;
using framework::CMAudioUtil;
using framework::CMVisibleRect;

namespace {
constexpr const char* kBackground = "content/bg/dress.jpg";
constexpr const char* kModel = "content/dress/hair/process/model.png";
constexpr const char* kTousledHair = "content/dress/hair/process/0.png";
constexpr const char* kStagePicture = "content/dress/hair/process/%d_%d.png";
constexpr const char* kComb = "content/dress/hair/process/shuzi.png";
constexpr const char* kBox = "content/dress/hair/choose/box.png";
constexpr const char* kCancelPicture = "content/dress/hair/choose/cancle.png";
constexpr const char* kStyleButtonPicture = "content/dress/hair/choose/%d.png";
constexpr const char* kStyleButtonName = "hair%d";
constexpr const char* kButtonBarLayout = "ui/btn_3.csb";
constexpr const char* kNextName = "btn_next";
constexpr const char* kHiddenLayoutButton = "Button_6";
constexpr const char* kGuidePicture = "content/guide/3.png";
constexpr const char* kNarration = "sound/story/dressup.mp3";
constexpr const char* kMusic = "sound/bgm/dressup.mp3";
constexpr const char* kButtonSound = "sound/ui/button_common.mp3";
constexpr const char* kCombSound = "sound/tool/spray_use.mp3";
constexpr const char* kScreenName = "brivo2.0_core_dressup";
constexpr const char* kHairKey = "hair";

constexpr engine::Vec2 kModelPosition{320, -150};  // design x, y from the bottom edge
constexpr engine::Vec2 kHairOffset{-24, 608};      // from the model's position
constexpr engine::Vec2 kBoxPosition{320, 480};
constexpr engine::Size kBoxSize{624, 744};  // stands in for a missing box picture, so its buttons keep their places
constexpr engine::Vec2 kCancelPosition{577, 694};
constexpr engine::Vec2 kCombStart{1120, 800};
constexpr engine::Vec2 kCombSlide{-800, 0};
constexpr float kStyleButtonStep = 250;
constexpr engine::Vec2 kFirstStyleButton{187, 457};

// The hair covers the model, the comb passes over the hair and the box lies over the comb. The
// button bar goes to the UI layer and the guide straight onto this layer, so their numbers are not
// compared with the first four.
constexpr int kModelZ = 0;
constexpr int kHairZ = 1;
constexpr int kCombZ = 9;
constexpr int kBoxZ = 10;
constexpr int kButtonBarZ = 100;
constexpr int kGuideZ = 1000;
constexpr float kGuideNarrationSeconds = 8;
constexpr float kGuideShowSeconds = 0.3f;
constexpr float kPulseSeconds = 0.8f;
constexpr float kPulseHigh = 1.2f;

// Fills one or two numbers into a path or name. A format with a single %d ignores the second:
// kStyleButtonName with 3 gives hair3, while kStagePicture with 2 and 1 gives
// content/dress/hair/process/2_1.png. Text beyond 95 characters would be cut off.
std::string numbered(const char* format, int first, int second = 0) {
    char text[96];
    std::snprintf(text, sizeof text, format, first, second);
    return text;
}

engine::Action* pulse() {
    return engine::RepeatForever::create(engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, kPulseHigh),
                                                                  engine::ScaleTo::create(kPulseSeconds, 1.0f)));
}
}  // namespace

HairScene::HairScene() = default;
HairScene::~HairScene() = default;

engine::Scene* HairScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (HairScene* layer = create()) scene->addChild(layer);
    return scene;
}

bool HairScene::init() {
    if (!initWithCSBFile(kLayout)) return false;
    state::GameData::getInstance()->setupDressDataMap();
    hideLayoutButton();
    setBackground(kBackground);
    // The hair is placed from the model's position, so addModel must have set that before addHair
    // runs.
    addHair(addModel());
    addChooseBox();
    addComb();
    addButtonBar();
    return true;
}

void HairScene::hideLayoutButton() {
    if (auto* button = findViewByName<engine::ui::Button>(getRootNode(), kHiddenLayoutButton))
        button->setVisible(false);
}

engine::Sprite* HairScene::addModel() {
    engine::Sprite* model = engine::Sprite::create(kModel);
    if (!model) {
        // The hair is placed from the model; without her picture it still needs her place.
        ENGINE_ERROR("no model picture %s", kModel);
        model = engine::Sprite::create();
    }
    model->setName("model");
    // With the anchor in the middle of her lower edge, the y of -150 puts that edge below the
    // bottom of the screen.
    model->setAnchorPoint({0.5f, 0});
    CMVisibleRect::setPosition(model, kModelPosition, BorderType::Design, BorderType::Bottom);
    addToContentLayer(model, kModelZ, 0);
    return model;
}

void HairScene::addHair(engine::Sprite* model) {
    hairSprite_ = engine::Sprite::create(kTousledHair);
    if (!hairSprite_) {
        ENGINE_ERROR("no hair picture %s: every stroke of the comb counts", kTousledHair);
        return;
    }
    hairSprite_->setName("hair");
    hairSprite_->setPosition(model->getPosition() + kHairOffset);
    addToContentLayer(hairSprite_, kHairZ, 0);
}

void HairScene::addChooseBox() {
    chooseBox_ = engine::Sprite::create(kBox);
    if (!chooseBox_) {
        ENGINE_ERROR("no style box %s", kBox);
        chooseBox_ = engine::Sprite::create();
        chooseBox_->setContentSize(kBoxSize);
    }
    chooseBox_->setName("hair_box");
    CMVisibleRect::setPosition(chooseBox_, kBoxPosition);
    // Closed until enterCheck scales it up. The buttons are children of the box, so they grow with
    // it and their positions are in its space.
    chooseBox_->setScale(0);
    addToContentLayer(chooseBox_, kBoxZ, 0);
    addStyleButton(kCancelTag, kCancelPicture, "hair_cancel", kCancelPosition);
    for (int i = 1; i <= kStyleCount; ++i) {
        // Two columns, filled row by row: style 1 lands at (187, 457), 2 at (437, 457), 3 at (187,
        // 207) and 4 at (437, 207).
        engine::Vec2 position{kFirstStyleButton.x + static_cast<float>((i - 1) % 2) * kStyleButtonStep,
                              kFirstStyleButton.y - static_cast<float>((i - 1) / 2) * kStyleButtonStep};
        addStyleButton(i, numbered(kStyleButtonPicture, i).c_str(), numbered(kStyleButtonName, i).c_str(), position);
    }
}

void HairScene::addStyleButton(int tag, const char* picture, const char* name, engine::Vec2 position) {
    engine::ui::Button* button = engine::ui::Button::create(picture);
    if (!button) {
        ENGINE_ERROR("no style button %s", picture);
        return;
    }
    button->setPosition(position);
    button->addTouchEventListener([this](Widget* sender, TouchEventType type) { onHairClicked(sender, type); });
    // The tag carries the choice: onHairClicked reads it back as the style number or as cancel.
    chooseBox_->addChild(button, 0, tag);
    button->setName(name);
}

void HairScene::addComb() {
    comb_ = widgets::MoveSprite::create(kComb);
    if (!comb_) {
        ENGINE_ERROR("no comb %s: a chosen style is shown finished", kComb);
        return;
    }
    comb_->setName("comb");
    CMVisibleRect::setPosition(comb_, kCombStart);
    addToContentLayer(comb_, kCombZ, 0);
    comb_->setTouchListener(this);
    // Disabled while it waits and slides; slideCombIn enables it on arrival.
    comb_->setEnable(false);
}

void HairScene::addButtonBar() {
    buttonLayer_ = navigation::UIButtonLayer::create(kButtonBarLayout, false);
    if (!buttonLayer_) return;
    addToUILayer(buttonLayer_, kButtonBarZ, 0);
    buttonLayer_->setGoMap(false);
    buttonLayer_->setDelegate([this](engine::Ref* sender, TouchEventType type) { return onBarButton(sender, type); });
    buttonLayer_->setNextBtnVisable(false);
}

void HairScene::onEnter() {
    StudioLayer::onEnter();
    enterCheck();
    if (buttonLayer_) buttonLayer_->playEnterAction();
    CMAudioUtil::getInstance()->playBackGroundMusic(kMusic);
    platform::Analytics::getInstance()->sendScreenEvent(kScreenName);
}

void HairScene::enterCheck() {
    if (framework::GuideLayer* guide = framework::GuideLayer::create(kGuidePicture)) {
        guide->playGuideEffect(kNarration, kGuideNarrationSeconds);
        addChild(guide, kGuideZ);
        guide->showWithScale(kGuideShowSeconds);
    }
    platform::AdsManager::getInstance()->showAds(platform::BANNER);
    // A choice removes the box for good, so it may be gone if the layer is entered again.
    if (chooseBox_) chooseBox_->runAction(engine::ScaleTo::create(kBoxOpenSeconds, 1.0f));
}

// A comb held while the scene goes would otherwise keep its loop playing in every scene after this one.
void HairScene::onExit() {
    stopCombSound();
    StudioLayer::onExit();
}

void HairScene::onEnterTransitionDidFinish() {
    engine::Node::onEnterTransitionDidFinish();
}

bool HairScene::onBackKeyDown() {
    return true;
}

void HairScene::onHairClicked(engine::Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // Only a finished press counts. Once a choice is made chooseBox_ is empty, which also turns
    // away a press on a second button.
    if (type != TouchEventType::Ended || !button || !chooseBox_) return;
    // Read before the box goes, since removing the box may take the button with it.
    int style = button->getTag();
    CMAudioUtil::getInstance()->playEffect(kButtonSound);
    chooseBox_->removeFromParent();
    chooseBox_.reset();
    // Stored before the comb comes in, because showStage reads the style back from GameData, and
    // with no comb slideCombIn calls it at once. A cancel is stored too, as -1.
    state::GameData::getInstance()->setDressDataByName(kHairKey, style);
    if (style == kCancelTag) {
        leaveForDressUp();
        return;
    }
    slideCombIn();
}

void HairScene::slideCombIn() {
    if (!comb_) {
        showStage(kStageCount);
        finishCombing();
        return;
    }
    // The slide is relative: 1120 - 800 = 320 in design units, the same x as the model's. The
    // position is saved only on arrival, so the saved place is the resting one and not the start.
    // The action runs on the comb itself, so the callback makes do with a plain pointer.
    comb_->runAction(engine::Sequence::create(engine::MoveBy::create(kCombSlideSeconds, kCombSlide),
                                              engine::CallFunc::create([comb = comb_.get()] {
                                                  comb->savePosition();
                                                  comb->setEnable(true);
                                              })));
}

// A second finger on the comb starts the loop again: the one already playing is stopped first.
void HairScene::touchBegan(widgets::MoveSprite*, int) {
    stopCombSound();
    spraySoundId_ = CMAudioUtil::getInstance()->playEffect(kCombSound, true);
}

void HairScene::touchEnded(widgets::MoveSprite*, int) {
    stopCombSound();
}

void HairScene::touchMoved(widgets::MoveSprite*, int) {
    // finishCombing empties comb_, so a move that still arrives afterwards is ignored.
    if (!comb_ || !isCombOnHair()) return;
    // This counts move events on the hair, not distance, and moves off the hair leave it as it is.
    // The count starts at 1, so the 39th counted move makes it 40 and shows stage 1; 80 shows
    // stage 2, and 120 / 40 = 3 equals kStageCount and ends the combing.
    ++combMoves_;
    if (combMoves_ % kMovesPerStage != 0) return;
    int stage = combMoves_ / kMovesPerStage;
    showStage(stage);
    if (stage == kStageCount) finishCombing();
}

// Tests the comb's position point, not its outline. The hair's bounding box is in the space of the
// hair's parent, so the point goes from the comb's parent to the world and from there into that
// space. With no hair picture any place counts, so the step can still be finished.
bool HairScene::isCombOnHair() const {
    if (!hairSprite_) return true;
    engine::Node* hairParent = hairSprite_->getParent();
    engine::Node* combParent = comb_->getParent();
    if (!hairParent || !combParent) return false;
    engine::Vec2 combAt = hairParent->convertToNodeSpace(combParent->convertToWorldSpace(comb_->getPosition()));
    return hairSprite_->getBoundingBox().containsPoint(combAt);
}

void HairScene::showStage(int stage) {
    if (!hairSprite_) return;
    int style = state::GameData::getInstance()->getDressDataByName(kHairKey);
    hairSprite_->setTexture(numbered(kStagePicture, style, stage));
}

void HairScene::finishCombing() {
    if (comb_) {
        comb_->setVisible(false);
        comb_->removeFromParent();
        comb_.reset();
    }
    // The finger can still be down when the last stage is reached, so the loop is stopped here and
    // not left to touchEnded.
    stopCombSound();
    Widget* next = buttonLayer_ ? findViewByName<Widget>(buttonLayer_->getRootNode(), kNextName) : nullptr;
    // Next is the way out of this step, so without it the player would be stuck here.
    if (!next) {
        ENGINE_ERROR("no %s in %s: on to dress-up at once", kNextName, kButtonBarLayout);
        leaveForDressUp();
        return;
    }
    next->setVisible(true);
    next->runAction(pulse());
}

void HairScene::stopCombSound() {
    // An id of 0 means no loop is playing. Clearing it after the stop lets the touch handlers,
    // finishCombing and onExit call this in any order.
    if (spraySoundId_ == 0) return;
    CMAudioUtil::getInstance()->stopEffectBySoundId(spraySoundId_);
    spraySoundId_ = 0;
}

bool HairScene::onBarButton(engine::Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // Next is known by its node name, the one finishCombing looks up, so a rename in the layout
    // has to reach kNextName too.
    if (type == TouchEventType::Ended && button && button->getName() == kNextName) leaveForDressUp();
    return true;
}

// Straight into dress-up with a fade: no loading screen, and not counted as a new activity.
void HairScene::leaveForDressUp() {
    // A second press on Next would otherwise build and swap in another dress-up scene.
    if (leaving_) return;
    engine::Scene* next = navigation::SceneEnterController::fadeInto(navigation::Route::Dress)();
    if (!next) {
        ENGINE_WARN("No scene for %s yet", navigation::RouteTable::nameOf(navigation::Route::Dress));
        return;
    }
    // Set only once there is a scene to go to, so after a failed try Next can be pressed again.
    leaving_ = true;
    engine::Director::getInstance()->replaceScene(next);
}

}  // namespace scenes
