/*
 * Runs the dressing step: tabs choose a category, the grid offers its icons, and a picked item
 * goes onto the model and into the game data. A tab touch passes through onScrollViewClick to
 * changeGridData and showGrid; a cell touch goes to itemClick, which changes the slots first and
 * then settles the stored outfit. The category name ties it together, serving as tab name, icon
 * folder, picture folder, slot name and data key. Two flags keep remarks and sparkles from piling
 * up, and timed calls run on the scene.
 */
#include "scenes/dress/DressUpScene.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/particles/ParticleSystem.h"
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
#include "framework/helpers/NodeCapture.h"
#include "framework/helpers/UtilSet.h"
#include "navigation/SceneEnterController.h"
#include "navigation/UIButtonLayer.h"
#include "platform/ads/AdsManager.h"
#include "scenes/common/DressedModel.h"
#include "scenes/common/ItemGrid.h"
#include "scribble/SpineUtils.h"
#include "state/GameData.h"
#include "widgets/grid/GridView.h"
#include "widgets/grid/IAPAdapterM.h"

namespace scenes {

namespace {
using engine::Vec2;
using framework::CMAudioUtil;
using framework::CMVisibleRect;
using state::GameData;

constexpr const char* kAnimation = "animation";
constexpr const char* kBackground = "content/bg/dress.jpg";
constexpr const char* kButtonBarLayout = "ui/btn_3.csb";
constexpr const char* kQuitLayout = "popup.csb";
constexpr const char* kItemRoot = "content/dress_big";
constexpr const char* kChosenFrame = "ui/item_border.png";
constexpr const char* kIconFolder = "content/dress/%s";
constexpr const char* kBodySlot = "model/model";
constexpr const char* kMakeUpSlot = "model/makeup";
constexpr const char* kGuidePicture = "content/guide/3.png";
constexpr const char* kGuideNarration = "sound/story/dressup.mp3";
constexpr float kGuideSeconds = 8;
constexpr float kGuideGrowSeconds = 0.3f;
constexpr int kGuideZ = 1000;
constexpr const char* kNoModel = "没有初始化MakeUp界面的模特...";

constexpr const char* kPickSound = "sound/tool/select7.mp3";
constexpr const char* kMagicSound = "ui/magic.mp3";
constexpr const char* kNextSound = "sound/ui/button_next.mp3";
constexpr const char* kBackSound = "ui/button_common.mp3";
const std::vector<std::string> kNecklaceRemarks = {"sound/dress/dress up neck1.mp3", "sound/dress/dress up neck2.mp3"};
const std::vector<std::string> kOtherRemarks = {"sound/dress/dress up other1.mp3", "sound/dress/dress up other2.mp3",
                                                "sound/dress/dress up other3.mp3", "sound/dress/dress up other4.mp3",
                                                "sound/dress/dress up other5.mp3"};

constexpr const char* kDressSparkle = "particle/dress/change_dress.plist";
constexpr const char* kItemSparkle = "particle/dress/dress_deco.plist";
constexpr int kDressSparkleZ = 0;
constexpr int kItemSparkleZ = 200;
constexpr float kSparkleWait = 0.5f;
constexpr float kSparkleFlight = 1.0f;
// One cubic curve in design coordinates. The two flights below mirror each other about x = 320:
// their starts 150 and 490 add up to 640, and so do the first controls 1200 and -560.
struct Flight {
    Vec2 start, control1, control2, end;
};
// Two trails rise from the hem on either side, cross over the model and meet above her head.
constexpr Flight kDressFlights[] = {
    {{150, 250}, {1200, 400}, {-300, 600}, {320, 800}},
    {{490, 250}, {-560, 400}, {940, 600}, {320, 800}},
};

constexpr Vec2 kModelPosition{250, -50};
constexpr int kButtonBarZ = 100;
constexpr float kPulseSeconds = 0.8f;
constexpr float kPulseHigh = 1.2f;
constexpr float kGridWidth = 110;
constexpr float kGridInset = 20;  // the grid stands this much right of the panel's middle, clear of its edge
constexpr float kGridSpacing = 10;
constexpr float kGridSlideSeconds = 0.8f;
constexpr float kGridHideDelay = 0.5f;
constexpr float kEntranceDelay = 2.0f;
constexpr float kUnlockDelay = 2.0f;
constexpr int kWideCategoryIcons = 16;
constexpr int kSmallCategoryIcons = 12;

bool isOutfitPiece(const std::string& type) {
    return type == "top" || type == "botum";
}

// Meant for "top" and "botum" only; whatever is not "top" gives "top", so callers test with
// isOutfitPiece first.
const char* otherPiece(const std::string& type) {
    return type == "top" ? "botum" : "top";
}
}  // namespace

// If the layer cannot be made, the caller still gets a scene, only an empty one.
engine::Scene* DressUpScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (DressUpScene* layer = create()) scene->addChild(layer);
    return scene;
}

