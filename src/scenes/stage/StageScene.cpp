/*
 * Runs a decorating stage in two phases over one skeleton whose slots are the picture. First,
 * tools in a tray stand for four instruments; each finished one arrives as an event in
 * logicDone(), which shows its slot, and the last one makes completeInstruments() swap the tray
 * for tabs and a picture grid. From then on a tab picks a category for the adapter, and a tapped
 * item goes through changeClothes() into the slots of that category. The instrument's name ties
 * tool, slot, outline, sound and toolDoneMap_ entry together, so these must stay spelled alike.
 * Next draws the skeleton into a picture, hands it to GameData and goes to the map.
 */
#include "scenes/stage/StageScene.h"

#include <algorithm>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/animation/ArmatureDataManager.h"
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
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Timeline.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/dialogs/GuideLayer.h"
#include "framework/dialogs/PopDialog.h"
#include "framework/helpers/CMVisibleRect.h"
#include "framework/helpers/UtilSet.h"
#include "navigation/SceneEnterController.h"
#include "navigation/UIButtonLayer.h"
#include "platform/ads/AdsManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/system/QUVInternalLibManager.h"
#include "scenes/common/ItemGrid.h"
#include "scribble/SpineUtils.h"
#include "state/GameData.h"
#include "state/SoundLists.h"
#include "tools/core/LogicData.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolManager.h"
#include "tools/core/ToolPageControl.h"
#include "widgets/grid/GridView.h"
#include "widgets/grid/IAPAdapterM.h"

