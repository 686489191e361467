/*
 * Runs the jacket design screen: tabs choose a category, a grid in a drawer shows its icons, and a
 * touched icon changes the Knit on the model. A tab touch goes through changeGridData, which loads
 * or reuses the icons and hands them to the adapter; an icon touch comes back through itemClick,
 * which passes type and number to Knit::changeSkin and answers with sounds and, for movable
 * pieces, a hint. The grid must exist before initUI fills it. Next can save the jacket as a
 * picture before leaving for the map, and the first entry also decides between a rating question
 * and the guide.
 */
#include "scenes/knit/KnitScene.h"

#include <cstdio>
#include <utility>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureAnimation.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Timeline.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/dialogs/GuideLayer.h"
#include "framework/dialogs/PopDialog.h"
#include "framework/helpers/CMVisibleRect.h"
#include "framework/helpers/FileUtility.h"
#include "framework/helpers/UtilSet.h"
#include "navigation/SceneEnterController.h"
#include "navigation/UIButtonLayer.h"
#include "platform/ads/AdsManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/system/QUVInternalLibManager.h"
#include "scenes/common/ItemGrid.h"
#include "scenes/knit/Knit.h"
#include "state/GameData.h"
#include "state/SoundLists.h"
#include "widgets/grid/GridView.h"
#include "widgets/grid/IAPAdapterM.h"

namespace scenes {

namespace {
using engine::Vec2;
using framework::CMAudioUtil;
using framework::CMVisibleRect;
using navigation::SceneEnterController;
using state::GameData;

constexpr const char* kBackground = "content/bg/knitBg.png";
constexpr const char* kMusic = "bgm/stage 1,3.mp3";
constexpr const char* kScreenName = "brivo2.0_noncore_design_jacket";
constexpr const char* kItemRoot = "content/knit";
constexpr const char* kModelPicture = "content/knit/model.png";
constexpr const char* kCellBase = "content/ui/dizuo.png";
constexpr const char* kChosenFrame = "ui/item_border.png";
constexpr const char* kButtonBarLayout = "ui/btn_3.csb";
constexpr const char* kQuitLayout = "popup.csb";
constexpr const char* kRateLayout = "ui/rateus.csb";
constexpr const char* kAgreedToRateKey = GameData::kRateUsKey;
constexpr const char* kNoAdapter = "Adapter 还没有初始化";
constexpr const char* kZoomData = "animation/zoom_motion/zoom_motion.ExportJson";
constexpr const char* kHandData = "animation/hand_motion/hand_motion.ExportJson";
constexpr const char* kHintMovement = "0";
constexpr const char* kGuidePicture = "content/story/2.png";
constexpr const char* kGuideNarration = "sound/story/story 2.mp3";
// Filled with the category name, so the collar tab speaks "sound/dress/collar.mp3".
constexpr const char* kTabVoiceFormat = "sound/dress/%s.mp3";

constexpr const char* kPickSound = "sound/tool/select7.mp3";
constexpr const char* kMagicSound = "ui/magic.mp3";
constexpr const char* kNextSound = "sound/ui/button_next.mp3";
constexpr const char* kBackSound = "ui/button_common.mp3";

constexpr Vec2 kModelPlace{60, -100};
constexpr Vec2 kKnitPlace{32, 278};
constexpr Vec2 kZoomHintPlace{260, 420};
constexpr Vec2 kHandHintPlace{250, 405};
constexpr int kHintZ = 1200;
constexpr int kGuideZ = 1000;
constexpr int kButtonBarZ = 100;
constexpr float kGridShortening = 60;
constexpr float kGridShift = 41.5f;  // the column stands over the drawer's tray, right of the panel's middle
constexpr float kGridSpacing = 10;
constexpr float kGridFirstSlide = 0.8f;
constexpr float kGridSlide = 0.5f;
constexpr float kGridHideDelay = 0.35f;
constexpr float kGuideGrowSeconds = 0.3f;
constexpr float kGuideSeconds = 8;
constexpr int kRateEvery = 3;
constexpr int kSavedWidth = 870;
constexpr int kSavedHeight = 880;
constexpr Vec2 kSavedKnitPlace{217, 220};

// The list is put together at the first call and kept. By then the globals of other source files
// are set up, which a list built at program start could not count on. The common voices go into a
// copy, so the shared list stays as it is.
const std::vector<std::string>& praiseVoices() {
    static const std::vector<std::string> voices = [] {
        std::vector<std::string> all = state::itemCommentVoices;
        for (const char* common : {"Adorable", "Excellent", "Fantastic", "Looks great", "Perfect"}) {
            all.push_back(std::string("sound/item/common/") + common + ".mp3");
        }
        return all;
    }();
    return voices;
}

// Only builds the action; nothing happens until a node runs it.
engine::Sequence* after(float seconds, std::function<void()> call) {
    return engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(call)));
}
}  // namespace