DressUpScene::DressUpScene() : engineGeneration(engine::Director::currentGeneration()) {}

DressUpScene::~DressUpScene() {
    // The texture cache is reached through the director, so it is asked only while the engine this
    // scene was made under still runs.
    if (engine::Director::isAlive(engineGeneration)) {
        engine::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    }
}

bool DressUpScene::init() {
    // The tabs, the timeline and the item panel are looked up in the loaded layout, so nothing
    // else is set up when loading fails.
    if (!initWithCSBFile(kLayout)) return false;
    setBackground(kBackground);
    initUi();
    return true;
}

void DressUpScene::initModel() {
    // A pack without the model still plays the step: the tabs, the drawer and Next work on an empty stage.
    model = DressedModel::create();
    if (!model) return;
    model->addAnimation(0, kAnimation, false, 0);
    CMVisibleRect::setPosition(model, kModelPosition, framework::Design, framework::Design);
    addToContentLayer(model, 0, 0);
    if (engine::Slot* body = model->findSlot(kBodySlot)) body->setAlpha(0);
}

void DressUpScene::slotShow(const std::string& slotName, bool show) {
    DressedModel::slotShow(model, slotName, show);
}

// She comes in wearing her own top, bottom and shoes, with what the make-up step and the hair step gave her.
void DressUpScene::replaceModel() {
    if (!model) return;
    // These five slots start hidden whatever the game data holds; changeClothes shows one again
    // when a picture for it loads.
    for (const char* slot : {"bag", "dress", "socks", "necklace", "earring"}) slotShow(slot, false);
    showMakeUp();
    DressedModel::wear(model, {{"botum", DressedModel::WhenNone::Hide, 1},
                               {"top", DressedModel::WhenNone::Hide, 1},
                               {"shoes", DressedModel::WhenNone::Hide, 1},
                               {"hair", DressedModel::WhenNone::KeepOwn}});
}

void DressUpScene::showMakeUp() {
    DressedModel::wearMakeUp(model, kMakeUpSlot);
}

engine::Sprite* DressUpScene::getScaleSprite(engine::Sprite* sprite, float scale) {
    return DressedModel::copyPicture(sprite, scale);
}

void DressUpScene::initNeedHiddenPanel() {
    itemPanel = findViewByName<engine::ui::ImageView>(getRootNode(), "make_item");
}