namespace scenes {

namespace {
// The make-up tips' armatures, which the stage lets go of when it goes.
constexpr const char* kTipArmatures[] = {"studio/animation/sewing-tips/control_motion.ExportJson",
                                         "animation/hand_motion/hand_motion.ExportJson"};
using tools::Tool;

constexpr const char* kSkeleton = "studio/animation/stage/skeleton.json";
constexpr const char* kAtlas = "studio/animation/stage/skeleton.atlas";
constexpr const char* kIdle = "together";
// initModel() loops the idle on this track and completeInstruments() clears the same one, so both
// must use this number.
constexpr int kIdleTrack = 1;
const engine::Vec2 kModelPlace{200, 560};
constexpr const char* kButtonBarLayout = "ui/btn_3.csb";
constexpr const char* kNext = "btn_next";
constexpr const char* kItemHost = "make_item";
constexpr const char* kSelectionFrame = "ui/item_border.png";
constexpr const char* kIconBacking = "content/ui/dizuo.png";
constexpr const char* kTrayDots[] = {"content/ui/point_2.png", "content/ui/point_1.png"};
const engine::Vec2 kTrayPlace{320, 115};
constexpr float kTrayHeight = 200;
constexpr float kToolMargin = 20;
constexpr int kManagerZ = 50;
constexpr float kTrayRestSeconds = 0.5f;
constexpr float kTrayScrollSeconds = 1.0f;
constexpr float kOutlineDelay = 1.0f;
constexpr uint8_t kOutlineOpacity = 100;
constexpr float kUnlockSeconds = 2.0f;
constexpr float kVoiceSeconds = 3.0f;
constexpr float kGridOutSeconds = 0.35f;
constexpr float kGridSlideSeconds = 0.5f;
constexpr float kBlinkSeconds = 1.0f;
// Serves twice in hintAniamtion(): as the change of alpha per step and as the seconds between
// steps.
constexpr float kHintStep = 0.1f;
constexpr float kGridMarginY = 60;
constexpr float kGridShiftX = 41.5f;

constexpr const char* kMusic = "bgm/stage 4.mp3";
constexpr const char* kScreenName = "brivo2.0_noncore_decor_stage";
constexpr const char* kGuide = "content/story/5.png";
constexpr const char* kNarration = "sound/story/story 5.mp3";
constexpr float kNarrationSeconds = 6;
constexpr float kGuideScaleSeconds = 0.3f;
constexpr int kGuideZ = 1000;
constexpr const char* kRateLayout = "ui/rateus.csb";
constexpr const char* kQuitLayout = "popup_1.csb";
// A remainder of zero asks, so entry counts 0, 3 and 6 do and 4 does not.
constexpr int kRateEvery = 3;
constexpr const char* kMicrophoneSound = "sound/stage/stage_stepover.mp3";
constexpr const char* kPlacedSound = "sound/show/%s.mp3";
constexpr const char* kCategorySound = "sound/stage/%s.mp3";
constexpr const char* kTabSound = "sound/tool/select7.mp3";
constexpr const char* kMagicSound = "ui/magic.mp3";
constexpr const char* kNextSound = "sound/ui/button_next.mp3";
constexpr const char* kBackSound = "ui/button_common.mp3";
// Filled with root path, category, item index and slot number. kPlainItem gets the same four
// values and leaves the last one unused, so the order of the first three must match.
constexpr const char* kNumberedItem = "%s/%s/%ld_%d.png";
constexpr const char* kPlainItem = "%s/%s/%ld.png";
const std::vector<std::string> kBalloonSounds = {"sound/stage/balloon_1.mp3", "sound/stage/balloon_2.mp3"};

struct Instrument {
    const char* name;
    const char* outline;
    // Order of the outline in the content layer; the guitar has 0, the value the skeleton is added
    // with.
    int z;
};
// Outlines in this order; the slot of each bears the instrument's name.
constexpr Instrument kInstruments[] = {{"microphone", "content/stage/microphone1.png", 10},
                                       {"kit", "content/stage/kit.png", 2},
                                       {"box", "content/stage/box.png", 11},
                                       {"guitar", "content/stage/guitar.png", 0}};

// Hidden while the stage is built: the balloons, the two lights, the spare instrument slots and the instruments.
const char* const kHiddenSlots[] = {"balloon", "light_1",    "light_2", "microphone2", "kit2",  "box2",
                                    "guitar2", "microphone", "kit",     "box",         "guitar"};
// Left out of the stage picture, and all shown again after it.
const char* const kUnpicturedSlots[] = {"box", "kit", "microphone", "guitar", "light_1", "light_2"};

framework::CMAudioUtil* audio() {
    return framework::CMAudioUtil::getInstance();
}

// Puts one name into a path: kPlacedSound with "kit" gives "sound/show/kit.mp3". Text beyond 255
// characters is cut.
std::string formatted(const char* format, const std::string& name) {
    char text[256];
    std::snprintf(text, sizeof text, format, name.c_str());
    return text;
}

// For category "balloon", index 3 and i = 2, kNumberedItem ends in "balloon/3_2.png" and
// kPlainItem in "balloon/3.png". Text beyond 511 characters is cut.
std::string formatted(const char* format, const std::string& root, const std::string& category, long index, int i) {
    char text[512];
    std::snprintf(text, sizeof text, format, root.c_str(), category.c_str(), index, i);
    return text;
}

// Which item pictures exist decides which slots a category dresses, so an absent one is no fault.
engine::Texture2D* pictureIfPacked(const std::string& path) {
    // Looked up first so that the cache is asked just for files that exist; null tells
    // changeClothes() there is no picture.
    if (!engine::FileUtils::getInstance()->isFileExist(path)) return nullptr;
    return engine::Director::getInstance()->getTextureCache()->addImage(path);
}

// A null skeleton or an unknown slot is passed over in silence. Callers rely on that: they hand in
// model_.get() untested and name slots that may not exist.
void setSlotAlpha(engine::SkeletonNode* skeleton, const std::string& name, float alpha) {
    if (engine::Slot* slot = skeleton ? skeleton->findSlot(name) : nullptr) slot->setAlpha(alpha);
}
}  // namespace

// If create() gives no layer the caller still gets a scene, only an empty one.
engine::Scene* StageScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (StageScene* layer = create()) scene->addChild(layer);
    return scene;
}

StageScene::StageScene() = default;

StageScene::~StageScene() {
    // What follows goes through the engine's singletons, so it is skipped once the engine
    // generation noted in init() is gone.
    if (!engine::Director::isAlive(engineGeneration_)) return;
    // Children and adapter go before the cache is swept, so that pictures held only by them
    // already count as unused.
    removeAllChildren();
    adapter_ = nullptr;
    engine::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    auto* armatures = engine::ArmatureDataManager::getInstance();
    for (const char* file : kTipArmatures) armatures->removeArmatureFileInfo(file);
}

bool StageScene::init() {
    // Noted before anything can fail, because the destructor reads it even when the layout does
    // not load.
    engineGeneration_ = engine::Director::currentGeneration();
    if (!initWithCSBFile(kLayout)) return false;
    initUI();
    initTool();
    listenToLogics();
    for (const Instrument& instrument : kInstruments) toolDoneMap_[instrument.name] = false;
    return true;
}

// --- Building ---------------------------------------------------------------------------------------

