/*
 * Runs the make-up step in two phases on one screen: a tray of preparation tools, then a tray of
 * make-up tools, and finally a saved picture and the cafe ending. Tool touches arrive in
 * `toolBegin`, `toolClick` and `toolEnd`, which look up the tool's place on the tray in use and
 * pick colours, icons and voices by it. `makeupPhase_` tells which tray counts. The Next button
 * drives both changes: `onNext` calls `leavePreparation` in the first phase and `goNextScene` in
 * the second. While the layout's timeline plays, `toolBegin` and `toolClick` ignore touches.
 */
#include "scenes/makeup/MakeUpScene.h"

#include <algorithm>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerCustom.h"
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
#include "scenes/common/ItemGrid.h"
#include "scenes/makeup/CafeEnding.h"
#include "scribble/ScribbleSpineNode.h"
#include "scribble/SpineUtils.h"
#include "state/GameData.h"
#include "state/SoundLists.h"
#include "tools/core/LogicData.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolManager.h"
#include "tools/core/ToolPageControl.h"
#include "tools/logics/SpineLogic.h"
#include "tools/logics/SpineLogic_Ext.h"
#include "widgets/grid/GridView.h"
#include "widgets/grid/IAPAdapterM.h"

namespace scenes {

namespace {
using tools::Tool;

constexpr const char* kSkeleton = "animation/make/skeleton.json";
constexpr const char* kAtlas = "animation/make/skeleton.atlas";
constexpr const char* kIdle = "animation";
constexpr const char* kBackground = "content/bg/spamake_bg.jpg";
constexpr const char* kBareLips = "content/makeup/mouth/1.png";
constexpr const char* kLipSlot = "modle/lip";
constexpr const char* kItemBox = "make_item_2";
constexpr const char* kSelectionFrame = "ui/item_border.png";
constexpr const char* kIconBacking = "content/ui/dizuo.png";
constexpr const char* kButtonBarLayout = "ui/btn_3.csb";
constexpr const char* kNext = "btn_next";
constexpr const char* kMusic = "sound/bgm/openning story & makeup.mp3";
constexpr const char* kScreenName = "brivo2.0_core_makeup";
constexpr const char* kGuide = "content/guide/2.png";
constexpr const char* kNarration = "sound/story/makeup.mp3";
constexpr float kNarrationDelay = 7;
constexpr int kGuideZ = 1000;
constexpr float kGuideScaleSeconds = 0.3f;
constexpr const char* kNextSound = "sound/ui/button_next.mp3";
constexpr const char* kBackSound = "ui/button_common.mp3";
constexpr const char* kItemSound = "sound/tool/select7.mp3";
constexpr const char* kLensCaseOpen = "content/makeup/1/contact_lens_case_u.png";
constexpr const char* kLensCaseShut = "content/makeup/1/contact_lens_case_d.png";
constexpr const char* kQuitLayout = "popup.csb";
constexpr const char* kPrepDots[] = {"content/ui/point_2.png", "content/ui/point_1.png"};
constexpr const char* kMakeUpDots[] = {"content/point_2.png", "content/point_1.png"};
const engine::Vec2 kModelPlace{320, -600};
const engine::Vec2 kTrayPlace{320, 105};
constexpr float kTrayHeight = 200;
constexpr float kToolMargin = 20;
constexpr int kPrepManagerZ = 48;
constexpr int kMakeUpManagerZ = 50;
constexpr float kTrayScrollSeconds = 1.0f;
constexpr float kTrayRestSeconds = 0.5f;
const engine::Vec2 kTrayLeaves{0, -400};
constexpr float kTrayLeaveSeconds = 0.2f;
constexpr float kGridOutSeconds = 0.35f;
constexpr float kGridSlideSeconds = 0.5f;
constexpr float kPulseSeconds = 0.8f;
constexpr float kPulseHigh = 1.2f;
constexpr float kFadeStep = 0.1f;
const engine::Size kPictureSize{512, 512};
const engine::Size kDesignSize{640, 960};
// The captured face window starts at (-5, 200) of the design area.
const engine::Vec2 kWindowCorner{-5, 200};

// Slots hidden until the make-up tray comes, and shown with it.
const char* const kMakeUpSlots[] = {"eyeline", "eyeshadow", "blush", "eyelash"};
// Back to front: the drawing order of the make-up picture.
const char* const kSavedSlots[] = {"modle/shadow", "modle/highlight", "modle/blush",     "modle/eyeline",
                                   "modle/brow",   "modle/lip",       "modle/eyeshadow", "modle/eyelash"};

using Place = MakeUpScene::Place;
// A place is a page and an index on that page, both counted from 1. The lens case is on the
// make-up tray, the powder and the blender on the preparation tray, so a place must be compared
// only with one found on the right tray.
constexpr Place kLensCase{1, 2};
constexpr Place kPowder{4, 1};
constexpr Place kBlender{3, 1};
constexpr int kBrowPage = 2, kLinerPage = 3, kShadowPage = 4, kBlushPage = 5, kLashPage = 6;
constexpr int kLipPage = 7, kGlossPage = 8;
// The lash page holds two kinds of tool: 1 to 4 choose a colour and 5 to 8 choose a style. A
// style's own number is its index minus 4.
constexpr int kFirstLashStyle = 5;
constexpr int kLashKinds = 4;

struct PlaceVoice {
    Place place;
    const char* voice;
};
const PlaceVoice kPrepVoices[] = {
    {{2, 1}, "sound/makeup/tool3.mp3"}, {{3, 1}, "sound/makeup/tool1.mp3"}, {{1, 1}, "sound/makeup/tool2.mp3"}};
constexpr const char* kPowderDoneVoice = "sound/makeup/over.mp3";
constexpr const char* kLensVoice = "sound/makeup/eye.mp3";

// Tells which tools of the make-up tray take their choice from the grid of icons. On page 1 that
// is the lens case alone. A tool for which this is false neither fills nor opens the grid.
bool isGridTool(Place place) {
    switch (place.page) {
        case 1:
            return place.index == 2;
        case kBrowPage:
        case kLinerPage:
        case kBlushPage:
            return place.index >= 1 && place.index <= 4;
        case kShadowPage:
            return place.index == 1 || place.index == 2;
        default:
            return false;
    }
}

// The voice of a make-up tool, in the order the gate is asked; empty for none.
std::vector<const char*> voicesFor(Place place, int currentPage) {
    std::vector<const char*> voices;
    // Brow, liner and lip voices go by the page in view, the others by the tool's own place, so
    // the list can hold more than one entry. `speakFor` offers them in this order, and the first
    // one the gate accepts shuts out the rest.
    if (currentPage == kBrowPage) voices.push_back("sound/makeup/brow.mp3");
    if (currentPage == kLinerPage) voices.push_back("sound/makeup/eyeliner.mp3");
    if (place == Place{kShadowPage, 1}) {
        voices.push_back("sound/makeup/eyeshadow1.mp3");
    } else if (place == Place{kShadowPage, 2}) {
        voices.push_back("sound/makeup/eyeshadow2.mp3");
    }
    if (place.page == kBlushPage && (place.index == 1 || place.index == 2)) {
        voices.push_back("sound/makeup/blusher1.mp3");
    } else if (place.page == kBlushPage && (place.index == 3 || place.index == 4)) {
        voices.push_back("sound/makeup/blusher2.mp3");
    }
    if (place.page == kLashPage && place.index >= kFirstLashStyle) voices.push_back("sound/makeup/eyelash.mp3");
    if (currentPage == kLipPage || currentPage == kGlossPage) voices.push_back("sound/makeup/mouth.mp3");
    return voices;
}

engine::Action* after(float seconds, std::function<void()> call) {
    return engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(call)));
}

