/*
 * Builds the spa scene and turns what the tray's tools report into changes on the face. init loads
 * the layout, the button bar and the tray, and the first onEnter plays the entrance and unlocks
 * the tray. From then on toolBegin, toolMove, toolEnd and logicDone recognise a tool by its page
 * and index and change the alpha of named slots on the shared model. Strokes of the mask brush add
 * up in maskStrokes until toolEnd starts the clock. Model and tray may both be missing, so slots
 * and tools are looked up through slot and toolAt, which then return null.
 */
#include "scenes/spa/SpaScene.h"

#include <algorithm>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/Log.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/Event.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Timeline.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/dialogs/GuideLayer.h"
#include "framework/dialogs/PopDialog.h"
#include "framework/helpers/CMVisibleRect.h"
#include "navigation/SceneEnterController.h"
#include "navigation/UIButtonLayer.h"
#include "platform/ads/AdsManager.h"
#include "platform/analytics/Analytics.h"
#include "scenes/spa/GameLayer.h"
#include "scribble/ScribbleSpineNode.h"
#include "state/GameData.h"
#include "tools/core/LogicData.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolManager.h"
#include "tools/core/ToolPageControl.h"
#include "tools/logics/Logic_2.h"
#include "tools/logics/MySpineLogic_Pop.h"
#include "tools/logics/SpineLogicSpa.h"

namespace scenes {

namespace {
constexpr const char* kLayout = "ui/makeup.csb";
constexpr const char* kBackground = "content/bg/spamake_bg.jpg";
constexpr const char* kSkeleton = "animation/spa/skeleton.json";
constexpr const char* kAtlas = "animation/spa/skeleton.atlas";
constexpr const char* kIdle = "animation";
constexpr int kIdleTrack = 1;
constexpr engine::Vec2 kModelAt{120, 200};
constexpr const char* kButtonBar = "ui/btn_3.csb";
// revealCleanFace looks for the same name in SpaMask.cpp.
constexpr const char* kNext = "btn_next";
constexpr const char* kToolTable = "spa/tool/SpaConfig0001.csv";
constexpr float kTrayHeight = 200, kTrayMargin = 40;
constexpr int kManagerZ = 49;
constexpr engine::Vec2 kTrayAt{320, 85};
constexpr const char* kDot = "content/ui/point_2.png";
constexpr const char* kSelectedDot = "content/ui/point_1.png";
constexpr const char* kTrayEntrance = "table_in";
constexpr float kTrayToFirstPage = 1.0f;
constexpr const char* kGuide = "content/guide/1.png";
constexpr const char* kNarration = "sound/story/spa.mp3";
constexpr float kNarrationSeconds = 10;
constexpr int kGuideZ = 1000;
constexpr float kGuideScaleSeconds = 0.3f;
constexpr const char* kMusic = "sound/bgm/spa.mp3";
constexpr const char* kScreenName = "brivo2.0_core_spa";
constexpr const char* kNextSound = "sound/ui/button_next.mp3";
constexpr const char* kBackSound = "ui/button_common.mp3";
constexpr const char* kSpaDoneKey = state::GameData::kMapLevelKeys[1];

constexpr const char* kShampooVoice = "sound/spa/spa_shampo.mp3";
constexpr const char* kWaterVoice = "sound/spa/spa_water.mp3";
constexpr const char* kNoseVoice = "sound/spa/spa_nose.mp3";
constexpr const char* kBrowVoice = "sound/spa/spa_brow.mp3";
constexpr const char* kMaskVoice = "sound/spa/spa_mask.mp3";

constexpr const char* kClosedEyes = "close_eye";
constexpr const char* kWater = "dropwater";
constexpr const char* kDirt = "dirty2";
constexpr const char* kFacialMask = "facial_mask2";
// Hidden until a tool puts them on.
constexpr std::array kHiddenAtStart{"mask", "nosepaste2", "bubblerange2", "washing_position2", "1",
                                    "2",    "3",          "liphair2"};

// Where on the face the mask brush counts its strokes, in world points.
constexpr engine::Rect kMaskArea{200, 400, 300, 400};
// Ten steps of 0.1 take a slot from fully shown to nothing in half a second.
constexpr int kWashSteps = 10;
constexpr float kWashStepSeconds = 0.05f;
constexpr float kWashStep = 0.1f;
// A slot at or below this alpha counts as washed already, and washAway leaves it alone.
constexpr float kStillThere = 0.1f;

// A tool's place in the tray, in the form toolAt takes it.
struct Position {
    int page, index;
};
// These places have to agree with the order of the tools in kToolTable. A tool moved there without
// a change here would get another tool's effects.
constexpr Position kShampoo{1, 1}, kFaceWash{1, 2}, kScrub{1, 3}, kShower{1, 4};
constexpr Position kNoseStrip{2, 1}, kTowel{2, 2}, kNeedle{3, 1}, kTweezers{4, 1}, kSecondTowel{4, 4};
// kMaskBrush is the place SpaMask.cpp knows as kBrushPage and kBrushIndex.
constexpr Position kMaskBrush{6, 1}, kWipe{7, 1};
constexpr std::array kLatherTools{kShampoo, kFaceWash, kScrub};

engine::Action* after(float seconds, std::function<void()> call) {
    return engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(call)));
}
}  // namespace