// The skeleton is the whole picture: backdrop, floor and every decoration are its slots.
void StageScene::initModel() {
    // On failure model_ stays null and the scene goes on without a picture, which is why later
    // methods test it before use.
    model_ = engine::SkeletonNode::createWithFile(kSkeleton, kAtlas, 1.0f);
    if (!model_) {
        ENGINE_ERROR("no stage skeleton %s", kSkeleton);
        return;
    }
    framework::CMVisibleRect::setPosition(model_.get(), kModelPlace, framework::Left, framework::Bottom);
    addToContentLayer(model_.get(), 0, 0);
    model_->setAnimation(kIdleTrack, kIdle, true);
}

void StageScene::replaceModel() {
    // Hiding means alpha 0, so the slots stay in the skeleton and logicDone() can bring an
    // instrument back by name.
    for (const char* name : kHiddenSlots) slotShow(model_.get(), name, false);
    for (const Instrument& instrument : kInstruments) {
        engine::Sprite* outline = engine::Sprite::create(instrument.outline);
        if (!outline) {
            ENGINE_ERROR("no outline %s", instrument.outline);
            continue;
        }
        // The name equals the slot's name; placeOutlines() finds the slot by it and logicDone()
        // finds the outline to fade.
        outline->setName(instrument.name);
        // 100 out of 255, so about 39 percent opaque.
        outline->setOpacity(kOutlineOpacity);
        addToContentLayer(outline, instrument.z, 0);
        instrumentSprites_.emplace_back(outline);
    }
    // The slots' corners are known once the skeleton has been drawn.
    runAction(engine::Sequence::create(engine::DelayTime::create(kOutlineDelay),
                                       engine::CallFunc::create([this] { placeOutlines(); })));
}

// Moves each outline to the middle of its slot. With top left (100, 300), bottom left (100, 200)
// and bottom right (180, 200) it lands on x = (100 + 180) / 2 = 140 and y = (300 + 200) / 2 = 250.
// An outline whose slot is not found stays where it was.
void StageScene::placeOutlines() {
    for (const auto& outline : instrumentSprites_) {
        engine::Slot* slot = model_ ? model_->findSlot(outline->getName()) : nullptr;
        if (!slot) continue;
        const engine::QuadCorners& corners = slot->getCorners();
        outline->setPosition(
            {(corners.topLeft.x + corners.bottomRight.x) / 2, (corners.topLeft.y + corners.bottomLeft.y) / 2});
    }
}