// If the layer cannot be made, the caller still gets a scene, only an empty one.
engine::Scene* KnitScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (KnitScene* layer = create()) scene->addChild(layer);
    return scene;
}

// The generation noted here lets the destructor tell whether the engine it was made under is still
// running.
KnitScene::KnitScene() : engineGeneration(engine::Director::currentGeneration()) {}

KnitScene::~KnitScene() {
    // The children go first, so that pictures held by them alone count as unused when the cache is
    // swept below.
    removeAllChildren();
    // When the scene outlives its engine, as at shutdown, the caches are gone too, and asking for
    // their singletons must be avoided.
    if (!engine::Director::isAlive(engineGeneration)) return;
    engine::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(kZoomData);
    engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(kHandData);
}

// The layout comes first because the panel and tabs are looked up in it, and the grid comes before
// initUI, which fills it with the first category. Only a layout that fails to load makes init
// fail.
bool KnitScene::init() {
    if (!initWithCSBFile(kLayout)) return false;
    setBackground(kBackground);
    initGridView();
    initUI();
    initModel();
    initElements();
    return true;
}

void KnitScene::initNeedHiddenPanel() {
    itemPanel = findViewByName<engine::ui::ImageView>(getRootNode(), "make_item");
}

void KnitScene::initGridView() {
    initNeedHiddenPanel();
    if (!itemPanel) {
        // The screen goes on without a grid: gridView stays null, and changeGridData,
        // showDetailPanel and hideDetailPanel each check for that.
        ENGINE_ERROR("%s has no item panel", kLayout);
        return;
    }
    const engine::Size& panel = itemPanel->getContentSize();
    if (!gridView) {
        engine::WeakPtr<KnitScene> self(this);
        // The column is 60 shorter than its panel, so a panel 700 high gets a column of 640. The
        // callback holds the scene weakly and does nothing once the scene is gone.
        gridView = makeItemColumn(itemPanel, {panel.width, panel.height - kGridShortening}, {kGridShift, 0},
                                  kGridSpacing, [self](widgets::GridView* grid, long index) {
                                      if (KnitScene* scene = self.get()) scene->itemClick(grid, index);
                                  });
    }
    if (!adapter) {
        adapter = widgets::IAPAdapterM::createM(gridView, kChosenFrame);
        gridView->setAdapter(adapter);
    }
    // Hidden until showDetailPanel opens the drawer; that method reads this visibility to tell a
    // first opening from a change of category.
    gridView->setVisible(false);
    // A jump to the far end in no time, followed by a slide back to the start, makes the items
    // roll in.
    gridView->scrollToRightAndBottom(0, true);
    gridView->scrollToLeftAndTop(kGridFirstSlide, true);
}

// The tab strip "table" needs nothing more: our scroll views draw no scroll bar.
void KnitScene::initUI() {
    buttonBar = navigation::UIButtonLayer::create(kButtonBarLayout, false);
    if (buttonBar) addToUILayer(buttonBar, kButtonBarZ, 0);
    wireNextButton();
    engine::WeakPtr<KnitScene> self(this);
    // A category name is at once the tab's name in the layout, the folder under content/knit, the
    // voice's file name and the type Knit::changeSkin knows. Renaming one means renaming them all.
    for (const char* name : kCategories) {
        engine::ui::CheckBox* box = tab(name);
        if (!box) continue;
        box->setSelected(false);
        box->addEventListener([self](engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType type) {
            if (KnitScene* scene = self.get()) scene->onScrollViewClick(sender, type);
        });
    }
    // This also makes "shape" the current category, so a first touch on the shape tab brings only
    // the pick sound and no reload.
    changeGridData("shape");
    afterSeconds(kFirstDrawerDelay, [this] { showDetailPanel({}); });
}

