/*
 * Runs the photo booth from entry to exit: loads its layout, dresses the model, adds the button
 * bar and the photo card, and routes taps to the shutter, the background tabs or the decoration
 * bar. layoutRoot and layoutTimeline are shared state: init points them at the booth's layout and
 * loadDecorationLayout later swaps in its own, so their users check for null. Delayed steps go
 * through after as tagged actions and are called off with cancel. The model and the bar may be
 * missing, and the methods here then skip their part.
 */
#include "scenes/photo/PhotoScene.h"

#include <cstdio>
#include <utility>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/EventListener.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Timeline.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/dialogs/GuideLayer.h"
#include "framework/dialogs/PopDialog.h"
#include "framework/helpers/CMVisibleRect.h"
#include "navigation/SceneEnterController.h"
#include "navigation/UIButtonLayer.h"
#include "platform/ads/AdsManager.h"
#include "platform/analytics/Analytics.h"
#include "scenes/common/DressedModel.h"
#include "scenes/photo/MusicLayer.h"
#include "state/GameData.h"
#include "widgets/grid/GridView.h"
#include "widgets/grid/IAPAdapterM.h"
#include "widgets/touch/TouchLayer.h"

namespace scenes {

namespace {
using framework::CMAudioUtil;
using framework::CMVisibleRect;
using state::GameData;

constexpr const char* kFirstBackground = "content/bg/2.jpg";
constexpr const char* kBackgroundFormat = "content/bg/%d.jpg";
constexpr const char* kBackgroundTab = "bg%d";
constexpr const char* kButtonBarLayout = "ui/btn_3.csb";
constexpr const char* kQuitLayout = "popup.csb";
constexpr const char* kMakeUpSlot = "model/makeup";
constexpr const char* kDressRoot = "content/dress";
constexpr const char* kMusic = "sound/bgm/photo and voting.mp3";
constexpr const char* kPuzzleLayout = "ui/music.csb";
constexpr const char* kPuzzleUp = "sound/music/musicUp.mp3";
constexpr const char* kPuzzleDone = "sound/music/musicDown.mp3";
constexpr int kPuzzleZ = 200;
constexpr float kPuzzleGrowSeconds = 0.4f;
constexpr const char* kScreenName = "brivo2.0_core_photo";
constexpr const char* kGuidePicture = "content/guide/4.png";
constexpr const char* kGuideNarration = "sound/story/photo.mp3";
constexpr float kGuideSeconds = 6;
constexpr float kGuideGrowSeconds = 0.3f;
constexpr int kGuideZ = 1000;
constexpr int kButtonBarZ = 102;
constexpr int kParticleZ = 32767;
constexpr int kFrontZ = 20;
constexpr int kBackZ = 10;
constexpr engine::Vec2 kModelPosition{320, 0};

constexpr const char* kShutterButtonSound = "sound/ui/button_common.mp3";
constexpr const char* kTabSound = "sound/ui/button_common2.mp3";
constexpr const char* kBackSound = "ui/button_common.mp3";
// onButtonClick compares these with the tapped button's own name, so they must match the layout
// letter for letter; a name that matches none of them falls through to chooseCategory.
constexpr const char* kBackgroundButton = "bg";
constexpr const char* kShutterButton = "btn_photo";
constexpr const char* kPreviewCloseButton = "pubic_close";
constexpr const char* kMapLevel = GameData::kMapLevelKeys[4];
}  // namespace

// Static, so it outlives the scene object: takePhoto sets it, showPreview clears it, and a second
// shot in between is ignored.
bool PhotoScene::takingPhoto_ = false;
bool PhotoScene::savingPhoto_ = false;

engine::Scene* PhotoScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    // When the layer can't be created the caller still gets a scene, only an empty one.
    if (PhotoScene* layer = create()) scene->addChild(layer);
    return scene;
}