// Shows the tool panel and keeps the parts of the second phase, the tabbed layout and the Next
// button, hidden until completeInstruments(). A layout or widget that is not there is skipped, so
// the rest of the scene still gets built.
void StageScene::initUI() {
    engine::ui::LoadedLayout panel = engine::ui::LayoutReader::load(kToolPanelLayout);
    if (panel) {
        toolPanel_ = panel.root;
        // The size has to be set before doLayout(), which arranges the panel's widgets by it.
        toolPanel_->setContentSize(engine::Director::getInstance()->getVisibleSize());
        engine::ui::Helper::doLayout(toolPanel_.get());
        addToUILayer(toolPanel_.get(), kRootZ, 0);
        toolPanelTimeline_ = panel.timeline;
        if (toolPanelTimeline_) {
            // The timeline is an action: it has to run on the panel for play() to move anything.
            toolPanel_->runAction(toolPanelTimeline_.get());
            toolPanelTimeline_->play("table_in", false);
        }
    } else {
        ENGINE_ERROR("no tool panel %s", kToolPanelLayout);
    }
    engine::Node* root = getRootNode();
    // This layout holds the tabs and the item host, which have no use while instruments are still
    // being placed.
    if (root) root->setVisible(false);
    buttonLayer_ = navigation::UIButtonLayer::create(kButtonBarLayout, false);
    if (buttonLayer_) addToUILayer(buttonLayer_.get(), kRootZ, 0);
    if (engine::ui::Button* next = nextButton()) {
        next->addTouchEventListener(
            [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { onNext(sender, type); });
        next->setVisible(false);
    }
    for (const char* category : btnStage) {
        engine::ui::CheckBox* box = tab(category);
        if (!box) continue;
        box->setSelected(false);
        box->addEventListener(
            [this](engine::Ref* sender, engine::ui::CheckBoxEventType type) { onScrollViewClick(sender, type); });
    }
}

void StageScene::initTool() {
    tools::ToolManager* manager = tools::ToolManager::getInstance();
    // The manager is a singleton, so tools and callbacks from an earlier scene may still be in it.
    // Clearing must come before registering, or this scene's own set-up would be wiped.
    manager->clear(true);
    manager->clearToolfnCall();
    manager->registerManager(getContentLayer(), kManagerZ);
    manager->setToolClickCallback([this](Tool* tool) { toolClick(tool); });
    instrumentTray_ = loadTools(kToolTable, kTrayHeight, kToolMargin);
    if (!instrumentTray_) return;
    // With the anchor counted and put at the bottom centre, kTrayPlace names the middle of the
    // tray's lower edge.
    instrumentTray_->setIgnoreAnchorPointForPosition(false);
    instrumentTray_->setAnchorPoint({0.5f, 0});
    framework::CMVisibleRect::setPosition(instrumentTray_.get(), kTrayPlace.x, kTrayPlace.y, framework::Design,
                                          framework::Bottom);
    // The tray comes and goes with its panel; without one it still has to be where a finger reaches.
    if (toolPanel_) {
        toolPanel_->addChild(instrumentTray_.get());
    } else {
        addToUILayer(instrumentTray_.get());
    }
    // The start page must be set before toolEnterAction(), since the roll to page 1 begins from
    // it.
    instrumentTray_->setPage(kStartPage);
    instrumentTray_->setIndicate(kTrayDots[0], kTrayDots[1]);
    toolEnterAction();
}

// The tray rolls in from its far end and takes touches once it rests on the first page.
void StageScene::toolEnterAction() {
    // Locked before the pause starts; the scroll's end callback is what gives touches back.
    instrumentTray_->setTouchLock(true);
    auto roll = [tray = instrumentTray_] {
        tray->scrollToPage(1, kTrayScrollSeconds, [held = tray.get()](long) { held->setTouchLock(false); });
    };
    // A move by nothing is just a pause of half a second. With the one-second scroll after it, the
    // tray takes touches about 1.5 seconds after this call.
    instrumentTray_->runAction(
        engine::Sequence::create(engine::MoveBy::create(kTrayRestSeconds, {0, 0}), engine::CallFunc::create(roll)));
}

// Null when the button bar did not load or has no such button, so callers test the result.
engine::ui::Button* StageScene::nextButton() const {
    return buttonLayer_ ? findViewByName<engine::ui::Button>(buttonLayer_->getRootNode(), kNext) : nullptr;
}

// A tab's widget name is its category, the same word that picks the sound, the item pictures and
// the slots.
engine::ui::CheckBox* StageScene::tab(const std::string& category) const {
    return findViewByName<engine::ui::CheckBox>(getRootNode(), category);
}

// A scene without a timeline counts as idle. While one plays, toolBegin() and showGrid() ignore
// their calls.
bool StageScene::timelineBusy() const {
    return getTimeline() && getTimeline()->isPlaying();
}

// --- Entrance -----------------------------------------------------------------------------------------

void StageScene::onEnter() {
    MakeUpLayer::onEnter();
    audio()->playBackGroundMusic(kMusic);
}

// The screen lock, the button bar's entrance and the rating or guide belong to the first entry
// alone, while the analytics event is sent after each transition.
void StageScene::onEnterTransitionDidFinish() {
    MakeUpLayer::onEnterTransitionDidFinish();
    if (firstEntry_) {
        firstEntry_ = false;
        framework::UtilSet* util = framework::UtilSet::getInstance();
        // Each lock needs its unlock; the delayed call two seconds on is the one that belongs to
        // this lock.
        util->lockScreen();
        if (buttonLayer_) buttonLayer_->playEnterAction();
        util->delayInvoked(kUnlockSeconds, this, [](float) { framework::UtilSet::getInstance()->unlockScreen(); });
        enterCheck();
    }
    platform::Analytics::getInstance()->sendScreenEvent(kScreenName);
}

void StageScene::onExit() {
    MakeUpLayer::onExit();
}

// Every third entry asks for a rating first, until the child has given one; the guide follows a "no".
void StageScene::enterCheck() {
    // The count is just read here, not raised.
    int entries = state::GameData::getInstance()->getRateUsTime();
    auto* settings = engine::UserDefault::getInstance();
    bool asking = entries % kRateEvery == 0 && !settings->getBoolForKey(state::GameData::kRateUsKey, false);
    if (asking) {
        framework::PopDialog::showInNode(
            this, "rate",
            [] {
                platform::QUVInternalLibManager::getInstance()->rateUs();
                auto* store = engine::UserDefault::getInstance();
                // Once this is stored, enterCheck() no longer asks; the flush writes it out at
                // once rather than leaving it in memory.
                store->setBoolForKey(state::GameData::kRateUsKey, true);
                store->flush();
            },
            getUILayer(),
            [self = engine::WeakPtr<StageScene>(this)] {
                // The dialog may be answered after the scene has gone. The weak pointer then fails
                // to lock and no guide is opened.
                if (auto scene = self.lock()) scene->showGuide();
            },
            kRateLayout);
    }
    platform::AdsManager::getInstance()->showAds(platform::BANNER);
    // With a rating dialog up, the guide is left to the dialog's callback, so the two do not open
    // on top of each other.
    if (!asking) showGuide();
}

// Any touch on the card closes it.
void StageScene::showGuide() {
    framework::GuideLayer* guide = framework::GuideLayer::create(kGuide);
    if (!guide) return;
    addChild(guide, kGuideZ);
    guide->setPopTouchCall([](framework::GuideLayer* card) { card->HideWithScale(kGuideScaleSeconds); });
    guide->showWithScale(kGuideScaleSeconds);
    guide->playGuideEffect(kNarration, kNarrationSeconds);
}

// While getonMoreGame() holds, the key is taken without sound or dialog. Otherwise a dialog asks
// first, and the map is entered only from its first callback; the second does nothing.
bool StageScene::onBackKeyDown() {
    if (state::GameData::getInstance()->getonMoreGame()) return true;
    audio()->playEffect(kBackSound);
    framework::PopDialog::showInNode(
        engine::Director::getInstance()->getRunningScene(), "title2",
        [] { navigation::SceneEnterController::getInstance()->enterMapScene(); }, getUILayer(), [] {}, kQuitLayout);
    return true;
}

// --- The instrument phase -----------------------------------------------------------------------------

std::string StageScene::instrumentOf(const std::string& boneName) {
    // Cuts the first and last character: a five-character name "[kit]" becomes substr(1, 3),
    // "kit". Names shorter than two are answered with an empty string, because size() - 2 is
    // unsigned and would wrap, and substr(1) throws on an empty string.
    return boneName.size() < 2 ? std::string() : boneName.substr(1, boneName.size() - 2);
}

// Looking up with [] adds an unknown name as false, which is why this method is not const. Such
// extra entries do no harm, as isAllToolDid() goes by kInstruments and not by the map.
bool StageScene::isToolDid(const std::string& name) {
    return toolDoneMap_[name];
}

// A name absent from the map counts as not done.
bool StageScene::isAllToolDid() const {
    return std::all_of(std::begin(kInstruments), std::end(kInstruments), [this](const Instrument& instrument) {
        auto found = toolDoneMap_.find(instrument.name);
        return found != toolDoneMap_.end() && found->second;
    });
}

// Remembers the tool in hand; the microphone is the one instrument that also makes a sound when
// taken up.
void StageScene::toolBegin(Tool* tool) {
    if (timelineBusy() || !tool) return;
    currentTool_ = tool;
    if (instrumentOf(tool->getBoneName()) == "microphone") audio()->playEffect(kMicrophoneSound);
}

// Retires the tool only if logicDone() has already marked its instrument. A tool let go before
// that stays visible and enabled for another try.
void StageScene::toolEnd(Tool* tool) {
    MakeUpLayer::toolEnd(tool);
    if (!tool || !isToolDid(instrumentOf(tool->getBoneName()))) return;
    ENGINE_LOG("=============   one tool done");
    tool->stopToolAction();
    tool->setVisible(false);
    tool->setEnable(false);
}

void StageScene::pageChange(long page) {
    MakeUpLayer::pageChange(page);
}

void StageScene::logicDone(engine::EventCustom* event) {
    // The cast is unchecked: whoever sends this event must attach a tools::LogicData.
    auto* data = event ? static_cast<tools::LogicData*>(event->getUserData()) : nullptr;
    if (!data) return;
    const std::string& name = data->name;
    ENGINE_LOG("=====%s", name.c_str());
    // For "kit" this shows slot "kit", marks it done, fades the outline of that name and plays
    // "sound/show/kit.mp3".
    slotShow(model_.get(), name, true);
    toolDoneMap_[name] = true;
    for (const auto& outline : instrumentSprites_) {
        if (outline->getName() == name) outline->setOpacity(0);
    }
    audio()->playEffect(formatted(kPlacedSound, name));
    // An event repeated after the fourth instrument still plays its sound, but completed_ keeps
    // the second phase from being opened again.
    if (isAllToolDid() && !completed_) completeInstruments();
}

// Once a scene: the band with the tray slides away and the decoration grid comes in its place.
void StageScene::completeInstruments() {
    completed_ = true;
    ENGINE_LOG("============   game done");
    if (model_) model_->clearTrack(kIdleTrack);
    if (engine::Node* root = getRootNode()) root->setVisible(true);
    // The grid is filled before it is shown. The tray is the panel's child when there is a panel,
    // so it leaves with it, and the members are cleared because nothing may reach for either
    // afterwards.
    auto openDecoration = [this] {
        changeGridData("bglight");
        showGrid();
        if (toolPanel_) toolPanel_->removeFromParent();
        toolPanel_ = nullptr;
        toolPanelTimeline_ = nullptr;
        instrumentTray_ = nullptr;
    };
    // With a closing animation the grid waits for its last frame; without one nothing would ever
    // call back, so the grid opens at once.
    if (toolPanelTimeline_ && toolPanelTimeline_->hasAnimation("table_out")) {
        toolPanelTimeline_->play("table_out", false);
        toolPanelTimeline_->setLastFrameCallFunc([timeline = toolPanelTimeline_.get(), openDecoration] {
            timeline->clearLastFrameCallFunc();
            openDecoration();
        });
    } else {
        openDecoration();
    }
    if (engine::ui::Button* next = nextButton()) next->setVisible(true);
}

// --- Tabs and the grid ------------------------------------------------------------------------------------

void StageScene::initGridAndAdapter() {
    engine::Node* root = getRootNode();
    engine::Node* host = root ? root->getChildByName(kItemHost) : nullptr;
    // The grid is built once and kept. It is 60 shorter than its host, so a host 700 high gets a
    // grid of 640.
    if (!gridView_ && host) {
        engine::Size size = host->getContentSize();
        gridView_ = makeItemColumn(host, {size.width, size.height - kGridMarginY}, {kGridShiftX, 0}, 10,
                                   [this](widgets::GridView* grid, long index) { itemClick(grid, index); });
    }
    if (!gridView_) {
        ENGINE_ERROR("no item host %s in %s", kItemHost, kLayout);
        return;
    }
    // The adapter is made for this grid, so it can only come after it; a missing host therefore
    // leaves both null.
    if (!adapter_) adapter_ = widgets::IAPAdapterM::createM(gridView_.get(), kSelectionFrame);
    // showGrid() reads an invisible grid as not yet opened and plays the opening for it.
    gridView_->setVisible(false);
}

// Makes the check boxes act as a radio group: all are cleared, then the tapped one is set again,
// so tapping the chosen tab cannot switch it off.
void StageScene::onScrollViewClick(engine::Ref* sender, engine::ui::CheckBoxEventType) {
    for (const char* category : btnStage) {
        if (engine::ui::CheckBox* box = tab(category)) box->setSelected(false);
    }
    auto* box = dynamic_cast<engine::ui::CheckBox*>(sender);
    if (!box) return;
    const std::string category = box->getName();
    audio()->playEffect(kTabSound);
    box->setSelected(true);
    // Tapping the open category gives the click sound but does not reload or slide the grid.
    if (category == currentType_) return;
    if (category == "balloon") {
        audio()->playRandomEffect(kBalloonSounds);
        // The balloon clip counts as a voice, so an item tapped within the next three seconds gets
        // no praise over it.
        holdVoice();
    } else {
        audio()->playEffect(formatted(kCategorySound, category));
    }
    currentType_ = category;
    changeGridData(category);
    showGrid();
}

// The praise voices wait three seconds after a voice; the gate dies with the scene.
void StageScene::holdVoice() {
    voiceBusy_ = true;
    framework::UtilSet::getInstance()->delayInvoked(kVoiceSeconds, this, [this](float) { voiceBusy_ = false; });
}

// Without its adapter (also when the layout had no item host, so no grid was made) the grid is left as it was and
// the miss is named on the log.
void StageScene::changeGridData(const std::string& category) {
    // Set before the adapter is looked at, so the current category follows the tab even when there
    // is nothing to show it in.
    currentType_ = category;
    if (!adapter_) {
        ENGINE_LOG("%s", kNoAdapter);
        return;
    }
    // The base changes the data first; refreshing earlier would show the former category.
    MakeUpLayer::changeGridData(category);
    adapter_->refresh();
}

// Each icon sits on the round base that the selection frame rings.
MakeUpLayer::Icons StageScene::loadIconData(const std::string& category) {
    return cacheIconsOnBase(category, kIconBacking);
}

// Jumps to the far end in no time, then glides back to the start in half a second. It uses
// gridView_ untested, so callers must have checked it.
void StageScene::slideGrid() {
    gridView_->setVisible(true);
    gridView_->scrollToRightAndBottom(0, true);
    gridView_->scrollToLeftAndTop(kGridSlideSeconds, true);
}

void StageScene::showGrid() {
    // The tab handler has changed the category by now, so a call dropped here skips only the
    // slide, not the new items.
    if (timelineBusy() || !gridView_) return;
    if (!gridView_->isVisible()) {
        if (engine::ui::Timeline* timeline = getTimeline()) timeline->play("in1", false);
        slideGrid();
    } else if (!gridBusy_) {
        // On an open grid the slide is queued as an action, and the flag turns further calls away
        // until that sequence has run.
        gridBusy_ = true;
        gridView_->runAction(engine::Sequence::create(engine::CallFunc::create([this] { slideGrid(); }),
                                                      engine::CallFunc::create([this] { gridBusy_ = false; })));
    }
    if (buttonLayer_ && buttonLayer_->isSettingOpen()) buttonLayer_->closeSetting();
}

// The grid is hidden 0.35 seconds after "box_out" starts, leaving the animation time to be seen.
// The delayed call tests gridView_ again rather than trusting the earlier check.
void StageScene::hideGrid() {
    if (!gridView_ || !gridView_->isVisible()) return;
    if (engine::ui::Timeline* timeline = getTimeline()) timeline->play("box_out", false);
    framework::UtilSet::getInstance()->delayInvoked(kGridOutSeconds, this, [this](float) {
        if (gridView_) gridView_->setVisible(false);
    });
}

void StageScene::itemClick(widgets::GridView*, long index) {
    if (!adapter_) return;
    // The tapped index belongs to what the adapter shows, so the category is taken from there and
    // currentType_ brought into line with it.
    const std::string category = adapter_->getType();
    currentType_ = category;
    ENGINE_LOG("item -----type==%s_%ld", category.c_str(), index);
    changeClothes(category, index);
    adapter_->setChoose(index);
    audio()->playEffect(kTabSound);
    // Taps within three seconds of a voice get the click and the magic sound but no praise, so
    // voices do not pile up.
    if (!voiceBusy_) {
        audio()->playRandomEffect(state::nailPraiseVoices);
        holdVoice();
    }
    audio()->playEffect(kMagicSound);
}

// Numbered slots "<category>_<i>" take "<index>_<i>.png" each; a category with only its plain slot takes
// "<index>.png" there.
void StageScene::changeClothes(const std::string& category, long index) {
    // Done before the model is tested, so the chosen light is stored even when there is no
    // skeleton to dress.
    if (category == "light") {
        state::GameData::getInstance()->setLightIndex(static_cast<int>(index));
        startBlinking();
    }
    if (!model_) {
        ENGINE_LOG("%s", kNoClothesModel);
        return;
    }
    std::string root = getMakeUpRootPath();
    // The slot is tested at the end of a round, so i = 1 is tried even for a category without
    // numbered slots. With slots "balloon_1" and "balloon_2", index 4 and only "4_1.png" packed,
    // round 1 dresses the first slot, round 2 leaves the second as it was, and round 3 finds no
    // slot and stops.
    for (int i = 1;; ++i) {
        std::string slot = category + "_" + std::to_string(i);
        bool slotExists = model_->findSlot(slot) != nullptr;
        if (engine::Texture2D* picture = pictureIfPacked(formatted(kNumberedItem, root, category, index, i))) {
            slotShow(model_.get(), slot, true);
            if (slotExists) scribble::SpineUtils::changeDisplay(model_.get(), slot, picture);
        } else if (i == 1) {
            engine::Texture2D* plain = pictureIfPacked(formatted(kPlainItem, root, category, index, i));
            // Without a plain picture for this index the plain slot is hidden, so no former item
            // remains in it.
            slotShow(model_.get(), category, plain != nullptr);
            if (plain) scribble::SpineUtils::changeDisplay(model_.get(), category, plain);
        }
        if (!slotExists) break;
    }
    // Swept after the slots have changed, so that pictures nothing uses any longer can leave the
    // cache.
    engine::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

// The two lights take turns, a second each, from a second after the first light is chosen.
void StageScene::startBlinking() {
    // The action repeats for ever, so a second start would set two blinkers against each other.
    // Later choices of a light change just the pictures, and the running action goes on with them.
    if (lightBlinking_ || !model_) return;
    lightBlinking_ = true;
    // The bare pointer will do because the action runs on the model itself and does not outlast
    // it.
    engine::SkeletonNode* model = model_.get();
    auto turn = [model](bool first) {
        return engine::CallFunc::create([model, first] {
            slotShow(model, "light_1", first);
            slotShow(model, "light_2", !first);
        });
    };
    model_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(kBlinkSeconds), turn(true), engine::DelayTime::create(kBlinkSeconds), turn(false))));
}