// Next asks whether to keep the jacket; either answer goes back to the map.
void KnitScene::wireNextButton() {
    // Without the bar or its button there is nothing to wire, and the screen stays usable through
    // the back key.
    if (!buttonBar) return;
    auto* next = buttonBar->findViewByName<engine::ui::Button>(buttonBar->getRootNode(), "btn_next");
    if (!next) return;
    engine::WeakPtr<KnitScene> self(this);
    next->addTouchEventListener([self](engine::ui::Widget*, engine::ui::TouchEventType type) {
        KnitScene* scene = self.get();
        // A touch reports several stages; acting on the last alone opens one dialog for each
        // press.
        if (!scene || type != engine::ui::TouchEventType::Ended) return;
        CMAudioUtil::getInstance()->playEffect(kNextSound);
        if (scene->buttonBar) scene->buttonBar->playUIAction("out", false);
        framework::PopDialog::showInNode(
            scene, "title5",
            [self] {
                // Saving comes before the change of scene, while the jacket still exists. Leaving
                // stands outside the check, so the map opens even if this scene has gone in the
                // meantime.
                if (KnitScene* keeping = self.get()) keeping->saveKnit();
                SceneEnterController::getInstance()->enterMapScene();
            },
            scene->getUILayer(), [] { SceneEnterController::getInstance()->enterMapScene(); }, kQuitLayout);
    });
}

void KnitScene::initModel() {
    // Model and jacket share z 0, so adding the model first puts the jacket over it.
    if (engine::Sprite* model = engine::Sprite::create(kModelPicture)) {
        CMVisibleRect::setPosition(model, kModelPlace, framework::Left, framework::Bottom);
        addToContentLayer(model, 0, 0);
    }
    knit = Knit::create();
    CMVisibleRect::setPosition(knit, kKnitPlace, framework::Left, framework::Bottom);
    addToContentLayer(knit, 0, 0);
}

void KnitScene::initElements() {
    zoomHint = addHint(kZoomData, "zoom_motion", kZoomHintPlace);
    handHint = addHint(kHandData, "hand_motion", kHandHintPlace);
}

engine::Armature* KnitScene::addHint(const char* file, const char* name, Vec2 place) {
    // The armature is created by name from data that must be loaded by then; the destructor
    // unloads both files again.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
    engine::Armature* hint = engine::Armature::create(name);
    if (!hint) {
        ENGINE_ERROR("no armature %s", name);
        // A null hint is allowed: flashHint returns at once for it, and the pick goes through
        // without a hint.
        return nullptr;
    }
    CMVisibleRect::setPosition(hint, place, framework::Design, framework::Design);
    addChild(hint, kHintZ);
    hint->getAnimation()->play(kHintMovement);
    hint->setVisible(false);
    return hint;
}

engine::ui::CheckBox* KnitScene::tab(const char* name) const {
    return findViewByName<engine::ui::CheckBox>(getRootNode(), name);
}

// Touching the tab on show again only answers with the sound.
void KnitScene::onScrollViewClick(engine::Ref* sender, engine::ui::CheckBoxEventType) {
    // The tabs work as one group: all are cleared and the touched one is set again. Setting it
    // explicitly also keeps the current tab marked when a second touch would have switched it off.
    for (const char* name : kCategories) {
        if (engine::ui::CheckBox* box = tab(name)) box->setSelected(false);
    }
    auto* box = dynamic_cast<engine::ui::CheckBox*>(sender);
    CMAudioUtil::getInstance()->playEffect(kPickSound);
    if (!box) return;
    box->setSelected(true);
    const std::string name = box->getName();
    if (name == curCategory) return;
    char voice[64];
    std::snprintf(voice, sizeof voice, kTabVoiceFormat, name.c_str());
    CMAudioUtil::getInstance()->playEffect(voice);
    curCategory = name;
    changeGridData(name);
    showDetailPanel({});
}