engine::Action* pulse() {
    return engine::RepeatForever::create(engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, kPulseHigh),
                                                                  engine::ScaleTo::create(kPulseSeconds, 1.0f)));
}

framework::CMAudioUtil* audio() {
    return framework::CMAudioUtil::getInstance();
}

std::string lashPicture(const std::string& root, int colour, const std::string& name) {
    return root + "/6/" + std::to_string(colour) + "/" + name + ".png";
}
}  // namespace

engine::Scene* MakeUpScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    // A layer that fails to build leaves an empty scene, so the caller still gets one back.
    if (MakeUpScene* layer = create()) scene->addChild(layer);
    return scene;
}

MakeUpScene::MakeUpScene() = default;

MakeUpScene::~MakeUpScene() {
    // The cleanup reaches into the engine's shared caches, so it is skipped once the engine run
    // recorded in `init` is over. The adapter is let go before the purge, so that it no longer
    // keeps anything in use when unused textures are dropped.
    if (!engine::Director::isAlive(engineGeneration_)) return;
    scribble::ScribbleSpineNode::clearScribbleNodeInCache("");
    adapter_ = nullptr;
    engine::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

bool MakeUpScene::init() {
    // Recorded before anything can fail, because the destructor reads it even after an `init` that
    // returned false.
    engineGeneration_ = engine::Director::currentGeneration();
    if (!initWithCSBFile(kLayout)) return false;
    setBackground(kBackground);
    for (const char* name : {"Button_2", "Button_1"}) {
        if (auto* button = findViewByName<engine::ui::Button>(getRootNode(), name)) button->setVisible(false);
    }
    listenToLogics();
    return true;
}

// --- Building ---------------------------------------------------------------------------------------

void MakeUpScene::initModel() {
    model_ = engine::SkeletonNode::createWithFile(kSkeleton, kAtlas, 1.0f);
    // Without the skeleton `model_` stays null and the scene goes on; the methods that touch the
    // face test for it.
    if (!model_) {
        ENGINE_ERROR("no make-up model %s", kSkeleton);
        return;
    }
    framework::CMVisibleRect::setPosition(model_.get(), kModelPlace, framework::Design, framework::Design);
    addToContentLayer(model_.get(), 0, 0);
    model_->addAnimation(1, kIdle, false);
}

void MakeUpScene::replaceModel() {
    // The face starts with bare lips and without eyeline, eyeshadow, blush and lashes.
    // `toolEnterAction` makes the same four slots visible again when the make-up tray arrives, so
    // both must use one list.
    changeBoneSkin(kLipSlot, kBareLips);
    for (const char* name : kMakeUpSlots) slotShow(model_.get(), name, false);
}

void MakeUpScene::initSaveBoneNames(std::vector<std::string>* names) {
    names->insert(names->end(), std::begin(kSavedSlots), std::end(kSavedSlots));
    setMakeUpSizeAndScale(kPictureSize, 1.0f);
}

void MakeUpScene::initGridAndAdapter() {
    initUI();
    engine::Node* root = getRootNode();
    engine::Node* box = root ? root->getChildByName(kItemBox) : nullptr;
    // Grid and adapter are each made only if not there yet. A layout without the item box leaves
    // both null, and `showGrid` and `hideGrid` then keep only their flag and tool up to date.
    if (!gridView_ && box) {
        engine::Size size = box->getContentSize();
        gridView_ = makeItemColumn(box, {size.width - 20, size.height - 40}, {50, 5}, 10,
                                   [this](widgets::GridView* grid, long index) { itemClick(grid, index); });
        gridView_->setTag(kGridTag);
    }
    if (!gridView_) {
        ENGINE_ERROR("no item box %s in %s", kItemBox, kLayout);
        return;
    }
    if (!adapter_) adapter_ = widgets::IAPAdapterM::createM(gridView_.get(), kSelectionFrame);
    gridView_->setVisible(false);
}

void MakeUpScene::initUI() {
    buttonBar_ = navigation::UIButtonLayer::create(kButtonBarLayout, true);
    if (buttonBar_) {
        addToUILayer(buttonBar_.get(), 0, 0);
        // The settings and the grid are not meant to be open together: opening the settings shuts
        // the grid here, and `showGrid` closes the settings in turn.
        buttonBar_->settingOpenCall = [this] {
            if (gridVisible()) hideGrid();
        };
    }
    if (engine::ui::Button* next = nextButton()) {
        // Next stays hidden until `revealNext`, which is called when the powder is done or the
        // last page is reached.
        next->setVisible(false);
        next->addTouchEventListener(
            [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { onNext(sender, type); });
    }
    tools::ToolManager* manager = tools::ToolManager::getInstance();
    // The manager is a singleton, so tools and callbacks left in it from before must go before
    // this scene registers its own layer and loads its tray.
    manager->clear(true);
    manager->clearToolfnCall();
    manager->registerManager(getContentLayer(), kPrepManagerZ);
    manager->setToolClickCallback([this](Tool* tool) { toolClick(tool); });
    prepTray_ = loadTools(kPrepTable, kTrayHeight, kToolMargin);
    if (!prepTray_) return;
    placeTray(prepTray_.get());
    prepTray_->setPage(kPrepPages);
    prepTray_->setIndicate(kPrepDots[0], kPrepDots[1]);
}

// Without a layout the tray still has to be somewhere a finger reaches.
void MakeUpScene::placeTray(tools::ToolPageControl* tray) {
    tray->setIgnoreAnchorPointForPosition(false);
    tray->setAnchorPoint({0.5f, 0});
    framework::CMVisibleRect::setPosition(tray, kTrayPlace.x, kTrayPlace.y, framework::Design, framework::Bottom);
    if (engine::Node* root = getRootNode()) {
        root->addChild(tray);
    } else {
        addToUILayer(tray);
    }
}

engine::ui::Button* MakeUpScene::nextButton() const {
    return buttonBar_ ? findViewByName<engine::ui::Button>(buttonBar_->getRootNode(), kNext) : nullptr;
}

// A layout without the animation moves on at once: the child must never wait for a tray that cannot come.
void MakeUpScene::playLayoutThen(const char* animation, std::function<void()> then) {
    engine::ui::Timeline* timeline = getTimeline();
    // With no such animation there is no last frame to wait for, so `then` runs before this method
    // returns. Callers must have their own state ready by the time they call it.
    if (!timeline || !timeline->hasAnimation(animation)) {
        then();
        return;
    }
    timeline->play(animation, false);
    timeline->setLastFrameCallFunc([timeline, then = std::move(then)] {
        // The callback is cleared before `then` runs, because `then` may start the next animation,
        // as `leavePreparation` does with table_in, and that one must not end in the same
        // callback.
        timeline->clearLastFrameCallFunc();
        then();
    });
}

bool MakeUpScene::timelineBusy() const {
    return getTimeline() && getTimeline()->isPlaying();
}

bool MakeUpScene::gridVisible() const {
    return gridView_ && gridView_->isVisible();
}

// --- Entrance -----------------------------------------------------------------------------------------

void MakeUpScene::onEnterTransitionDidFinish() {
    MakeUpLayer::onEnterTransitionDidFinish();
    audio()->playBackGroundMusic(kMusic);
    platform::Analytics::getInstance()->sendScreenEvent(kScreenName);
    if (!entered_) {
        // The tray comes in only the first time; a later return to the scene skips this block but
        // still restarts the music and runs `enterCheck`.
        entered_ = true;
        if (buttonBar_) buttonBar_->playEnterAction();
        auto openOnFirstPage = [tray = prepTray_] {
            if (!tray) return;
            tray->scrollToPage(1, kTrayScrollSeconds, [held = tray.get()](long) { held->setTouchLock(false); });
        };
        // The lock is set before the animation starts, since `playLayoutThen` may call back at
        // once. It is released when the scroll to page 1 has ended, so a finger can't take a tool
        // from a moving tray.
        if (prepTray_) prepTray_->setTouchLock(true);
        playLayoutThen("table_in", openOnFirstPage);
    }
    enterCheck();
}

void MakeUpScene::enterCheck() {
    // The guide is optional: when it can't be made, the scene goes on without narration and the
    // banner is still asked for.
    if (framework::GuideLayer* guide = framework::GuideLayer::create(kGuide)) {
        addChild(guide, kGuideZ);
        guide->playGuideEffect(kNarration, kNarrationDelay);
        guide->showWithScale(kGuideScaleSeconds);
    }
    platform::AdsManager::getInstance()->showAds(platform::BANNER);
}

bool MakeUpScene::onBackKeyDown() {
    // The key is reported as handled in both cases. While the more-games state is set it does
    // nothing; otherwise a dialog asks first, and one of its two callbacks goes to the map while
    // the other does nothing.
    if (state::GameData::getInstance()->getonMoreGame()) return true;
    audio()->playEffect(kBackSound);
    framework::PopDialog::showInNode(
        engine::Director::getInstance()->getRunningScene(), "title2",
        [] { navigation::SceneEnterController::getInstance()->enterMapScene(); }, getUILayer(), [] {}, kQuitLayout);
    return true;
}

// --- The voice gate ---------------------------------------------------------------------------------

void MakeUpScene::playModelSoundByRandom(const std::vector<std::string>& voices) {
    // Two flags guard the voices. `voiceBusy_` holds for kVoiceSeconds after a voice starts;
    // `voiceAllowed_` is used up by that voice and comes back with `pageChange` or `initTool`, so
    // picking tools on one page gives one voice. A request refused only because of `voiceBusy_`
    // does not use up the permission, so a later pick on the page can still speak.
    if (voiceBusy_ || !voiceAllowed_) return;
    voiceBusy_ = true;
    voiceAllowed_ = false;
    audio()->playRandomEffect(voices);
    runAction(after(kVoiceSeconds, [this] { voiceBusy_ = false; }));
}

void MakeUpScene::revealNext() {
    engine::ui::Button* next = nextButton();
    if (!next) return;
    next->setVisible(true);
    next->setTouchEnabled(true);
    // This can be called again while the button already pulses, for example each time the powder
    // is finished. Stopping the old actions first keeps two endless pulses from running on one
    // button.
    next->stopAllActions();
    next->runAction(pulse());
}

// --- Phase 1: preparation -------------------------------------------------------------------------

void MakeUpScene::preparationToolBegin(Tool* tool) {
    currentTool_ = tool;
    std::optional<Place> place = placeOf(prepTray_.get(), tool);
    if (!place) return;
    for (const PlaceVoice& entry : kPrepVoices) {
        if (*place == entry.place) playModelSoundByRandom({entry.voice});
    }
}

void MakeUpScene::logicDone(engine::EventCustom* event) {
    auto* data = event ? static_cast<tools::LogicData*>(event->getUserData()) : nullptr;
    if (!prepTray_ || !data) return;
    std::optional<Place> place = placeOf(prepTray_.get(), data->tool);
    // Each finished step wipes the marks of the steps under it: the blender those of the tools at
    // {1, 1} and {2, 1}, the powder those and the blender's own. The powder also brings Next. A
    // tool that isn't on the tray gives an empty place, which equals neither.
    if (place == kPowder) {
        clearResultsOf({{1, 1}, {2, 1}, {3, 1}});
        revealNext();
    }
    if (place == kBlender) clearResultsOf({{1, 1}, {2, 1}});
}

void MakeUpScene::clearResultsOf(std::initializer_list<Place> places) const {
    for (Place place : places) {
        Tool* tool = prepTray_ ? prepTray_->getTool(place.page, place.index) : nullptr;
        if (tools::OperateLogic* logic = tool ? tool->getLogic() : nullptr) logic->clearResults();
    }
}

void MakeUpScene::onNext(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    audio()->playEffect(kNextSound);
    auto* next = dynamic_cast<engine::ui::Widget*>(sender);
    // Disabled at once, so a second tap can't start the same change again while the animations
    // run. `revealNext` enables it for the next phase.
    if (next) next->setTouchEnabled(false);
    if (makeupPhase_) {
        if (next) next->setVisible(false);
        goNextScene();
    } else {
        leavePreparation();
    }
}

void MakeUpScene::leavePreparation() {
    if (prepTray_) {
        // Two things run side by side from here: the tray slides down and is removed, while the
        // layout plays table_out and then goes on to `initTool`. Neither waits for the other.
        prepTray_->setTouchLock(true);
        prepTray_->runAction(engine::Sequence::create(engine::MoveBy::create(kTrayLeaveSeconds, kTrayLeaves),
                                                      engine::CallFunc::create([this] {
                                                          // The local pointer keeps the tray alive while the
                                                          // member is cleared and the tray leaves its parent.
                                                          // From then on `logicDone` and `toolEnd` find no
                                                          // preparation tray and do nothing with it.
                                                          engine::Ptr<tools::ToolPageControl> leaving = prepTray_;
                                                          prepTray_ = nullptr;
                                                          leaving->removeFromParent();
                                                      })));
    }
    playLayoutThen("table_out", [this] {
        // Started before `initTool`, so the table is already coming in while the new tray is
        // built, and picks are ignored until it has arrived.
        if (engine::ui::Timeline* timeline = getTimeline()) timeline->play("table_in", false);
        initTool();
    });
}

// --- Phase 2: make-up ---------------------------------------------------------------------------------

void MakeUpScene::initTool() {
    tools::ToolManager* manager = tools::ToolManager::getInstance();
    // Empties the manager of the preparation tools, then registers the same content layer again at
    // the higher make-up order before the new tray is loaded.
    manager->clear(true);
    manager->registerManager(getContentLayer(), kMakeUpManagerZ);
    manager->setToolClickCallback([this](Tool* tool) { toolClick(tool); });
    makeupTray_ = loadTools(kMakeUpTable, kTrayHeight, kToolMargin);
    if (makeupTray_) {
        placeTray(makeupTray_.get());
        makeupTray_->setPage(kMakeUpPages);
        makeupTray_->setIndicate(kMakeUpDots[0], kMakeUpDots[1]);
    }
    toolEnterAction();
    makeupPhase_ = true;
    // Opens the voice gate for page 1. Normally `pageChange` does this, but no page change
    // announces the first page.
    voiceAllowed_ = true;
    // The tray comes to rest on page 1, which no page callback reports.
    currentPage_ = 1;
    if (engine::ui::Button* next = nextButton()) next->setVisible(false);
}

void MakeUpScene::toolEnterAction() {
    if (makeupTray_) {
        // The tray is locked, rests for half a second, takes one second to scroll to page 1 and is
        // then unlocked. The action runs on the tray itself, which is why a plain pointer is
        // captured.
        makeupTray_->setTouchLock(true);
        makeupTray_->runAction(after(kTrayRestSeconds, [tray = makeupTray_.get()] {
            tray->scrollToPage(1, kTrayScrollSeconds, [tray](long) { tray->setTouchLock(false); });
        }));
    }
    for (const char* name : kMakeUpSlots) slotShow(model_.get(), name, true);
}

std::optional<Place> MakeUpScene::placeOf(const tools::ToolPageControl* tray, const Tool* tool) const {
    if (!tray || !tool) return std::nullopt;
    const auto& pages = tray->getTools();
    for (std::size_t page = 0; page < pages.size(); ++page) {
        for (std::size_t index = 0; index < pages[page].size(); ++index) {
            // Positions in the vectors count from 0 and places from 1: the first tool on the
            // fourth page is found at [3][0] and returned as {4, 1}. Null arguments and tools from
            // another tray give an empty result, which callers must test before use.
            if (pages[page][index].get() == tool) return Place{int(page) + 1, int(index) + 1};
        }
    }
    return std::nullopt;
}

void MakeUpScene::toolBegin(Tool* tool) {
    if (timelineBusy() || !tool) return;
    if (makeupPhase_) {
        makeUpToolBegin(tool);
    } else {
        preparationToolBegin(tool);
    }
}

void MakeUpScene::makeUpToolBegin(Tool* tool) {
    currentTool_ = tool;
    std::optional<Place> place = placeOf(makeupTray_.get(), tool);
    if (!place) return;
    if (place->page == kBrowPage) {
        // Changing to another brow tool sets it to its first shape and wipes its earlier result.
        // Taking up the same tool again leaves what has been drawn, so the last tool must be
        // remembered after this test and not before.
        if (tool != lastBrowTool_.get()) {
            if (auto* brow = dynamic_cast<tools::SpineLogic1_brow*>(tool->getLogic())) {
                brow->updateIndex(1);
                brow->clearResults();
            }
        }
        lastBrowTool_ = tool;
    }
    if (isGridTool(*place)) {
        const std::string& category = tool->getToolBean().targetPath;
        // The grid opens by itself only when the category differs from that of the last grid tool
        // taken up here. Picking up the same tool again therefore doesn't reopen a grid that has
        // been closed.
        if (category != lastGridCategory_) {
            changeGridData(category);
            showGrid();
        } else if (adapter_ && adapter_->getType() != category) {
            // A tap showed another category since; the icons must follow the tool even while the grid stays shut.
            changeGridData(category);
        }
        lastGridCategory_ = category;
    }
    // These four may be called with any tool: each looks for it on its own page and in its own
    // range of indexes, and does nothing when it isn't there. At most one of them applies to a
    // given place.
    changeRougeIndex(tool);
    changeLipRougeIndex(tool);
    changeEyeLashIndex(tool);
    changeEyeLashColorIndex(tool);
    if (*place == kLensCase) {
        // Must come after the grid step above, since `showGrid` sets `gridWanted_`. The wish is
        // used rather than the grid's visibility, because `showGrid` may put off the sliding while
        // the wish already stands.
        showLensCase(gridWanted_);
        playModelSoundByRandom({kLensVoice});
    }
    speakFor(*place);
}

void MakeUpScene::speakFor(Place place) {
    // Each voice is offered on its own; once one is accepted the gate refuses those after it.
    for (const char* voice : voicesFor(place, currentPage_)) playModelSoundByRandom({voice});
}

void MakeUpScene::showLensCase(bool open) {
    Tool* lensCase = makeupTray_ ? makeupTray_->getTool(kLensCase.page, kLensCase.index) : nullptr;
    if (engine::Sprite* normal = lensCase ? lensCase->getNormalSprite() : nullptr) {
        normal->setTexture(open ? kLensCaseOpen : kLensCaseShut);
    }
}

void MakeUpScene::toolEnd(Tool* tool) {
    MakeUpLayer::toolEnd(tool);
    // The closing voice belongs to the preparation phase alone, and only to the powder. The base
    // class has already handled the end of the tool for both phases.
    if (makeupPhase_ || !prepTray_) return;
    if (placeOf(prepTray_.get(), tool) == kPowder) playModelSoundByRandom({kPowderDoneVoice});
}

void MakeUpScene::toolClick(Tool* tool) {
    // Taps count only in the make-up phase and while the timeline rests. Only grid tools are
    // passed on to the base class; the colour and style choices below work without it.
    if (timelineBusy() || !makeupPhase_ || !tool) return;
    std::optional<Place> place = placeOf(makeupTray_.get(), tool);
    if (!place) return;
    if (isGridTool(*place)) MakeUpLayer::toolClick(tool);
    changeRougeIndex(tool);
    changeLipRougeIndex(tool);
    changeEyeLashIndex(tool);
    changeEyeLashColorIndex(tool);
    if (*place == kLensCase) showLensCase(gridWanted_);
}

void MakeUpScene::pageChange(long page) {
    MakeUpLayer::pageChange(page);
    currentPage_ = static_cast<int>(page);
    // Page 2 is reached by leaving page 1, where the lens case lies, so its picture goes back to
    // shut.
    if (makeupPhase_ && page == 2) showLensCase(false);
    voiceAllowed_ = true;
    if (page == kLastPage) revealNext();
}

// --- Colours -----------------------------------------------------------------------------------------

namespace {
// The index of the tool on that page of the tray, 0 when it is not there.
int indexOnPage(const tools::ToolPageControl* tray, const Tool* tool, int page) {
    // Zero serves as "not on this page", which works because real indexes start at 1. The page is
    // checked against the tray's count before it is turned into a vector position by subtracting
    // 1.
    if (!tray || !tool || page < 1 || page > tray->getPageCount()) return 0;
    const auto& tools = tray->getTools()[page - 1];
    for (std::size_t i = 0; i < tools.size(); ++i) {
        if (tools[i].get() == tool) return int(i) + 1;
    }
    return 0;
}

bool recolourLips(const tools::ToolPageControl* tray, Tool* tool, int page) {
    int index = indexOnPage(tray, tool, page);
    // The result says whether the tool is on this page, not whether a colour was changed: a tool
    // with another kind of logic still gives true. The index on the page is the colour number
    // itself, so the third tool asks for colour 3.
    if (index == 0) return false;
    if (auto* lips = dynamic_cast<tools::SpineLogic_Ext*>(tool->getLogic())) lips->updateIndex(long(index));
    return true;
}
}  // namespace

bool MakeUpScene::changeRougeIndex(Tool* tool) {
    return recolourLips(makeupTray_.get(), tool, kLipPage);
}

bool MakeUpScene::changeLipRougeIndex(Tool* tool) {
    return recolourLips(makeupTray_.get(), tool, kGlossPage);
}

bool MakeUpScene::changeEyeLashIndex(Tool* tool) {
    int index = indexOnPage(makeupTray_.get(), tool, kLashPage);
    // Indexes 1 to 4 are colours and belong to `changeEyeLashColorIndex`. From 5 on, the style
    // number is the index minus 4: tool 6 stands for style 2, drawn in the colour chosen last.
    if (index < kFirstLashStyle) return false;
    auto* lashes = dynamic_cast<tools::SpineLogic3*>(tool->getLogic());
    if (lashes && lashes->getIndex() != index) lashes->updateIndex(index - kLashKinds, lashColour_);
    return true;
}

bool MakeUpScene::changeEyeLashColorIndex(Tool* tool) {
    int index = indexOnPage(makeupTray_.get(), tool, kLashPage);
    // Takes only tools 1 to 4 of the lash page. The colour is kept in `lashColour_` and the style
    // tools are repainted at once, but the style's logic learns of it only when
    // `changeEyeLashIndex` next handles a style tool.
    if (index == 0 || index >= kFirstLashStyle) return false;
    lashColour_ = index;
    freshEyelshBar();
    return true;
}

void MakeUpScene::freshEyelshBar() {
    if (!makeupTray_) return;
    std::string root = getMakeUpRootPath();
    // With colour 3, tool 6 gets 6/3/2.png under the make-up root for use and 6/3/d.png for lying
    // on the tray. The resting picture is the same for all styles of one colour. Tools or sprites
    // that aren't there are skipped.
    for (int i = kFirstLashStyle; i < kFirstLashStyle + kLashKinds; ++i) {
        Tool* style = makeupTray_->getTool(kLashPage, i);
        if (!style) continue;
        if (engine::Sprite* use = style->getUseSprite()) {
            use->setTexture(lashPicture(root, lashColour_, std::to_string(i - kLashKinds)));
        }
        if (engine::Sprite* normal = style->getNormalSprite()) normal->setTexture(lashPicture(root, lashColour_, "d"));
    }
}

// --- The grid -------------------------------------------------------------------------------------------

void MakeUpScene::slidePictures(bool busyAfter) {
    // Needs a grid, which `showGrid` has checked. The list jumps to its far end without animation
    // and then glides back to the start over half a second, so the icons are seen sliding in.
    if (engine::ui::Timeline* timeline = getTimeline()) timeline->play("box_in", false);
    gridView_->setVisible(true);
    gridView_->scrollToRightAndBottom(0, true);
    gridView_->scrollToLeftAndTop(kGridSlideSeconds, true);
    if (busyAfter) {
        // Set only when the grid was already open: it keeps another `showGrid` from restarting the
        // slide until this one has finished.
        gridBusy_ = true;
        gridView_->runAction(after(kGridSlideSeconds, [this] { gridBusy_ = false; }));
    }
}

void MakeUpScene::showGrid() {
    // The wish is recorded before the tests, so it holds even when the grid can't be shown now;
    // `showLensCase` depends on that.
    gridWanted_ = true;
    if (!gridView_ || timelineBusy() || gridBusy_) return;
    // The visibility is read here, before `slidePictures` makes the grid visible; read after that
    // it would always be true.
    slidePictures(gridView_->isVisible());
    if (buttonBar_ && buttonBar_->isSettingOpen()) buttonBar_->closeSetting();
}

void MakeUpScene::hideGrid() {
    gridWanted_ = false;
    if (!gridView_) {
        // With no grid to close, dropping the tool is all that is left to do.
        currentTool_ = nullptr;
        return;
    }
    // When the grid is hidden already or the timeline is playing, the tool in use is kept; only
    // the wish has changed.
    if (!gridView_->isVisible() || timelineBusy()) return;
    if (engine::ui::Timeline* timeline = getTimeline()) timeline->play("box_out", false);
    // The grid stays visible for 0.35 seconds so that box_out can be seen, and is hidden after
    // that. The tool is dropped right away, so a tap on an icon during this time finds no tool in
    // `itemClick`.
    gridView_->runAction(engine::Sequence::create(engine::DelayTime::create(kGridOutSeconds), engine::Hide::create()));
    currentTool_ = nullptr;
}

// Each icon sits on the round base that the selection frame rings.
MakeUpLayer::Icons MakeUpScene::loadIconData(const std::string& category) {
    return cacheIconsOnBase(category, kIconBacking);
}

void MakeUpScene::changeGridData(const std::string& category) {
    // The base class must change the category before the adapter refreshes, or the grid would be
    // redrawn for the old one.
    MakeUpLayer::changeGridData(category);
    if (adapter_) adapter_->refresh();
}

void MakeUpScene::itemClick(widgets::GridView*, long index) {
    Tool* tool = currentTool_.get();
    if (!tool) return;
    const std::string category = tool->getToolBean().targetPath;
    if (auto* paint = dynamic_cast<tools::SpineLogic*>(tool->getLogic())) {
        // For a painting tool the picked item only sets what it paints with. Unless its action is
        // locked, the effect is then run straight away, so the child sees the result without
        // drawing.
        paint->updateIndex(index);
        if (!tool->isActionLock()) {
            playModelSoundByRandom(state::nailPraiseVoices);
            tools::ToolManager* manager = tools::ToolManager::getInstance();
            manager->executeEffect(tool, tool->getClickState(), manager->getClickNames(), true);
        }
    } else {
        audio()->playEffect(kItemSound);
        playModelSoundByRandom(state::nailPraiseVoices);
        // Tools without painting logic change the face like clothes: the choice is stored under
        // the category and the picture put on the model by `changeClothes`.
        state::GameData::getInstance()->setDressDataByName(category, static_cast<int>(index));
        changeClothes(category, index);
    }
    if (adapter_) adapter_->setChoose(index);
}

void MakeUpScene::changeClothes(const std::string& category, long index) {
    if (!model_) {
        ENGINE_LOG("%s", kNoClothesModel);
        return;
    }
    engine::TextureCache* textures = engine::Director::getInstance()->getTextureCache();
    std::string root = getMakeUpRootPath();
    // A category can be one picture or several numbered parts. For "blush" and index 3 the first
    // try is blush/3_1.png under the root; if that isn't there, blush/3.png goes on the slot
    // modle/blush, which is hidden when there is no such picture either.
    for (int i = 1;; ++i) {
        std::string slot = category + "_" + std::to_string(i);
        bool slotExists = model_->findSlot(slot) != nullptr;
        char path[512];
        std::snprintf(path, sizeof path, "%s/%s/%ld_%d.png", root.c_str(), category.c_str(), index, i);
        if (engine::Texture2D* picture = textures->addImage(path)) {
            slotShow(model_.get(), slot, true);
            scribble::SpineUtils::changeDisplay(model_.get(), slot, picture);
        } else if (i == 1) {
            std::snprintf(path, sizeof path, "%s/%s/%ld.png", root.c_str(), category.c_str(), index);
            engine::Texture2D* single = textures->addImage(path);
            slotShow(model_.get(), category, single != nullptr);
            if (single) scribble::SpineUtils::changeDisplay(model_.get(), "modle/" + category, single);
        }
        // The end is set by the slots and not by the pictures, so a missing picture doesn't stop
        // the parts after it. The test comes last, so that a category without numbered slots still
        // gets its single picture at i = 1.
        if (!slotExists) break;
    }
    // Run after the new pictures are in place, so that the ones just replaced can go while those
    // now shown stay loaded.
    textures->removeUnusedTextures();
}

// --- Slots ---------------------------------------------------------------------------------------------

void MakeUpScene::slotShow(engine::SkeletonNode* skeleton, const std::string& name, bool show) {
    // The "modle/" prefix is added here, so callers pass the short name; `isBoneShow` and the
    // fades below take the full one. Slots are hidden through their alpha alone, and a missing
    // skeleton or slot is ignored.
    engine::Slot* slot = skeleton ? skeleton->findSlot("modle/" + name) : nullptr;
    if (slot) slot->setAlpha(show ? 1.0f : 0.0f);
}

bool MakeUpScene::isBoneShow(const std::string& slot) const {
    engine::Slot* found = model_ ? model_->findSlot(slot) : nullptr;
    // Any alpha other than 0 counts as shown, so a slot halfway through a fade does too.
    return found && found->getAlpha() != 0;
}

void MakeUpScene::hintAniamtion(const std::string& slot) {
    if (!model_) return;
    auto step = [model = model_.get(), slot](float delta) {
        return engine::Sequence::create(engine::CallFunc::create([model, slot, delta] {
                                            engine::Slot* found = model->findSlot(slot);
                                            if (found) found->setAlpha(std::clamp(found->getAlpha() + delta, 0.f, 1.f));
                                        }),
                                        engine::DelayTime::create(kFadeStep));
    };
    // Ten steps of 0.1 down and ten up, each followed by 0.1 seconds of waiting, make a blink of
    // two seconds, and it runs twice. Because the alpha is clamped, a slot that began at 0 or 0.5
    // also ends fully opaque.
    auto* blink = engine::Sequence::create(engine::Repeat::create(step(-kFadeStep), 10),
                                           engine::Repeat::create(step(kFadeStep), 10));
    engine::Action* twice = engine::Repeat::create(blink, 2);
    twice->setTag(kHintTag);
    model_->runAction(twice);
}

void MakeUpScene::fadeBoneSkin(const std::string& slot, float seconds, float towards) {
    // The number of steps comes from the duration: 0.5 seconds gives 5 steps of 0.2 each. Anything
    // below 0.1 seconds gives none, and the slot keeps its alpha.
    int steps = static_cast<int>(seconds / kFadeStep);
    if (steps <= 0 || !model_) return;
    auto* move = engine::CallFunc::create([model = model_, slot, towards, steps] {
        engine::Slot* found = model ? model->findSlot(slot) : nullptr;
        if (!found) return;
        float next = found->getAlpha() + (towards > found->getAlpha() ? 1.0f : -1.0f) / float(steps);
        // The limit keeps the last step from passing the target when the slot didn't start from
        // the opposite end: from 0.9 towards 1, a step of 0.2 stops at 1.
        found->setAlpha(towards > 0.5f ? std::min(next, towards) : std::max(next, towards));
    });
    runAction(engine::Repeat::create(move, static_cast<unsigned>(steps)));
}

// Named as the game has them: "In" moves towards transparent, "Out" towards opaque.
void MakeUpScene::fadeBoneSkinIn(const std::string& slot, float seconds) {
    fadeBoneSkin(slot, seconds, 0.0f);
}

void MakeUpScene::fadeBoneSkinOut(const std::string& slot, float seconds) {
    // A slot that shows at all is left as it is, even if it is only partly opaque; the fade is for
    // slots at alpha 0.
    if (isBoneShow(slot)) return;
    fadeBoneSkin(slot, seconds, 1.0f);
}

int MakeUpScene::getToolIndexInPage(Tool* tool, int page) const {
    // A page outside the tray and a tool that isn't on the page both give 0, but only the first is
    // logged.
    if (!makeupTray_ || page < 1 || page > makeupTray_->getPageCount()) {
        ENGINE_LOG("==== Invalid page index ====");
        return 0;
    }
    return indexOnPage(makeupTray_.get(), tool, page);
}

bool MakeUpScene::changeEyelinerIndex(Tool* tool) {
    for (int i = 3; i <= 10; ++i) {
        if (!makeupTray_ || makeupTray_->getTool(2, i) != tool || !tool) continue;
        auto* liner = dynamic_cast<tools::SpineLogic1*>(tool->getLogic());
        if (liner && liner->getIndex() != i) liner->updateIndex(i - 2);
        return true;
    }
    return false;
}

bool MakeUpScene::changeblushIndex(Tool* tool) {
    for (int index = 2; index <= 5; ++index) {
        for (int page = 5; page <= 6; ++page) {
            if (!makeupTray_ || makeupTray_->getTool(page, index) != tool || !tool) continue;
            auto* blush = dynamic_cast<tools::SpineLogic1*>(tool->getLogic());
            if (blush && blush->getIndex() != index) blush->updateIndex(index - 1);
            return true;
        }
    }
    return false;
}

bool MakeUpScene::buttonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    auto* widget = dynamic_cast<engine::Node*>(sender);
    // Only a finished touch on Next makes the sound, and the result is true whatever the sender or
    // the touch.
    if (type == engine::ui::TouchEventType::Ended && widget && widget->getName() == kNext) {
        audio()->playEffect("sound/ui/button_common.mp3");
    }
    return true;
}

// --- The result --------------------------------------------------------------------------------------

engine::Vec2 MakeUpScene::pictureOffset(const engine::Size& visibleSize) {
    // Moves the window's corner to the origin of the picture and allows for a visible area larger
    // than the design, which is centred. At 640 by 960 the offset is (5, -200); at 768 by 1024 it
    // is (5 - 64, -200 - 32), which is (-59, -232).
    return {-kWindowCorner.x - (visibleSize.width - kDesignSize.width) / 2,
            -kWindowCorner.y - (visibleSize.height - kDesignSize.height) / 2};
}

engine::Sprite* MakeUpScene::saveEyeShadow() {
    for (const char* name : {"modle/shadow", "modle/highlight"}) {
        // Shadow and highlight are made transparent before the picture is rendered.
        if (engine::Slot* slot = model_ ? model_->findSlot(name) : nullptr) slot->setAlpha(0);
    }
    engine::RenderTexture* picture =
        renderSavedCanvases(pictureOffset(engine::Director::getInstance()->getVisibleSize()));
    // A failed rendering gives an empty sprite instead of null, and no file is written.
    if (!picture) return engine::Sprite::create();
    picture->saveToFile(kPictureFile, engine::RenderTexture::ImageFormat::PNG, true);
    ENGINE_LOG("path  %s", engine::FileUtils::getInstance()->getWritablePath().c_str());
    return uprightSpriteOf(picture->getTexture());
}

void MakeUpScene::goNextScene() {
    auto* settings = engine::UserDefault::getInstance();
    // Stored and flushed first, so that the step counts as done even if the game is closed during
    // the ending.
    settings->setBoolForKey(kDoneKey, true);
    settings->flush();
    if (gridView_) gridView_->setVisible(false);
    if (engine::ui::Timeline* timeline = getTimeline()) timeline->play("table_out", false);
    if (model_) model_->setVisible(false);
    if (makeupTray_) makeupTray_->setVisible(false);
    // The canvases are hidden only after this call, because the picture is made from them. The
    // grid, tray and model can go earlier, and all of it must be out of sight before the cafe
    // plays on this same screen.
    state::GameData::getInstance()->setMakesprite(saveEyeShadow());
    for (const std::string& name : saveBoneNames_) {
        if (auto* canvas = scribble::ScribbleSpineNode::getScribbleNodeIncache(name)) canvas->setVisible(false);
    }
    CafeEnding::play(this);
}

}  // namespace scenes