// The order of particleFiles matters: playParticleSystem picks from it by a number that starts at
// 1, so a new file belongs at the end unless the callers' numbers change too.
PhotoScene::PhotoScene()
    : particleFiles{"particle/photo_star_fall.plist", "particle/photo_golden_powder.plist",
                    "particle/photo_g_powder.plist",  "particle/photo_fireworks.plist",
                    "particle/photo_heart.plist",     "particle/photo_silver_powder_new.plist"},
      bgSounds{"sound/ui/magic.mp3", "sound/ui/magic.wav"},
      engineGeneration(engine::Director::currentGeneration()) {}

// A photo whose card never came (the scene went first) must not keep the shutter shut for the rest of the run.
PhotoScene::~PhotoScene() {
    takingPhoto_ = false;
    // The children go before the sweep below, so that textures only they were holding count as
    // unused by then.
    removeAllChildren();
    // The destructor can run after the engine has been shut down, so the director is asked for
    // only if the generation noted in the constructor is still alive.
    if (engine::Director::isAlive(engineGeneration)) {
        engine::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    }
}

// The order counts: replaceModel needs the model that initModelSprite makes, and findViewByName on
// layoutRoot needs the root taken here. Only a layout that fails to load makes init fail; the
// steps after it cope with their own missing pieces.
bool PhotoScene::init() {
    if (!initWithCSBFile(kLayout)) return false;
    layoutRoot = getRootNode();
    layoutTimeline = getTimeline();
    setBackground(kFirstBackground);
    initModelSprite();
    replaceModel();
    initUI();
    initPhotoShowWidget();
    return true;
}

void PhotoScene::initUI() {
    buttonLayer = navigation::UIButtonLayer::create(kButtonBarLayout, false);
    if (!buttonLayer) return;
    addToUILayer(buttonLayer, kButtonBarZ, 0);
    // Next stays hidden until openDecorationPanel or a finished puzzle brings it out.
    buttonLayer->setNextBtnVisable(false);
    buttonLayer->setGoMap(false);
}

void PhotoScene::initModelSprite() {
    model = DressedModel::create();
    if (!model) return;
    CMVisibleRect::setPosition(model, kModelPosition, framework::Design, framework::Design);
    // At 0 she lies beneath the stickers at 1 and the frame at 2, which join the same content
    // layer later.
    addToContentLayer(model, 0, 0);
}

// Her face from the make-up step, then the outfit she chose; an empty category shows nothing on its slot, but
// the skeleton keeps her own hair.
void PhotoScene::replaceModel() {
    if (!model) return;
    DressedModel::wearMakeUp(model, kMakeUpSlot);
    using WhenNone = DressedModel::WhenNone;
    // Shoes are marked KeepOwn like the hair; the other seven categories take the default for an
    // empty choice.
    DressedModel::wear(model, {{"shoes", WhenNone::KeepOwn},
                               {"hair", WhenNone::KeepOwn},
                               {"dress"},
                               {"top"},
                               {"botum"},
                               {"necklace"},
                               {"socks"},
                               {"bag"},
                               {"earring"}});
}

engine::Sprite* PhotoScene::getScaleSprite(engine::Sprite* sprite, float scale) {
    return DressedModel::copyPicture(sprite, scale);
}

// Acts only when a touch ends on a button, so one tap gives one action and the other touch phases
// are ignored.
void PhotoScene::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    auto* button = dynamic_cast<engine::ui::Button*>(sender);
    if (type != engine::ui::TouchEventType::Ended || !button) return;
    const std::string& name = button->getName();
    if (name == kShutterButton) {
        CMAudioUtil::getInstance()->playEffect(kShutterButtonSound);
        takePhoto();
        // takePhoto shows the card only after kPreviewDelay, so Next replaces the map button and
        // the save button is hidden before the card comes up. openDecorationPanel shows the map
        // and save buttons again for the final photo's card.
        addPreviewNextButton();
        if (engine::ui::Widget* save = previewWidget("downlow_3"); save && save->isVisible()) save->setVisible(false);
        pulseNextButton();
    } else if (name == kPreviewCloseButton) {
        dropPreview();
    } else if (name == kBackgroundButton) {
        CMAudioUtil::getInstance()->playEffect(kTabSound);
        particleCheckBoxClick();
    } else {
        // Takes the category buttons of the decoration bar, which report here too; before that bar
        // is up chooseCategory plays its sound and returns.
        chooseCategory(name);
    }
}

