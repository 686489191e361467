/*
 * Sets up the feeding scene and leads the player to the choice of a food. The stages follow one
 * another by callbacks: initModel builds the baby, the table, the button bar and the apron; the
 * apron's slide ends in apronArrived; a drag over the dress goes through putApronOn to apronIsOn,
 * which plays the layout's opening animation. After that a tap on a tab empties the item layer and
 * starts one game. The apron, the tab and the current item are held weakly, so code that runs
 * after a delay fetches them again and tests for null.
 */
#include "scenes/food/FoodScene.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/Log.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Timeline.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/dialogs/PopDialog.h"
#include "framework/hand/TipHand.h"
#include "framework/helpers/CMVisibleRect.h"
#include "navigation/UIButtonLayer.h"
#include "platform/ads/AdsManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/system/QUVInternalLibManager.h"
#include "scenes/food/FoodSteps.h"
#include "state/GameData.h"
#include "widgets/sprites/MoveSprite.h"

namespace scenes {

using engine::Vec2;
using engine::ui::CheckBox;
using engine::ui::CheckBoxEventType;
using food::audio;
using framework::BorderType;
using framework::CMVisibleRect;

namespace {
constexpr const char* kSkeleton = "animation/eat/%ld/skeleton.json";
constexpr const char* kAtlas = "animation/eat/%ld/skeleton.atlas";
constexpr const char* kIdle = "daiji";
constexpr const char* kBackground = "content/eat/bg.jpg";
constexpr const char* kTable = "content/eat/table.png";
constexpr const char* kApron = "content/eat/apron.png";
constexpr const char* kButtonBarLayout = "ui/btn_3.csb";
constexpr const char* kHand = "hand_motion";
constexpr const char* kAppear = "in";
constexpr const char* kMusic = "sound/bgm/map&feed.mp3";
constexpr const char* kGuideVoice = "sound/guide/guide feed.mp3";
constexpr const char* kBabyVoice = "sound/effect/baby%ld.mp3";
constexpr const char* kTabSound = "sound/ui/button_common2.mp3";
constexpr const char* kScreenName = "brivo2.0_nonecore_feed";
constexpr const char* kRateDialog = "rate";
constexpr const char* kRateLayout = "ui/rateus.csb";
constexpr const char* kAgreedToRateKey = state::GameData::kRateUsKey;
constexpr int kRateEvery = 3;

const Vec2 kModelPlace{320, -160};
const Vec2 kTablePlace{320, 20};  // design x, y from the bottom edge
const Vec2 kApronStart{1000, 400};
const Vec2 kHandAnchor{0.65f, 0.7f};
// The hint's end is a point of the layer, not of the design area.
const Vec2 kApronHintEnd{320, 520};
// The apron settles this far above the middle of the dress's lower edge.
constexpr float kApronAboveHem = 80;
constexpr int kButtonBarZ = 100;
constexpr int kHandZ = 100;

// The format takes one long, the model id plus one: id 0 gives animation/eat/1/skeleton.json. The
// same number picks the skeleton, the atlas and the baby's voice.
std::string withModelNumber(const char* format) {
    char text[128];
    std::snprintf(text, sizeof text, format, state::GameData::getInstance()->getModelId() + 1);
    return text;
}
}  // namespace

FoodScene::FoodScene() = default;

FoodScene::~FoodScene() = default;

engine::Scene* FoodScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (FoodScene* layer = create()) scene->addChild(layer);
    return scene;
}

bool FoodScene::init() {
    return initWithCSBFile(kLayout);
}