void DressUpScene::initGridAndAdapter() {
    initNeedHiddenPanel();
    // Without the panel neither grid nor adapter is made here, which is why the methods that use
    // them test for null.
    if (!itemPanel) {
        ENGINE_ERROR("%s has no item panel", kLayout);
        return;
    }
    const engine::Size& panel = itemPanel->getContentSize();
    // A second call keeps the grid and adapter that already exist and only repeats the scroll and
    // the binding.
    if (!gridView) {
        engine::WeakPtr<DressUpScene> self(this);
        gridView = makeItemColumn(itemPanel, {kGridWidth, panel.height - 20}, {kGridInset, 2}, kGridSpacing,
                                  [self](widgets::GridView* grid, long index) {
                                      if (DressUpScene* scene = self.get()) scene->itemClick(grid, index);
                                  });
    }
    if (!adapter) adapter = widgets::IAPAdapterM::createM(gridView, kChosenFrame);
    // The jump to the far end takes no time, so the scroll back over 0.8 seconds is what the
    // player sees as the cells sliding in.
    gridView->scrollToRightAndBottom(0, true);
    gridView->scrollToLeftAndTop(kGridSlideSeconds, true);
    gridView->setAdapter(adapter);
}

void DressUpScene::initUi() {
    buttonBar = navigation::UIButtonLayer::create(kButtonBarLayout, false);
    if (buttonBar) addToUILayer(buttonBar, kButtonBarZ, 0);
    // Hidden until the entrance, where onEnterTransitionDidFinish shows it again.
    if (auto* image = findViewByName<engine::ui::Widget>(getRootNode(), "Image_1")) image->setVisible(false);
    if (engine::ui::Timeline* timeline = getTimeline()) {
        // Playing "in" and pausing at once at frame 0 holds the layout at that frame; the entrance
        // plays the animation for real later.
        timeline->play("in", false);
        timeline->gotoFrameAndPause(0);
    }
    wireNextButton();
    engine::WeakPtr<DressUpScene> self(this);
    for (const char* name : kCategories) {
        engine::ui::CheckBox* box = tab(name);
        if (!box) continue;
        box->setSelected(false);
        // The tab holds the scene weakly, so a late event finds null instead of a scene that has
        // gone.
        box->addEventListener([self](engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType type) {
            if (DressUpScene* scene = self.get()) scene->onScrollViewClick(sender, type);
        });
    }
}

void DressUpScene::wireNextButton() {
    if (!buttonBar) return;
    auto* next = buttonBar->findViewByName<engine::ui::Button>(buttonBar->getRootNode(), "btn_next");
    if (!next) return;
    // One beat lasts 0.8 seconds up to 1.2 and 0.8 back to 1, and repeats for as long as the
    // button lives.
    next->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kPulseSeconds, kPulseHigh), engine::ScaleTo::create(kPulseSeconds, 1.0f))));
    next->addTouchEventListener([](engine::ui::Widget*, engine::ui::TouchEventType type) {
        if (type != engine::ui::TouchEventType::Ended) return;
        CMAudioUtil::getInstance()->playEffect(kNextSound);
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        // The flag is set and flushed before the map scene is entered, so the map can already read
        // it and it survives the game being closed there. Leaving by the back key does not set it.
        settings->setBoolForKey(GameData::kMapLevelKeys[3], true);
        settings->flush();
        navigation::SceneEnterController::getInstance()->enterMapScene();
    });
}

engine::ui::CheckBox* DressUpScene::tab(const char* name) const {
    return findViewByName<engine::ui::CheckBox>(getRootNode(), name);
}

// Touching the tab on show again only answers with the sound.
void DressUpScene::onScrollViewClick(engine::Ref* sender, engine::ui::CheckBoxEventType type) {
    // Every tab is cleared and the touched one selected again below, so exactly that tab stays
    // lit; touching a lit tab cannot switch it off.
    for (const char* name : kCategories) {
        if (engine::ui::CheckBox* box = tab(name)) box->setSelected(false);
    }
    CMAudioUtil::getInstance()->playEffect(kPickSound);
    auto* box = dynamic_cast<engine::ui::CheckBox*>(sender);
    if (!box) return;
    box->setSelected(true);
    const std::string& name = box->getName();
    if (name == curCategory) return;
    // The new category is noted and its cells are loaded before the drawer opens, so the grid
    // never slides in with the old ones.
    curCategory = name;
    changeGridData(name);
    showGrid();
}

