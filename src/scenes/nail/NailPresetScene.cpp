/*
 * Builds the hand scene step by step in init, plays its entrance once, and turns the buttons and
 * the back key into scene changes. The helpers at the end serve the rest of the class: after runs
 * a delayed step as an action of the scene, and openDesignPanel puts up the design panel and
 * passes its result to nailDesignCallBack. The panel's delegate holds the scene weakly, while
 * steps given to after may use the scene directly, since they go when it goes. The destructor lets
 * go of the models, the armature data and the nodes before it clears unused textures.
 */
#include "scenes/nail/NailPresetScene.h"

#include <utility>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Timeline.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/dialogs/PopDialog.h"
#include "framework/helpers/UtilSet.h"
#include "navigation/SceneEnterController.h"
#include "scenes/nail/HandLayout.h"
#include "scenes/nail/NailController.h"
#include "scenes/nail/NailDesignLayer.h"
#include "state/GameData.h"
#include "widgets/grid/GridView.h"
#include "widgets/grid/IAPAdapterExt.h"

namespace scenes {

using engine::ui::TouchEventType;
using framework::CMAudioUtil;
using navigation::SceneEnterController;

namespace {
constexpr const char* kSceneName = "NailPreset";
constexpr const char* kEntrance = "in1";
constexpr const char* kEntranceSound = "sound/tools/slide_in_2.mp3";

using hand_layout::kNextButton;
// The fifth of the map's level keys; onButtonClick sets it when the player moves on.
constexpr const char* kDoneKey = state::GameData::kMapLevelKeys[4];

constexpr const char* kButtonSound = "sound/ui/button_common.mp3";
constexpr const char* kItemSound = "sound/ui/button_common2.mp3";
constexpr const char* kNextSound = "sound/ui/button_next.mp3";
constexpr const char* kCameraSound = "sound/ui/button_camera.mp3";
constexpr const char* kBackKeySound = "ui/button_common.mp3";
constexpr const char* kQuitDialog = "title2";
constexpr const char* kQuitLayout = "popup.csb";

// The panel that the uncalled "next" opens, and its backgrounds.
constexpr FingerLayer::FingerType kNextFinger = FingerLayer::Ring;
constexpr int kNextPanelZ = 100;
constexpr const char* kLengthBackground = "content/nailpreset/length/";
constexpr const char* kPlainBackground = "content/nailpreset/bg.jpg";
constexpr float kLeaveSeconds = 1.0f;

// The finger whose render dresses the nails when the scene starts.
constexpr FingerLayer::FingerType kFirstDesign = FingerLayer::Middle;
}  // namespace

// Noted at construction so that the destructor can tell whether the engine the scene was made
// under is still there.
NailPresetScene::NailPresetScene() : engineGeneration(engine::Director::currentGeneration()) {}

// The finger models go first, then the armature's data and the nodes; a picture that was still being prepared
// must not keep the shutter shut for the rest of the run.
NailPresetScene::~NailPresetScene() {
    NailController::getInstance()->clearData();
    removeCallBack();
    engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(kArmatureFile);
    removeAllChildrenWithCleanup(true);
    photoTexture = nullptr;
    isTakingPicture = false;
    // The scene can be destroyed after its engine, so the director is asked for only while the
    // recorded generation lives. The purge comes last because a texture counts as unused only when
    // nothing holds it, and the nodes and the photo have to let go first.
    if (engine::Director::isAlive(engineGeneration)) {
        engine::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    }
}

engine::Scene* NailPresetScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    // If the layer cannot be made, the caller still gets the scene, just without a layer in it.
    if (NailPresetScene* layer = create()) {
        layer->setName(kSceneName);
        scene->addChild(layer);
    }
    return scene;
}

NailPresetScene* NailPresetScene::create() {
    auto* layer = new NailPresetScene();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    // The object starts with one reference, so this release runs the destructor on a scene whose
    // layout did not load. Neither loadData nor initArmature was reached then, so the clean-up
    // there has to cope with nothing having been loaded.
    layer->release();
    return nullptr;
}

bool NailPresetScene::init() {
    if (!initWithCSBFile(kLayout)) return false;
    setBackground(kBackground);
    initSceneCallBack();
    // The finger models have to be there before renderDesignNail, further down, asks for one of
    // them.
    NailController::getInstance()->loadData();
    addUiButton();
    initItemPopup();
    initGridView();
    initArmature();
    initPageControl();
    initPhotoShowWidget();
    // Comes after initArmature, since the designs go onto the armature's nail bones. One finger's
    // render is meant for all the nails, so applyToAll is true and the type names no finger.
    nailDesignInitUse(FingerLayer::None, NailController::getInstance()->renderDesignNail(kFirstDesign), true);
    praiseSounds = {
        "sound/side/2 - good choice!.mp3", "sound/side/3 - I love it!.mp3", "sound/side/4 - good choice!.mp3",
        "sound/side/5 - I love it!.mp3",   "sound/side/7 - so cute!.mp3",   "sound/side/8 - so cute!.mp3",
        "sound/side/10 - Fantastic!.mp3",  "sound/side/11 - Perfect!.mp3",
    };
    return true;
}

void NailPresetScene::onEnter() {
    StudioLayer::onEnter();
}

// Only the entrance: the plain node's own notice is not wanted here.
void NailPresetScene::onEnterTransitionDidFinish() {
    enterAction();
}