void KnitScene::itemClick(widgets::GridView*, long index) {
    if (!adapter) {
        ENGINE_ERROR("%s", kNoAdapter);
        return;
    }
    // The type is asked of the adapter, which knows what the grid is showing, and curCategory is
    // brought into line with it.
    std::string type = adapter->getType();
    curCategory = type;
    ENGINE_LOG("item -----type==%s_%ld", type.c_str(), index);
    if (knit) knit->changeSkin(type, index);
    adapter->setChoose(index);
    CMAudioUtil::getInstance()->playEffect(kPickSound);
    // The belt can be both moved and scaled and gets the zoom hint; the stamp and rivets can only
    // be moved and get the hand.
    if (type == "belt") {
        flashHint(zoomHint);
    } else if (type == "stamp" || type == "rivet") {
        flashHint(handHint);
    }
    praise();
    CMAudioUtil::getInstance()->playEffect(kMagicSound);
}

// A pick within a hint's showing starts it over; the earlier pick's hide still comes on time.
void KnitScene::flashHint(engine::Armature* hint) {
    if (!hint) return;
    // Both steps of the sequence hold the hint weakly, because the second one runs kHintSeconds
    // later and the hint may be gone by then.
    engine::WeakPtr<engine::Armature> shown(hint);
    runAction(engine::Sequence::create(engine::CallFunc::create([shown] {
                                           if (engine::Armature* armature = shown.get()) {
                                               armature->setVisible(true);
                                               // Stopping first makes a hint that is still moving
                                               // start again from its beginning.
                                               armature->getAnimation()->stop();
                                               armature->getAnimation()->play(kHintMovement);
                                           }
                                       }),
                                       engine::DelayTime::create(kHintSeconds), engine::CallFunc::create([shown] {
                                           if (engine::Armature* armature = shown.get()) armature->setVisible(false);
                                       })));
}

void KnitScene::praise() {
    // At most one praise in kVoiceSeconds, so quick picks do not talk over each other. The flag is
    // cleared by the clock, not by the end of the sound.
    if (voicePlaying) return;
    CMAudioUtil::getInstance()->playRandomEffect(praiseVoices());
    voicePlaying = true;
    afterSeconds(kVoiceSeconds, [this] { voicePlaying = false; });
}

void KnitScene::changeGridData(const std::string& type) {
    // Set before the grid is checked, so onScrollViewClick can tell a repeated tab even on a
    // layout without a grid.
    curCategory = type;
    // A layout without the item panel makes no grid, and there is nothing to fill.
    if (!gridView) return;
    Icons icons = getIconData(type);
    if (!adapter) {
        engine::assertFailed(kNoAdapter);
        return;
    }
    showItems(adapter.get(), icons, type);
    adapter->refresh();
}

// The icon folder of a category is read the first time it is asked for; later visits to the tab
// take the list from iconCache.
KnitScene::Icons KnitScene::getIconData(const std::string& type) {
    return isIconLoaded(type) ? getIconDataInMap(type) : loadIconData(type);
}

bool KnitScene::isIconLoaded(const std::string& type) const {
    return iconCache.count(type) > 0;
}

KnitScene::Icons KnitScene::getIconDataInMap(const std::string& type) const {
    // A find, unlike the map's brackets, adds no empty entry for an unknown type, which
    // isIconLoaded would then take for a loaded one.
    auto cached = iconCache.find(type);
    return cached != iconCache.end() ? cached->second : Icons{};
}

// For the collar this gives "content/knit/collar/icon", where the files are numbered from 1.
std::string KnitScene::getIconPath(const std::string& type) const {
    return getDressRootPath() + "/" + type + "/icon";
}

std::string KnitScene::getDressRootPath() const {
    return kItemRoot;
}