// The baby, the table, the apron and the item layer all go into the content layer at z 0, so the
// order of adding decides what covers what: the table stands in front of the baby, and the foods
// lie over everything added before them.
void FoodScene::initModel() {
    model_ = engine::SkeletonNode::createWithFile(withModelNumber(kSkeleton), withModelNumber(kAtlas), 1.0f);
    if (model_) {
        model_->setAnimation(0, kIdle, true);
        model_->setName("model");
        // The skeleton has an apron of its own; it stays invisible until apronIsOn shows it in
        // place of the dragged one.
        if (engine::Slot* slot = model_->findSlot(kApronSlot)) slot->setAlpha(0);
        CMVisibleRect::setPosition(model_, kModelPlace);
        addToContentLayer(model_, 0, 0);
    } else {
        ENGINE_ERROR("no baby %s: the table is laid all the same", withModelNumber(kSkeleton).c_str());
    }
    setBackground(kBackground);
    addTable();
    addButtonBar();
    if (engine::ui::Timeline* timeline = getTimeline()) {
        timeline->play(kAppear, false);
        // Playing first selects the animation, and the jump to frame 1 then holds the layout at
        // its start until apronIsOn plays it in earnest.
        timeline->gotoFrameAndPause(1);
    }
    if (buttonBar) {
        buttonBar->setNextBtnVisable(false);
        buttonBar->playEnterAction();
    }
    // This must follow the timeline's pause and the hiding of the next button, because without an
    // apron it calls apronIsOn at once, and those two steps would undo what that does. The item
    // layer does not exist yet at that point, so apronIsOn must not use it.
    addApron();
    itemLayer = engine::Layer::create();
    itemLayer->setContentSize(getContentLayer()->getContentSize());
    addToContentLayer(itemLayer, 0, 0);
}

void FoodScene::addTable() {
    engine::Sprite* table = engine::Sprite::create(kTable);
    if (!table) {
        ENGINE_ERROR("no table %s", kTable);
        return;
    }
    table->setAnchorPoint({0.5f, 0});
    CMVisibleRect::setPosition(table, kTablePlace, BorderType::Design, BorderType::Bottom);
    addToContentLayer(table, 0, 0);
}

void FoodScene::addButtonBar() {
    buttonBar = navigation::UIButtonLayer::create(kButtonBarLayout, true);
    if (buttonBar) addToUILayer(buttonBar, kButtonBarZ, 0);
}

// Without the apron, or a dress to put it on, the table is ready at once: nothing else could lead on.
void FoodScene::addApron() {
    widgets::MoveSprite* sprite =
        model_ && model_->findSlot(kDressSlot) ? widgets::MoveSprite::create(kApron) : nullptr;
    if (!sprite) {
        ENGINE_ERROR("no apron %s or no slot %s: straight to the food", kApron, kDressSlot);
        apronIsOn();
        return;
    }
    apron = sprite;
    CMVisibleRect::setPosition(sprite, kApronStart);
    // Not to be dragged during the slide, since the home to spring back to is saved only in
    // apronArrived.
    sprite->setEnable(false);
    sprite->setTouchListener(this);
    addToContentLayer(sprite, 0, 0);
    sprite->setTag(kApronTag);
    sprite->runAction(engine::Sequence::create(engine::MoveBy::create(kSlideSeconds, {-500, 0}),
                                               engine::CallFunc::create([this] { apronArrived(); })));
}

void FoodScene::apronArrived() {
    widgets::MoveSprite* sprite = apron.get();
    if (!sprite) return;
    sprite->setEnable(true);
    sprite->savePosition();
    hintHand = framework::TipHand::create(kHand);
    if (!hintHand) return;
    hintHand->setPosition(sprite->getPosition());
    hintHand->setAnchorPoint(kHandAnchor);
    addToUILayer(hintHand, kHandZ, 0);
    hintHand->doMoveAnimation(sprite->getPosition(), kApronHintEnd, true);
}

// Taken while it is still being dragged, as soon as it is over the dress.
void FoodScene::putApronOn() {
    widgets::MoveSprite* sprite = apron.get();
    engine::Slot* dress = model_ ? model_->findSlot(kDressSlot) : nullptr;
    if (!sprite || !dress || !slotRect(kDressSlot).containsPoint(sprite->getPosition())) return;
    // The end point is the middle of the dress's lower edge, raised by kApronAboveHem. With lower
    // corners at (250, 200) and (390, 200) the apron settles at (320, 280).
    const engine::QuadCorners& corners = dress->getCorners();
    Vec2 hem{(corners.bottomLeft.x + corners.bottomRight.x) / 2,
             (corners.bottomLeft.y + corners.bottomRight.y) / 2 + kApronAboveHem};
    // Turned off before the slide starts, because the finger is still dragging and another report
    // over the dress would start a second slide.
    sprite->setTouchEnabled(false);
    sprite->runAction(engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, hem),
                                               engine::CallFunc::create([this] { apronIsOn(); })));
}