// Returns a scene even when the spa fails to initialise; it is then empty.
engine::Scene* SpaScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (SpaScene* spa = create()) scene->addChild(spa);
    return scene;
}

SpaScene* SpaScene::create() {
    auto* spa = new SpaScene();
    if (!spa->init()) {
        // A new object holds one reference, so releasing it here destroys the half-built spa. On
        // success autorelease hands that reference over, and the caller has to keep the spa, as
        // scene() does by adding it as a child.
        spa->release();
        return nullptr;
    }
    spa->autorelease();
    return spa;
}

// The canvases painted here belong to this visit of the spa only.
SpaScene::~SpaScene() {
    // During shutdown the director and its caches may already be gone, so nothing below may run
    // then.
    if (!isEngineAlive()) return;
    engine::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    scribble::ScribbleSpineNode::clearScribbleNodeInCache("");
}

bool SpaScene::init() {
    if (!SpaLayer::initWithCSBFile(kLayout)) return false;
    setBackground(kBackground);
    // The layout brings these two buttons along, but this scene takes its buttons from kButtonBar.
    for (const char* name : {"Button_2", "Button_1"}) {
        if (auto* button = findViewByName<engine::ui::Button>(getRootNode(), name)) button->setVisible(false);
    }
    initUI();
    initTool();
    return true;
}

void SpaScene::initModel() {
    engine::SkeletonNode* skeleton = engine::SkeletonNode::createWithFile(kSkeleton, kAtlas, 1.0f);
    if (!skeleton) {
        // The spa goes on without a face: model stays null, slot finds nothing, and the methods
        // that change slots do nothing.
        ENGINE_ERROR("no spa model in %s", kSkeleton);
        return;
    }
    framework::CMVisibleRect::setPosition(skeleton, kModelAt, framework::Design, framework::Design);
    addToContentLayer(skeleton, 0, 0);
    skeleton->addAnimation(kIdleTrack, kIdle, false, 0);
    model = skeleton;
}

// Gives the face its starting look: eyes open, and everything a tool will add later hidden.
void SpaScene::replaceModel() {
    openEye();
    for (const char* name : kHiddenAtStart) hideBone(name);
}