// --- Next and the stage picture -----------------------------------------------------------------------------

void StageScene::onNext(engine::Ref*, engine::ui::TouchEventType type) {
    // Acts on the finished tap; the other touch events of the same tap would otherwise save and
    // leave several times.
    if (type != engine::ui::TouchEventType::Ended) return;
    if (buttonLayer_) buttonLayer_->playUIAction("out", false);
    if (engine::ui::Timeline* timeline = getTimeline()) timeline->play("out1", false);
    // The picture has to be taken before the map is entered, while this scene's skeleton is still
    // there to draw.
    state::GameData::getInstance()->setStageSprite(saveStageScreen());
    audio()->playEffect(kNextSound);
    navigation::SceneEnterController::getInstance()->enterMapScene();
}

// Draws just the skeleton, on a fully transparent ground, so buttons and grid are not in the
// picture. If no render texture can be made, the caller gets an empty sprite.
engine::Sprite* StageScene::saveStageScreen() {
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::RenderTexture* picture = engine::RenderTexture::create(
        static_cast<int>(visible.width), static_cast<int>(visible.height), engine::Texture2D::PixelFormat::RGBA8888,
        engine::RenderTexture::kDepth24Stencil8);
    if (!picture) return engine::Sprite::create();
    for (const char* name : kUnpicturedSlots) slotShow(model_.get(), name, false);
    picture->beginWithClear(0, 0, 0, 0);
    if (model_) picture->drawNode(model_.get());
    picture->end();
    for (const char* name : kUnpicturedSlots) slotShow(model_.get(), name, true);
    picture->saveToFile(kPictureFile, engine::RenderTexture::ImageFormat::PNG, true);
    ENGINE_LOG("path  %s", engine::FileUtils::getInstance()->getWritablePath().c_str());
    // The sprite is made from the rendered texture in memory, not read back from the saved file.
    return uprightSpriteOf(picture->getTexture());
}