// Each icon sits on a round base; a missing number is skipped, and the cells after it move up one place.
KnitScene::Icons KnitScene::loadIconData(const std::string& type) {
    std::string folder = getIconPath(type);
    int count = framework::FileUtility::getImgFileCount(folder);
    ENGINE_LOG("icon count = %d", count);
    Icons icons;
    for (int i = 1; i <= count; ++i) {
        engine::Sprite* icon = engine::Sprite::create(folder + "/" + std::to_string(i) + ".png");
        if (!icon) continue;
        engine::Sprite* base = engine::Sprite::create(kCellBase);
        // With no base picture an empty sprite carries the icon, so the item keeps its cell.
        if (!base) base = engine::Sprite::create();
        const engine::Size& size = base->getContentSize();
        // Half the base's size is its middle in its own coordinates: a base of 120 by 120 puts the
        // icon at (60, 60).
        icon->setPosition(size.width / 2, size.height / 2);
        base->addChild(icon);
        icons.emplace_back(base);
    }
    // An empty list is stored as well, so a category without icons is not searched for again.
    iconCache.emplace(type, icons);
    return icons;
}

void KnitScene::showDetailPanel(std::function<void()>) {
    engine::ui::Timeline* timeline = getTimeline();
    // A request during a running layout animation is dropped, not queued. The grid's contents have
    // been changed by then, so only the slide is lost.
    if ((timeline && timeline->isPlaying()) || !gridView) return;
    // A hidden grid means a closed drawer, which the layout animation opens. A grid already on
    // show only rolls its new items in.
    if (!gridView->isVisible()) {
        if (timeline) timeline->play("in1", false);
        gridView->setVisible(true);
        gridView->scrollToRightAndBottom(0, true);
        gridView->scrollToLeftAndTop(kGridSlide, true);
    } else {
        if (panelMoving) return;
        panelMoving = true;
        engine::WeakPtr<widgets::GridView> grid(gridView.get());
        gridView->runAction(engine::Sequence::create(engine::CallFunc::create([grid] {
                                                         if (widgets::GridView* view = grid.get()) {
                                                             view->setVisible(true);
                                                             view->scrollToRightAndBottom(0, true);
                                                             view->scrollToLeftAndTop(kGridSlide, true);
                                                         }
                                                     }),
                                                     engine::CallFunc::create([this] { panelMoving = false; })));
    }
    // Reached only when the drawer was opened or its items rolled in, since the earlier returns
    // skip it.
    if (buttonBar && buttonBar->isSettingOpen()) buttonBar->closeSetting();
}

void KnitScene::hideDetailPanel(std::function<void()>) {
    if (!gridView || !gridView->isVisible()) return;
    if (engine::ui::Timeline* timeline = getTimeline()) timeline->play("box_out", false);
    // The grid stays visible for 0.35 seconds, so its items do not vanish as soon as the drawer
    // begins to close.
    afterSeconds(kGridHideDelay, [this] {
        if (gridView) gridView->setVisible(false);
    });
}

// The jacket alone on a transparent picture; the stencil buffer keeps the stamp and the rivets clipped there too.
void KnitScene::saveKnit() {
    if (!knit) return;
    engine::RenderTexture* canvas = engine::RenderTexture::create(
        kSavedWidth, kSavedHeight, engine::Texture2D::PixelFormat::RGBA8888, engine::RenderTexture::kDepth24Stencil8);
    if (!canvas) return;
    // drawNode draws the jacket at its own position, so it is moved to its place on the 870 by 880
    // canvas and put back afterwards. All this happens within one call, before the screen is drawn
    // again.
    Vec2 onScreen = knit->getPosition();
    // Clearing to zero alpha is what leaves everything around the jacket transparent.
    canvas->beginWithClear(0, 0, 0, 0);
    knit->setPosition(kSavedKnitPlace);
    canvas->drawNode(knit);
    canvas->end();
    knit->setPosition(onScreen);
    canvas->saveToFile(kSavedPicture, engine::RenderTexture::ImageFormat::PNG, true);
    ENGINE_LOG("path  %s", engine::FileUtils::getInstance()->getWritablePath().c_str());
    // The product is made from the canvas's texture, so it does not depend on reading the saved
    // file back.
    GameData::getInstance()->saveKnitProduct(engine::Sprite::createWithTexture(canvas->getTexture()));
}

void KnitScene::onEnter() {
    StudioLayer::onEnter();
    CMAudioUtil::getInstance()->playBackGroundMusic(kMusic);
}

void KnitScene::onExit() {
    StudioLayer::onExit();
}