void NailPresetScene::onExit() {
    StudioLayer::onExit();
}

void NailPresetScene::enterAction() {
    // A scene can finish entering more than once, for instance when another scene pushed over it
    // is popped; the sound and the entrance belong to the first time.
    if (!firstEntry) return;
    firstEntry = false;
    CMAudioUtil::getInstance()->playEffect(kEntranceSound);
    if (engine::ui::Timeline* timeline = getTimeline()) timeline->play(kEntrance, false);
}

void NailPresetScene::initSceneCallBack() {}
void NailPresetScene::removeCallBack() {}
void NailPresetScene::initItemPopup() {}
void NailPresetScene::beforeExitScene(std::function<void()>) {}

void NailPresetScene::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // A touch is reported in several phases; acting on the end alone gives one action for each
    // press. A sender that is not a node has no name to choose by.
    if (type != TouchEventType::Ended || !button) return;
    const std::string& name = button->getName();
    if (name == kNextButton) {
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        // The mark is set and flushed before the scene changes, so that it is already stored if
        // the game stops on the way to the map.
        settings->setBoolForKey(kDoneKey, true);
        settings->flush();
        CMAudioUtil::getInstance()->playEffect(kNextSound);
        SceneEnterController::getInstance()->enterMapScene();
    } else {
        hand_layout::leaveBy(name, kButtonSound);
    }
}

bool NailPresetScene::onBackKeyDown() {
    // Both paths return true, which reports the key as handled. While this flag is up, the key is
    // swallowed with no sound and no dialog.
    if (state::GameData::getInstance()->getonMoreGame()) return true;
    CMAudioUtil::getInstance()->playEffect(kBackKeySound);
    // The dialog hangs on the running scene rather than on this layer, and its callback captures
    // nothing of this object.
    framework::PopDialog::showInNode(
        engine::Director::getInstance()->getRunningScene(), kQuitDialog,
        [] { SceneEnterController::getInstance()->enterMapScene(); }, getUILayer(), {}, kQuitLayout);
    return true;
}

void NailPresetScene::uiClick(engine::Ref* sender, TouchEventType type) {
    auto* widget = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::Ended || !widget) return;
    CMAudioUtil::getInstance()->playEffect(kItemSound);
    const std::string& name = widget->getName();
    if (name == "next") {
        openDesignPanel(kNextFinger,
                        lengthIndex != 0 ? kLengthBackground + std::to_string(lengthIndex) + ".png" : kPlainBackground,
                        kNextPanelZ);
    } else if (name == "btn_photo") {
        CMAudioUtil::getInstance()->playEffect(kCameraSound);
        takePicture();
    } else if (name == "btn_next") {
        CMAudioUtil::getInstance()->playEffect(kNextSound);
        framework::UtilSet::getInstance()->delayInvoked(
            kLeaveSeconds, this, [](float) { SceneEnterController::getInstance()->enterDressScene(); });
    }
}

void NailPresetScene::changeBackGround() {
    if (!itemAdapter) return;
    const std::string path = getRootPath() + "/" + itemAdapter->getType() + "/" + std::to_string(lengthIndex) + ".png";
    engine::Sprite* picture = engine::Sprite::create(path);
    if (!picture) {
        ENGINE_WARN("no background %s", path.c_str());
        return;
    }
    picture->setAnchorPoint({0.5f, 0.5f});
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    picture->setPosition(visible.width / 2, visible.height / 2);
    addToBgLayer(picture, 0, 0);
}

// One panel at a time: its finger's model can stand on one parent only.
void NailPresetScene::openDesignPanel(FingerLayer::FingerType type, const std::string& background, int z) {
    // Asked through getDesignPanel and not through the bare pointer, so a panel that has left the
    // screen does not block a new one.
    if (getDesignPanel()) return;
    NailDesignLayer* panel = NailDesignLayer::create(type);
    if (!panel) return;
    panel->setBackground(background);
    engine::WeakPtr<NailPresetScene> self(this);
    // The panel keeps this delegate; a design handed over when the scene is already gone is
    // dropped.
    panel->setDelegate([self](FingerLayer::FingerType finger, engine::RenderTexture* texture, bool applyToAll) {
        if (NailPresetScene* scene = self.get()) scene->nailDesignCallBack(finger, texture, applyToAll);
    });
    addToUILayer(panel, z, 0);
    // A weak pointer, so that this field does not keep a closed panel alive.
    designPanel = panel;
}

// A removed panel can live on while something still refers to it, so being alive is not enough:
// without a parent it counts as closed.
engine::Node* NailPresetScene::getDesignPanel() const {
    engine::Node* panel = designPanel.get();
    return panel && panel->getParent() ? panel : nullptr;
}

// A step on the scene itself, so that it never runs once the scene is gone.
void NailPresetScene::after(float seconds, StepTag tag, std::function<void()> step) {
    // A new step does not replace one with the same tag that is still waiting. Where just one may
    // be due, cancel has to be called first.
    engine::Action* action =
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(step)));
    // A step without a tag cannot be called off: it runs when its time is up unless the scene goes
    // first. The picker's praise and voice rests work that way.
    if (tag != kUntagged) action->setTag(tag);
    runAction(action);
}

// Meant for the real tags; kUntagged is not set on any action by after.
void NailPresetScene::cancel(StepTag tag) {
    stopActionByTag(tag);
}

}  // namespace scenes