// --- Slots ---------------------------------------------------------------------------------------------

void StageScene::slotShow(engine::SkeletonNode* skeleton, const std::string& slotName, bool show) {
    // Sets alpha to 1 or 0, so a half-faded slot loses its value.
    setSlotAlpha(skeleton, slotName, show ? 1.0f : 0.0f);
}

// Makes one slot breathe until called with on = false. That call goes by the remembered
// hintSlotName_, not by its own slotName, and leaves the slot at alpha 0.
void StageScene::hintAniamtion(const std::string& slotName, bool on) {
    if (!model_) return;
    if (!on) {
        model_->stopActionByTag(kHintTag);
        if (!hintSlotName_.empty()) setSlotAlpha(model_.get(), hintSlotName_, 0);
        return;
    }
    hintSlotName_ = slotName;
    auto step = [model = model_.get(), slotName](float delta) {
        return engine::Sequence::create(engine::CallFunc::create([model, slotName, delta] {
                                            engine::Slot* slot = model->findSlot(slotName);
                                            if (!slot) return;
                                            // Steps of 0.1 do not add up exactly in floating
                                            // point, so values within 0.001 of an end are set to
                                            // it, as are those beyond it.
                                            float alpha = slot->getAlpha() + delta;
                                            if (alpha <= 0.001f) alpha = 0;
                                            if (1 - alpha <= 0.001f) alpha = 1;
                                            slot->setAlpha(alpha);
                                        }),
                                        engine::DelayTime::create(kHintStep));
    };
    // Five steps down and ten up make a round of 1.5 seconds. From alpha 1 it falls to 0.5, is
    // back at 1 after five steps up and is held there for the other five. From 0 it rests for five
    // steps, then climbs to 1, and later rounds swing between 1 and 0.5.
    engine::Action* breathe = engine::RepeatForever::create(engine::Sequence::create(
        engine::Repeat::create(step(-kHintStep), 5), engine::Repeat::create(step(kHintStep), 10)));
    // The tag is how the call with on = false finds this action again to stop it.
    breathe->setTag(kHintTag);
    model_->runAction(breathe);
}

}  // namespace scenes