void SpaScene::initUI() {
    buttonLayer = navigation::UIButtonLayer::create(kButtonBar, true);
    if (!buttonLayer) return;
    addToUILayer(buttonLayer.get(), 0, 0);
    auto onNextTouched = [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { onNext(sender, type); };
    if (auto* next = findViewByName<engine::ui::Button>(buttonLayer->getRootNode(), kNext, onNextTouched)) {
        // Stays hidden until revealCleanFace shows it, so the child cannot finish the spa before
        // the mask has set.
        next->setVisible(false);
    }
}

void SpaScene::onNext(engine::Ref* sender, engine::ui::TouchEventType type) {
    // The handler gets every phase of a touch. Without this test one tap could save and change
    // scene more than once.
    if (type != engine::ui::TouchEventType::Ended) return;
    framework::CMAudioUtil::getInstance()->playEffect(kNextSound);
    engine::UserDefault::getInstance()->setBoolForKey(kSpaDoneKey, true);
    // Written out before leaving, so the finished spa is on record before the map opens.
    engine::UserDefault::getInstance()->flush();
    navigation::SceneEnterController::getInstance()->enterMapScene();
}

void SpaScene::initTool() {
    tools::ToolManager* manager = tools::ToolManager::getInstance();
    // The manager is shared and outlives this scene. What an earlier scene left in it is cleared
    // before this scene's layer and click callback are registered.
    manager->clear(true);
    manager->clearToolfnCall();
    manager->registerManager(getContentLayer(), kManagerZ);
    manager->setToolClickCallback([this](tools::Tool* tool) { toolClick(tool); });

    tools::ToolPageControl* tray = loadTools(kToolTable, kTrayHeight, kTrayMargin);
    // Set even when the tray is null; toolAt then answers null for every place and no tool
    // matches.
    pageControl = tray;
    if (!tray) return;
    tray->setIgnoreAnchorPointForPosition(false);
    tray->setAnchorPoint({0.5f, 0});
    framework::CMVisibleRect::setPosition(tray, kTrayAt, framework::Design, framework::Bottom);
    // Without a layout the tray still has to be there to be played.
    engine::Node* root = getRootNode();
    if (root) {
        root->addChild(tray);
    } else {
        addToUILayer(tray);
    }
    // The tray opens on the mask page, and the first onEnter scrolls it back to page 1, so the
    // child sees the tools run past.
    tray->setPage(kMaskPage);
    tray->setIndicate(kDot, kSelectedDot);
    // Has to come after pageControl is set, because the brush is looked up through it.
    coverMaskBrush();
}

void SpaScene::onEnter() {
    SpaLayer::onEnter();
    framework::CMAudioUtil::getInstance()->playBackGroundMusic(kMusic);
    platform::AdsManager::getInstance()->showAds(platform::BANNER);
    // onEnter can run more than once in a scene's life. Music, banner and screen event come each
    // time, but the entrance, the scroll and the guide only the first time.
    if (!entered) {
        entered = true;
        if (buttonLayer) buttonLayer->playEnterAction();
        // Locked until the scroll to page 1 has ended, so a swipe cannot interfere with it.
        if (pageControl) pageControl->setTouchLock(true);
        // Timeline and scroll call back later, so they hold the scene weakly and check it before
        // use.
        engine::WeakPtr<SpaScene> self = this;
        auto toFirstPage = [self] {
            if (!self || !self->pageControl) return;
            self->pageControl->scrollToPage(1, kTrayToFirstPage, [self](long) {
                if (self && self->pageControl) self->pageControl->setTouchLock(false);
            });
        };
        engine::ui::Timeline* timeline = getTimeline();
        if (timeline && timeline->hasAnimation(kTrayEntrance)) {
            timeline->play(kTrayEntrance, false);
            timeline->setLastFrameCallFunc([self, toFirstPage] {
                if (self && self->getTimeline()) self->getTimeline()->clearLastFrameCallFunc();
                toFirstPage();
            });
        } else {
            // No entrance to wait for: the tray must not stay locked.
            toFirstPage();
        }
        enterCheck();
    }
    platform::Analytics::getInstance()->sendScreenEvent(kScreenName);
}

void SpaScene::onExit() {
    // The sound plays in the shared audio helper and would go on after the scene. Resetting the id
    // keeps a second exit from stopping it again.
    if (isClockRunning()) {
        framework::CMAudioUtil::getInstance()->stopEffectBySoundId(clockSoundId);
        clockSoundId = kNoClock;
    }
    SpaLayer::onExit();
}

void SpaScene::enterCheck() {
    if (framework::GuideLayer* guide = framework::GuideLayer::create(kGuide)) {
        guide->playGuideEffect(kNarration, kNarrationSeconds);
        addChild(guide, kGuideZ);
        guide->showWithScale(kGuideScaleSeconds);
    }
    platform::AdsManager::getInstance()->showAds(platform::BANNER);
}

// Reports the key as handled in both cases. While getonMoreGame is true the press is swallowed;
// otherwise a dialog is shown whose callback returns to the map. Unlike onNext, this way out does
// not mark the spa as done.
bool SpaScene::onBackKeyDown() {
    if (state::GameData::getInstance()->getonMoreGame()) return true;
    framework::CMAudioUtil::getInstance()->playEffect(kBackSound);
    framework::PopDialog::showInNode(
        engine::Director::getInstance()->getRunningScene(), "title2",
        [] { navigation::SceneEnterController::getInstance()->enterMapScene(); }, getUILayer(), {}, "popup.csb");
    return true;
}

void SpaScene::playModelSoundByRandom(const std::vector<std::string>& files) {
    // A voice asked for during the gap is dropped, not queued. If the shower speaks at 0 seconds,
    // the scrub stays silent at 3 and is heard again at 5.
    if (voiceBusy) return;
    voiceBusy = true;
    framework::CMAudioUtil::getInstance()->playRandomEffect(files);
    runAction(after(kVoiceGap, [this] { voiceBusy = false; }));
}

// Shut eyes are a slot of their own, so alpha 1 shuts them and alpha 0 opens them.
void SpaScene::closeEye() {
    setSlotAlpha(kClosedEyes, 1.0f);
}

void SpaScene::openEye() {
    engine::Slot* eyes = slot(kClosedEyes);
    // Only eyes that are at least half shown count as shut: 1.0 goes to 0, while 0.3 is left as it
    // is.
    if (eyes && eyes->getColor().a >= 0.5f) eyes->setAlpha(0.0f);
}

void SpaScene::toolBegin(tools::Tool* tool) {
    SpaLayer::toolBegin(tool);
    // The three lather tools and the nose strip shut the eyes, but toolEnd does not open them for
    // these. They stay shut until the shower, a towel or the wipe ends, or the page turns.
    for (Position shut : {kShower, kFaceWash, kScrub, kShampoo, kTowel, kNoseStrip}) {
        if (isTool(tool, shut.page, shut.index)) closeEye();
    }
    if (isTool(tool, kShower.page, kShower.index)) {
        // The drops stay on the face after the shower ends, until one of the towels washes them
        // away in toolEnd.
        setSlotAlpha(kWater, 1.0f);
        playModelSoundByRandom({kWaterVoice});
    }
    for (Position lather : kLatherTools) {
        if (isTool(tool, lather.page, lather.index)) playModelSoundByRandom({kShampooVoice});
    }
    if (isTool(tool, kNoseStrip.page, kNoseStrip.index)) playModelSoundByRandom({kNoseVoice});
    if (isTool(tool, kTweezers.page, kTweezers.index)) playModelSoundByRandom({kBrowVoice});
    if (isTool(tool, kMaskBrush.page, kMaskBrush.index)) playModelSoundByRandom({kMaskVoice});
}

// Counts one stroke for each reported move of the mask brush over the face. The count is not reset
// when the finger lifts, so several short strokes add up.
void SpaScene::toolMove(tools::Tool* tool) {
    if (!isTool(tool, kMaskBrush.page, kMaskBrush.index)) return;
    engine::Sprite* brush = tool->getUseSprite();
    engine::Node* parent = brush ? brush->getParent() : nullptr;
    // The brush's position is in its parent's space, while kMaskArea is in world points covering x
    // 200 to 500 and y 400 to 800. A world point (350, 600) counts and (550, 600) does not.
    if (parent && kMaskArea.containsPoint(parent->convertToWorldSpace(brush->getPosition()))) ++maskStrokes;
}

void SpaScene::toolEnd(tools::Tool* tool) {
    SpaLayer::toolEnd(tool);
    for (Position opens : {kShower, kTowel, kSecondTowel, kWipe}) {
        if (isTool(tool, opens.page, opens.index)) openEye();
    }
    if (isTool(tool, kWipe.page, kWipe.index)) {
        engine::WeakPtr<tools::Tool> wipe = tool;
        // clearResults waits for the end of the fade. If the slot is already as good as gone,
        // washAway returns early and this callback is not run.
        washAway(kFacialMask, [wipe] {
            if (auto* logic = wipe ? dynamic_cast<tools::SpineLogic1_Spa*>(wipe->getLogic()) : nullptr) {
                logic->clearResults();
            }
        });
        return;
    }
    if (isTool(tool, kTowel.page, kTowel.index) || isTool(tool, kSecondTowel.page, kSecondTowel.index)) {
        washAway(kWater);
        return;
    }
    // Tested when the finger lifts, not at the 200th move: 199 strokes at that moment are not
    // enough, 200 are. The last two conditions keep a second clock from starting, one while the
    // first runs and the other after it.
    if (isTool(tool, kMaskBrush.page, kMaskBrush.index) && maskStrokes >= kMaskStrokesToFinish && !isClockRunning() &&
        !facialMask_) {
        startMaskClock();
    }
}

void SpaScene::logicDone(engine::EventCustom* event) {
    auto* data = event ? static_cast<tools::LogicData*>(event->getUserData()) : nullptr;
    if (!data) return;
    ENGINE_LOG("1=====%s", data->name.c_str());
    tools::Tool* tool = data->tool;
    bool lather = std::any_of(kLatherTools.begin(), kLatherTools.end(),
                              [&](Position p) { return isTool(tool, p.page, p.index); });
    // lather is true only for a tool that isTool matched, and that is never null, so the tool can
    // be used from here on.
    if (!lather || !tool->getLogic()) return;
    tools::Tool* shower = toolAt(kShower.page, kShower.index);
    if (auto* rinse = shower ? dynamic_cast<tools::MyLogic_2_Rect*>(shower->getLogic()) : nullptr) {
        // The shower takes over the foam before the lather tool clears its own, so it can rinse it
        // off later. Without a shower logic of this type nothing is cleared.
        rinse->addNode(tool->getLogic()->getLogicResults());
        tool->getLogic()->forceClearResult();
    }
    auto* foam = dynamic_cast<tools::MySpineLogic_Pop*>(tool->getLogic());
    // At 19 bubbles the dirt stays, at 20 it starts to fade.
    if (foam && static_cast<int>(foam->getBubbles().size()) >= kBubblesToCleanDirt) washAway(kDirt);
}

// Eyes left shut by a tool do not stay shut on the next page.
void SpaScene::pageChange(long page) {
    SpaLayer::pageChange(page);
    openEye();
}

// Schedules the fade and returns at once. On the early return `done` is dropped without being
// called.
void SpaScene::washAway(const std::string& slotName, std::function<void()> done) {
    engine::Slot* found = slot(slotName);
    if (!found || found->getColor().a <= kStillThere) return;
    engine::WeakPtr<SpaScene> self = this;
    auto lower = engine::CallFunc::create([self, slotName] {
        // The slot is looked up again at each step, because the scene or its model may have gone
        // since the last one.
        engine::Slot* washed = self ? self->slot(slotName) : nullptr;
        // The floor matters for slots that start below 1: from 0.95, nine steps leave 0.05 and the
        // tenth would go below zero. It also covers two fades running on one slot.
        if (washed) washed->setAlpha(std::max(0.0f, washed->getColor().a - kWashStep));
    });
    auto steps = engine::Repeat::create(engine::Sequence::create(engine::DelayTime::create(kWashStepSeconds), lower),
                                        kWashSteps);
    // An empty std::function throws when called, so the final step is added only when there is
    // something to call.
    if (done) {
        runAction(engine::Sequence::create(steps, engine::CallFunc::create(std::move(done))));
    } else {
        runAction(steps);
    }
}

GameLayer* SpaScene::getMiniGame() const {
    return miniGame_.get();
}

bool SpaScene::isTool(const tools::Tool* tool, int page, int index) const {
    // The first test matters when a place is empty: toolAt then gives null, and a null tool must
    // not match it.
    return tool && tool == toolAt(page, index);
}

tools::Tool* SpaScene::toolAt(int page, int index) const {
    return pageControl ? pageControl->getTool(page, index) : nullptr;
}

engine::Slot* SpaScene::slot(const std::string& name) const {
    return model ? model->findSlot(name) : nullptr;
}

void SpaScene::setSlotAlpha(const std::string& name, float alpha) {
    if (engine::Slot* found = slot(name)) found->setAlpha(alpha);
}

// Named corners, whatever order a record keeps them in.
SpaScene::Quad SpaScene::quadOf(const engine::Slot& slot) {
    const engine::QuadCorners& c = slot.getCorners();
    // The middle between two opposite corners: 100 and 300 give 200.
    float middleX = (c.topLeft.x + c.bottomRight.x) / 2;
    return {{middleX, (c.topLeft.y + c.bottomLeft.y) / 2},
            {c.bottomRight.x - c.topLeft.x, c.topRight.y - c.bottomRight.y},
            {middleX, (c.topRight.y + c.bottomRight.y) / 2}};
}

}  // namespace scenes