// Every category shown is scrolled back to its first cells.
void DressUpScene::changeGridData(const std::string& type) {
    DressLayer::changeGridData(type);
    if (adapter) adapter->refresh();
}

DressUpScene::Icons DressUpScene::getIconData(const std::string& type) {
    // The sprites are made afresh on each call; nothing is kept here between two visits to a tab.
    return loadIconData(type);
}

std::string DressUpScene::getIconPath(const std::string& type) {
    // The folder's own text takes 14 characters, which leaves 113 for the category before snprintf
    // would cut the path. For "bag" the result is "content/dress/bag".
    char path[128];
    std::snprintf(path, sizeof path, kIconFolder, type.c_str());
    return path;
}

std::string DressUpScene::getDressRootPath() {
    return kItemRoot;
}

// The numbers are fixed: a missing icon is skipped, and the cells after it move up one place.
DressUpScene::Icons DressUpScene::loadIconData(const std::string& type) {
    bool wide = type == "top" || type == "botum" || type == "dress";
    // The three clothing categories ask for 1.png to 16.png, the others for 1.png to 12.png.
    int count = wide ? kWideCategoryIcons : kSmallCategoryIcons;
    std::string folder = getIconPath(type);
    Icons icons;
    for (int i = 1; i <= count; ++i) {
        if (engine::Sprite* icon = engine::Sprite::create(folder + "/" + std::to_string(i) + ".png")) {
            icons.emplace_back(icon);
        }
    }
    return icons;
}

void DressUpScene::showGrid() {
    engine::ui::Timeline* timeline = getTimeline();
    // While an animation runs the drawer is left as it is. A tab touched in that time has already
    // changed the grid's cells, so only the slide is missed. A layout without a timeline still
    // shows the grid.
    if (timeline && timeline->isPlaying()) return;
    if (timeline) timeline->play("in1", false);
    if (gridView) {
        gridView->setVisible(true);
        gridView->scrollToRightAndBottom(0, true);
        gridView->scrollToLeftAndTop(kGridSlideSeconds, true);
    }
    // An open settings menu is closed as the drawer comes in.
    if (buttonBar && buttonBar->isSettingOpen()) buttonBar->closeSetting();
}

void DressUpScene::hideGrid() {
    engine::ui::Timeline* timeline = getTimeline();
    // Nothing is scheduled during an animation, or when there is no visible grid to hide.
    if ((timeline && timeline->isPlaying()) || !gridView || !gridView->isVisible()) return;
    engine::WeakPtr<widgets::GridView> grid(gridView.get());
    // The grid stays for another half second and is then hidden through a weak pointer, as it may
    // have gone by that time.
    framework::UtilSet::getInstance()->delayInvoked(kGridHideDelay, this, [grid](float) {
        if (widgets::GridView* view = grid.get()) view->setVisible(false);
    });
}

void DressUpScene::itemClick(widgets::GridView* grid, long index) {
    if (!adapter) return;
    // The category comes from the adapter, since that is whose cells the player touched, and
    // curCategory is brought into line with it.
    std::string type = adapter->getType();
    curCategory = type;
    ENGINE_LOG("item -----type==%s_%ld", type.c_str(), index);
    // The order matters: changeClothes records a worn top or bottom, the pick is then stored, and
    // only after that does keepOutfitWhole use both to put the rest of the outfit right.
    changeClothes(type, index, true);
    adapter->setChoose(index);
    CMAudioUtil::getInstance()->playEffect(kPickSound);
    GameData::getInstance()->setDressDataByName(type, static_cast<int>(index));
    keepOutfitWhole(type);
    sayRemark(type);
    CMAudioUtil::getInstance()->playEffect(kMagicSound);
}