// Reached at the end of the apron's slide or straight from addApron when there is nothing to drag,
// so the sprite, the model and the slot may each be missing here.
void FoodScene::apronIsOn() {
    if (buttonBar) buttonBar->setNextBtnVisable(true);
    if (widgets::MoveSprite* sprite = apron.get()) sprite->removeFromParent();
    if (engine::Slot* slot = model_ ? model_->findSlot(kApronSlot) : nullptr) {
        slot->setAlpha(1);
    } else {
        ENGINE_WARN("no slot %s: the apron is not seen on the baby", kApronSlot);
    }
    if (engine::ui::Timeline* timeline = getTimeline()) timeline->play(kAppear, false);
}

CheckBox* FoodScene::getCurrentTab() const {
    return currentTab.get();
}

widgets::MoveSprite* FoodScene::getCurrentItem() const {
    return currentItem.get();
}

engine::Rect FoodScene::slotRect(const std::string& name) const {
    engine::Slot* slot = model_ ? model_->findSlot(name) : nullptr;
    return slot ? slot->getCorners().toRect() : engine::Rect{};
}

void FoodScene::onEnter() {
    MakeUpLayer::onEnter();
    audio()->playBackGroundMusic(kMusic);
    audio()->playEffect(kGuideVoice);
    audio()->playEffect(withModelNumber(kBabyVoice));
    platform::Analytics::getInstance()->sendScreenEvent(kScreenName);
    enterCheck();
}

// A finger still on the apple when the table goes would leave its loop playing in every scene after it.
void FoodScene::onExit() {
    stopPeelSound();
    MakeUpLayer::onExit();
}

// Unlike the map, a counter of 0 asks too.
void FoodScene::enterCheck() {
    bool agreed = engine::UserDefault::getInstance()->getBoolForKey(kAgreedToRateKey, false);
    // With kRateEvery at 3 the question comes at counts 0, 3, 6 and so on, until the stored
    // agreement ends it. The banner below is shown in either case.
    if (state::GameData::getInstance()->getRateUsTime() % kRateEvery == 0 && !agreed) askForRating();
    platform::AdsManager::getInstance()->showAds(platform::BANNER);
}

void FoodScene::askForRating() {
    framework::PopDialog::showInNode(
        this, kRateDialog,
        [] {
            platform::QUVInternalLibManager::getInstance()->rateUs();
            engine::UserDefault* settings = engine::UserDefault::getInstance();
            // The key is set in this callback alone, so a dialog left without it changes nothing
            // and a later visit may ask again.
            settings->setBoolForKey(kAgreedToRateKey, true);
            settings->flush();
        },
        getUILayer(), {}, kRateLayout);
}

CheckBox* FoodScene::tab(const char* name) const {
    return findViewByName<CheckBox>(getRootNode(), name);
}

void FoodScene::enableTabs(bool enabled) {
    for (const char* name : kTabs) {
        if (CheckBox* box = tab(name)) box->setEnabled(enabled);
    }
}

void FoodScene::unselectCurrentTab() {
    if (CheckBox* box = currentTab.get()) box->setSelected(false);
}

// A tap on the tab already chosen only keeps it chosen. After a refusal the tab still remembered is unselected
// already, and choosing it again must leave it selected. The shavings and the peel loop belong to no item: they
// would stay behind when the apple goes with the layer's other items.
void FoodScene::onCheckBoxClick(engine::Ref* sender, CheckBoxEventType type) {
    auto* box = dynamic_cast<CheckBox*>(sender);
    if (!box) return;
    if (type == CheckBoxEventType::Unselected) {
        box->setSelected(true);
        return;
    }
    hideHint();
    audio()->playEffect(kTabSound);
    removeEffect();
    stopPeelSound();
    // The wait in pourInto runs as an action on the item itself, so a pouring under way ends with
    // its item and cannot fill a vessel of the next game.
    itemLayer->removeAllChildren();
    if (currentTab.get() != box) unselectCurrentTab();
    currentTab = box;
    showThingsByName(box->getName());
}

void FoodScene::showThingsByName(const std::string& name) {
    // Cleared first so that no game starts with the item of the last one. A name that matches none
    // of the four leaves the table empty.
    currentItem = nullptr;
    if (name == "apple") {
        appleGame();
    } else if (name == "cornflakes") {
        cornGame();
    } else if (name == "ice") {
        iceGame();
    } else if (name == "milk") {
        milkGame();
    }
}

}  // namespace scenes