// The tabs and the bar come in once; the screen takes touches two seconds later, whatever became of the scene.
void KnitScene::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    // The engine may report the end of a transition again when the scene returns to the front;
    // then only the screen event below is sent.
    if (firstEnter) {
        firstEnter = false;
        framework::UtilSet* util = framework::UtilSet::getInstance();
        // Locked before the animations start, so no touch reaches a tab or button that is still
        // moving.
        util->lockScreen();
        if (buttonBar) buttonBar->playEnterAction();
        if (engine::ui::Timeline* timeline = getTimeline()) timeline->play("in", false);
        // The unlocking is left to UtilSet and captures nothing of the scene; run as the scene's
        // own action it could be lost with it and leave the screen locked.
        util->delayInvoked(kUnlockSeconds, [](float) { framework::UtilSet::getInstance()->unlockScreen(); });
        enterCheck();
    }
    platform::Analytics::getInstance()->sendScreenEvent(kScreenName);
}

bool KnitScene::onBackKeyDown() {
    // Returns true here as well: the key counts as handled, but no dialog opens.
    if (GameData::getInstance()->getonMoreGame()) return true;
    CMAudioUtil::getInstance()->playEffect(kBackSound);
    // Unlike Next, this way out saves nothing. The empty second answer simply leaves the child on
    // this screen.
    framework::PopDialog::showInNode(
        engine::Director::getInstance()->getRunningScene(), "title2",
        [] { SceneEnterController::getInstance()->enterMapScene(); }, getUILayer(), {}, kQuitLayout);
    return true;
}

// Every third visit, counting the first, asks for a rating until the child gives one; the guide waits for a no.
void KnitScene::enterCheck() {
    int visits = GameData::getInstance()->getRateUsTime();
    bool agreed = engine::UserDefault::getInstance()->getBoolForKey(kAgreedToRateKey, false);
    // Visit counts 0, 3 and 6 ask, while 1, 2, 4 and 5 go straight to the guide. askForRating
    // opens the dialog as it is evaluated, so it has to stay last, behind both conditions.
    bool asked = visits % kRateEvery == 0 && !agreed && askForRating();
    platform::AdsManager::getInstance()->showAds(platform::BANNER);
    if (!asked) showGuide();
}

bool KnitScene::askForRating() {
    engine::WeakPtr<KnitScene> self(this);
    auto agree = [self] {
        if (KnitScene* scene = self.get()) scene->agreeToRate();
    };
    auto decline = [self] {
        if (KnitScene* scene = self.get()) scene->showGuide();
    };
    // Null means no dialog came up; enterCheck then shows the guide itself, since no answer will
    // ever call for it.
    return framework::PopDialog::showInNode(this, "rate", agree, getUILayer(), decline, kRateLayout) != nullptr;
}

void KnitScene::agreeToRate() {
    platform::QUVInternalLibManager::getInstance()->rateUs();
    engine::UserDefault::getInstance()->setBoolForKey(kAgreedToRateKey, true);
    // Written out at once, so the answer is kept even if the app is closed while the child is away
    // rating.
    engine::UserDefault::getInstance()->flush();
}

void KnitScene::showGuide() {
    framework::GuideLayer* guide = framework::GuideLayer::create(kGuidePicture);
    if (!guide) return;
    // At z 1000 the guide covers the jacket but stays below the hints, which are at 1200.
    addChild(guide, kGuideZ);
    guide->showWithScale(kGuideGrowSeconds);
    guide->playGuideEffect(kGuideNarration, kGuideSeconds);
}

// Hides a slot by making it fully transparent, so it stays in the skeleton and can be shown again.
// A null skeleton or an unknown slot name is passed over.
void KnitScene::slotShow(engine::SkeletonNode* skeleton, const std::string& slotName, bool show) {
    engine::Slot* slot = skeleton ? skeleton->findSlot(slotName) : nullptr;
    if (slot) slot->setAlpha(show ? 1.0f : 0.0f);
}

// The call runs as an action of this scene. Callers capture a bare `this`, so such an action must
// not be moved to a node that can outlive the scene.
void KnitScene::afterSeconds(float seconds, std::function<void()> call) {
    runAction(after(seconds, std::move(call)));
}

}  // namespace scenes