void PhotoScene::particleCheckBoxClick() {
    bgPanelOpen = !bgPanelOpen;
    if (bgPanelOpen) {
        checkBoxOpen();
    } else {
        checkBoxClose();
    }
}

void PhotoScene::checkBoxOpen() {
    if (layoutTimeline) layoutTimeline->play("in", false);
}

void PhotoScene::checkBoxClose() {
    if (layoutTimeline) layoutTimeline->play("out", false);
}

// Selecting and unselecting a tab both put its background up; the sparkle sounds at most once in two seconds.
void PhotoScene::onCheckBoxClick(engine::Ref* sender, engine::ui::CheckBoxEventType) {
    CMAudioUtil::getInstance()->playEffect(kTabSound);
    auto* box = dynamic_cast<engine::ui::CheckBox*>(sender);
    if (!box) return;
    const std::string& name = box->getName();
    if (name.find("bg") == std::string::npos) return;
    // Only the last character is read: "bg3" gives 3, while "bg10" would give 0 and be turned away
    // below. Backgrounds numbered past 9 would need the whole number parsed.
    int n = name.back() - '0';
    if (n < 1 || n > kBackgrounds) return;
    char path[64];
    std::snprintf(path, sizeof path, kBackgroundFormat, n);
    setBackground(path);
    // Only the tab of the background that shows carries the tick, whichever way the tap turned this box.
    for (int tab = 1; tab <= kBackgrounds; ++tab) {
        std::snprintf(path, sizeof path, kBackgroundTab, tab);
        if (auto* other = findViewByName<engine::ui::CheckBox>(layoutRoot, path)) other->setSelected(tab == n);
    }
    // The gate holds back the sparkle alone; by now the background and the ticks have already
    // changed.
    if (!bgSoundReady) return;
    bgSoundReady = false;
    CMAudioUtil::getInstance()->playRandomEffect(bgSounds);
    // Counted from the tap that sounded: taps made while the gate is shut return above and don't
    // lengthen the wait.
    after(kBackgroundSoundGate, kSoundGateStep, [this] { bgSoundReady = true; });
}

void PhotoScene::onEnter() {
    StudioLayer::onEnter();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setBoolForKey(kMapLevel, true);
    // Written out at once, so the mark isn't lost if the app is killed while the booth is open.
    settings->flush();
    CMAudioUtil::getInstance()->playBackGroundMusic(kMusic);
}

void PhotoScene::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    // The engine calls this each time the scene finishes arriving, so the flag keeps the screen
    // event, the bar's entrance and the guide to the first time.
    if (!firstEntry) return;
    firstEntry = false;
    platform::Analytics::getInstance()->sendScreenEvent(kScreenName);
    if (buttonLayer) buttonLayer->playEnterAction();
    checkBoxClose();
    enterCheck();
}

void PhotoScene::enterCheck() {
    // Without its picture the guide is skipped, but the banner is still asked for.
    if (framework::GuideLayer* guide = framework::GuideLayer::create(kGuidePicture)) {
        guide->playGuideEffect(kGuideNarration, kGuideSeconds);
        addChild(guide, kGuideZ);
        guide->showWithScale(kGuideGrowSeconds);
    }
    platform::AdsManager::getInstance()->showAds(platform::BANNER);
}

void PhotoScene::onExit() {
    CMAudioUtil::getInstance()->stopAllEffect();
    // This concerns scheduler callbacks; the steps queued by after are actions and are called off
    // by tag through cancel.
    unscheduleAllCallbacks();
    StudioLayer::onExit();
}

// Returns true on both paths, so the key goes no further; while getonMoreGame holds, it is
// swallowed without a dialog. Otherwise the player is asked first, and only the dialog's callback
// leads to the map.
bool PhotoScene::onBackKeyDown() {
    if (GameData::getInstance()->getonMoreGame()) return true;
    CMAudioUtil::getInstance()->playEffect(kBackSound);
    framework::PopDialog::showInNode(
        engine::Director::getInstance()->getRunningScene(), "title2",
        [] { navigation::SceneEnterController::getInstance()->enterMapScene(); }, getUILayer(), {}, kQuitLayout);
    return true;
}