// A dress stands for both pieces; a top or a bottom takes the dress off and brings back the other piece as it was.
void DressUpScene::keepOutfitWhole(const std::string& picked) {
    GameData* data = GameData::getInstance();
    if (picked == "dress") {
        // In the stored outfit -1 means nothing is worn in that category.
        data->setDressDataByName("top", -1);
        data->setDressDataByName("botum", -1);
    } else if (isOutfitPiece(picked)) {
        data->setDressDataByName("dress", -1);
        const char* other = otherPiece(picked);
        // Say top 3 is worn and dress 5 is picked: top and bottom both become -1. Picking bottom 2
        // then sets the dress to -1, finds the top at -1 and restores it to 3 from wornPieces. A
        // piece that still has a number is left alone.
        if (data->getDressDataByName(other) == -1) data->setDressDataByName(other, static_cast<int>(wornPieces[other]));
    }
}

void DressUpScene::sayRemark(const std::string& type) {
    // A pick made while the flag stands gets no remark, though its two sound effects still play.
    // The flag falls after kVoiceSeconds, not when the recording reports its end.
    if (voicePlaying) return;
    CMAudioUtil::getInstance()->playRandomEffect(type == "necklace" ? kNecklaceRemarks : kOtherRemarks);
    voicePlaying = true;
    afterSeconds(kVoiceSeconds, [this] { voicePlaying = false; });
}

// On the scene itself, so that nothing of it outlives the scene.
void DressUpScene::afterSeconds(float seconds, std::function<void()> call) {
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(call))));
}

void DressUpScene::changeClothes(const std::string& type, long index, bool) {
    // Without a model nothing is loaded and wornPieces stays as it was, but itemClick goes on to
    // store the pick.
    if (!model) {
        ENGINE_LOG("%s", kNoModel);
        return;
    }
    // A dress replaces both pieces on the model. Picking either piece shows both slots again, the
    // other one still with the picture it had, which matches what keepOutfitWhole does to the
    // stored numbers.
    if (type == "dress") {
        slotShow("top", false);
        slotShow("botum", false);
        slotShow("dress", true);
    } else if (isOutfitPiece(type)) {
        slotShow("dress", false);
        slotShow("top", true);
        slotShow("botum", true);
    }
    engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache();
    std::string folder = std::string(kItemRoot) + "/" + type + "/";
    // Pictures shared by all models are tried first, then those of the current one: for top 3 and
    // model 2 that is "content/dress_big/top/3.png", then "content/dress_big/top/2/3.png".
    engine::Texture2D* texture = cache->addImage(folder + std::to_string(index) + ".png");
    if (!texture) {
        long modelId = GameData::getInstance()->getModelId();
        texture = cache->addImage(folder + std::to_string(modelId) + "/" + std::to_string(index) + ".png");
    }
    if (texture) {
        scribble::SpineUtils::changeDisplay(model, type, texture);
        slotShow(type, true);
        // Kept only when the picture really loaded, so the piece brought back after a dress is one
        // that was shown.
        if (isOutfitPiece(type)) wornPieces[type] = index;
        playParticleEffect(type);
    } else {
        // With no picture in either place the slot is emptied and no sparkle is played.
        slotShow(type, false);
    }
    // Left until after the change: run earlier, it could drop the texture just loaded, which
    // nothing would be using yet.
    cache->removeUnusedTextures();
}