// A step on the scene itself, so that it never runs once the scene is gone.
void PhotoScene::after(float seconds, StepTag tag, std::function<void()> step) {
    engine::Action* action =
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(step)));
    action->setTag(tag);
    runAction(action);
}

void PhotoScene::cancel(StepTag tag) {
    stopActionByTag(tag);
}

// The music-sheet puzzle over the booth: the layout steps aside while it is up and comes back with Next showing.
void PhotoScene::enterAction() {
    engine::WeakPtr<PhotoScene> self(this);
    MusicLayer* puzzle = MusicLayer::createMusic(kPuzzleLayout, [self] {
        PhotoScene* scene = self.get();
        if (!scene) return;
        if (scene->layoutRoot) scene->layoutRoot->setVisible(true);
        CMAudioUtil::getInstance()->playEffect(kPuzzleDone);
        if (scene->buttonLayer) scene->buttonLayer->setNextBtnVisable(true);
        CMAudioUtil::getInstance()->resumeBackgroundMusic();
    });
    // Checked before the layout is hidden: with no puzzle there would be no finish callback to
    // bring the layout back.
    if (!puzzle) return;
    if (layoutRoot) layoutRoot->setVisible(false);
    addToContentLayer(puzzle, kPuzzleZ, 0);
    // Starts from nothing so that the action below can grow it to full size.
    puzzle->setScale(0);
    puzzle->runAction(engine::ScaleTo::create(kPuzzleGrowSeconds, 1.0f));
    CMAudioUtil::getInstance()->playEffect(kPuzzleUp);
}

void PhotoScene::slotShow(engine::SkeletonNode* skeleton, const std::string& slotName, bool show) {
    DressedModel::slotShow(skeleton, slotName, show);
}

void PhotoScene::changeClothes(const std::string&, long, bool) {
    engine::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void PhotoScene::sendeMail() {}

// Brings the n-th of the first three layer sprites to the front; without three of them nothing moves.
void PhotoScene::playBgChange(const std::string&, int n) {
    if (layerSprites.size() < 3) return;
    for (int i = 0; i < 3; ++i) {
        // With n = 2 the sprite at index 1 goes to 20 and the other two to 10. An n outside 1 to 3
        // matches none, and all three end up at 10.
        if (layerSprites[i]) layerSprites[i]->setLocalZOrder(i + 1 == n ? kFrontZ : kBackZ);
    }
}

// Starts the effect under that name, or stops it when it is already playing.
void PhotoScene::playParticleSystem(const std::string& name, int index) {
    // A name that is already playing is only stopped, and index is not looked at; a second call is
    // needed to start another effect under it.
    if (auto playing = playingParticles.find(name); playing != playingParticles.end()) {
        if (playing->second) playing->second->removeFromParentAndCleanup(true);
        playingParticles.erase(playing);
        return;
    }
    // index counts from 1, so 1 picks particleFiles[0] and 6 the last of the six; 0 or 7 starts
    // nothing.
    if (index < 1 || index > static_cast<int>(particleFiles.size())) return;
    engine::ParticleSystem* effect = engine::ParticleSystem::create(particleFiles[index - 1]);
    if (!effect) return;
    addToContentLayer(effect, kParticleZ, 0);
    // Recorded only once the effect exists, so a file that fails to load leaves the name free for
    // another try.
    playingParticles[name] = effect;
}

// Looks in whichever layout is up at the moment; a button that isn't there is logged and passed
// over, and the other is still set.
void PhotoScene::setBtnTouchEnable(bool enable) {
    for (const char* name : {"particle", "btn_photo"}) {
        auto* button = findViewByName<engine::ui::Widget>(layoutRoot, name);
        if (!button) {
            ENGINE_LOG("_btn is null : ERROR in PhotoScene::setBtnTouchEnable");
            continue;
        }
        button->setTouchEnabled(enable);
    }
}

std::string PhotoScene::getDressRootPath() {
    return kDressRoot;
}

}  // namespace scenes