void DressUpScene::playParticleEffect(const std::string& slotName) {
    if (particlePlaying) return;
    // Raised before it is known whether a particle can be made, so even a missing effect file or
    // slot keeps the next sparkle back for kSparkleSeconds.
    particlePlaying = true;
    if (slotName == "dress") {
        for (const Flight& flight : kDressFlights) {
            engine::ParticleSystem* trail = engine::ParticleSystem::create(kDressSparkle);
            if (!trail) continue;
            trail->setAutoRemoveOnFinish(true);
            addToUILayer(trail, kDressSparkleZ, 0);
            CMVisibleRect::setPosition(trail, flight.start, framework::Design, framework::Design);
            // The fields are filled by position and the end point comes first, unlike in Flight,
            // where it is last.
            engine::BezierConfig path{CMVisibleRect::getPositionAdapted(flight.end),
                                      CMVisibleRect::getPositionAdapted(flight.control1),
                                      CMVisibleRect::getPositionAdapted(flight.control2)};
            // Each trail sparkles at its start for half a second and then flies for one, so it
            // arrives after 1.5 seconds.
            trail->runAction(engine::Sequence::create(engine::DelayTime::create(kSparkleWait),
                                                      engine::BezierTo::create(kSparkleFlight, path)));
        }
    } else if (engine::Slot* slot = model ? model->findSlot(slotName) : nullptr) {
        if (engine::ParticleSystem* sparkle = engine::ParticleSystem::create(kItemSparkle)) {
            sparkle->setAutoRemoveOnFinish(true);
            addToUILayer(sparkle, kItemSparkleZ, 0);
            const engine::QuadCorners& quad = slot->getCorners();
            // The middle of the top edge gives x and the middle of the left edge gives y, which is
            // the centre of an upright picture. Corners (100, 300), (200, 300) and (100, 200) give
            // (150, 250).
            sparkle->setPosition((quad.topLeft.x + quad.topRight.x) * 0.5f,
                                 (quad.topLeft.y + quad.bottomLeft.y) * 0.5f);
        }
    }
    afterSeconds(kSparkleSeconds, [this] { particlePlaying = false; });
}

void DressUpScene::onEnter() {
    DressLayer::onEnter();
}

void DressUpScene::onExit() {
    DressLayer::onExit();
}

// The model stands alone for two seconds, then the tabs come in; the screen takes touches once they are in.
void DressUpScene::onEnterTransitionDidFinish() {
    DressLayer::onEnterTransitionDidFinish();
    // The entrance plays once for each scene object; coming back on stage later neither locks the
    // screen nor replays it.
    if (!firstEnter) return;
    firstEnter = false;
    // The matching unlock sits at the end of two chained delays, 2 + 2 = 4 seconds later, so both
    // must run before touches are taken again.
    framework::UtilSet::getInstance()->lockScreen();
    afterSeconds(kEntranceDelay, [this] {
        if (auto* image = findViewByName<engine::ui::Widget>(getRootNode(), "Image_1")) image->setVisible(true);
        if (buttonBar) buttonBar->playEnterAction();
        if (engine::ui::Timeline* timeline = getTimeline()) timeline->play("in", false);
        framework::UtilSet::getInstance()->delayInvoked(
            kUnlockDelay, this, [](float) { framework::UtilSet::getInstance()->unlockScreen(); });
    });
}

bool DressUpScene::onBackKeyDown() {
    // While that flag stands the key is taken but does nothing. In the other case it opens the
    // quit dialog, and only the dialog's first callback leads to the map. Either way the key
    // counts as handled.
    if (GameData::getInstance()->getonMoreGame()) return true;
    CMAudioUtil::getInstance()->playEffect(kBackSound);
    framework::PopDialog::showInNode(
        engine::Director::getInstance()->getRunningScene(), "title2",
        [] { navigation::SceneEnterController::getInstance()->enterMapScene(); }, getUILayer(), {}, kQuitLayout);
    return true;
}

// The guide of this step, for a screen that wants one; the entrance does not show it.
void DressUpScene::enterCheck() {
    if (framework::GuideLayer* guide = framework::GuideLayer::create(kGuidePicture)) {
        addChild(guide, kGuideZ);
        guide->showWithScale(kGuideGrowSeconds);
        guide->playGuideEffect(kGuideNarration, kGuideSeconds);
    }
    // The banner is asked for even when the guide could not be made.
    platform::AdsManager::getInstance()->showAds(platform::BANNER);
}

}  // namespace scenes
