/*
 * Runs a three-step hand treatment in which each step has a layer over the hand that the child
 * rubs away with a dragged tool. One sprite serves as all the tools, and its name, the step number
 * as text, is the key to both the tool table and the layers. Touching starts the sounds, moving
 * erases along the path, and letting go measures what is left; when little enough remains, the
 * tool goes home and nextStep slides in its successor. After the last step the Next button appears
 * and leads to the nail scene. careStep, the tool's name and its picture therefore have to change
 * together.
 */
#include "scenes/nail/CureHandScene.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Timeline.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/dialogs/PopDialog.h"
#include "framework/helpers/CMVisibleRect.h"
#include "navigation/RouteTable.h"
#include "navigation/SceneEnterController.h"
#include "platform/analytics/Analytics.h"
#include "scenes/nail/HandLayout.h"
#include "scribble/ScribblePercentSprite.h"
#include "state/GameData.h"
#include "widgets/sprites/MoveSprite.h"

namespace scenes {

using engine::ui::TouchEventType;
using framework::BorderType;
using framework::CMAudioUtil;
using framework::CMVisibleRect;
using navigation::SceneEnterController;

namespace {
constexpr const char* kBackground = "content/bg/nailbg.png";
constexpr const char* kHand = "content/nailpreset/hand1.png";
constexpr const char* kTray = "ui/studio_ui/hand/1.png";
constexpr const char* kLayerPicture = "content/nailpreset/%d.png";
constexpr const char* kEraser = "content/pen/del_empty_brush.png";
constexpr const char* kToolPicture = "content/nailpreset/ui/%d_s.png";
// The first frame is the same file that kToolPicture gives for step 2, so the animation starts
// from the picture already on show.
constexpr const char* kWipeFrames[] = {"content/nailpreset/ui/2_s.png", "content/nailpreset/ui/2_s1.png"};
constexpr float kWipeFrameSeconds = 0.2f;

using hand_layout::kNextButton;
constexpr const char* kToolBar = "Sprite_1";
constexpr const char* kEntrance = "in1";

constexpr const char* kMusic = "sound/bgm/makeup.mp3";
constexpr const char* kGuideVoice = "sound/nail/Nail Guide.mp3";
constexpr const char* kNextSound = "sound/ui/button_next.mp3";
constexpr const char* kButtonSound = "ui/button_common.mp3";
constexpr const char* kQuitDialog = "title2";
constexpr const char* kQuitLayout = "popup.csb";
constexpr const char* kScreenName = "brivo2.0_noncore_nailbrivo";

constexpr engine::Vec2 kHandPosition{320, 350};
constexpr engine::Vec2 kTrayPosition{320, 0};  // design x, y from the bottom edge
constexpr float kFirstToolX = 320;
// A new tool is set down one slide distance to the right of the resting place, so that a single
// slide to the left ends exactly at 320.
constexpr float kNextToolX = kFirstToolX + CureHandScene::kSlideDistance;
constexpr float kToolLift = 10;

// What each step's tool is and does; the step is the row's index plus one.
struct CareTool {
    // The anchor is the part of the picture that sits at the tool's position, and touchMoved
    // erases at that position: this picks the tip that does the rubbing.
    engine::Vec2 anchor;
    const char* voice;
    const char* loop;  // played while the tool is held; none for the file
    bool wipes;        // the file rubs to and fro while held
};
constexpr CareTool kTools[CureHandScene::kStepCount] = {
    {{0.2f, 0.8f}, "sound/nail/mojia.mp3", "sound/tool/spray_use.mp3", false},
    {{0.18f, 0.17f}, "sound/nail/zhijiadao.mp3", nullptr, true},
    {{0.5f, 0.5f}, "sound/nail/xiejia.mp3", "sound/tool/paint_use.mp3", false},
};

// Null for a step outside 1 to kStepCount. Callers that pass careStep use the result unchecked and
// rely on it staying in that range.
const CareTool* toolOf(int step) {
    return step >= 1 && step <= CureHandScene::kStepCount ? &kTools[step - 1] : nullptr;
}

// The tool is named after its step.
const CareTool* toolOf(const widgets::MoveSprite* tool) {
    // A name that isn't a number becomes 0, which is no step, so such a sprite gets null.
    return toolOf(std::atoi(tool->getName().c_str()));
}

std::string numbered(const char* format, int n) {
    char text[64];
    std::snprintf(text, sizeof text, format, n);
    return text;
}
}  // namespace

CureHandScene::CureHandScene() = default;
CureHandScene::~CureHandScene() = default;

engine::Scene* CureHandScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (CureHandScene* layer = create()) scene->addChild(layer);
    return scene;
}

bool CureHandScene::init() {
    if (!initWithCSBFile(kLayout)) return false;
    setName("hand_care");
    // Hidden until showNext, so that the child can't go on before the treatment is done.
    if (auto* next = findViewByName<engine::ui::Button>(getRootNode(), kNextButton)) next->setVisible(false);
    setBackground(kBackground);
    initHand();
    return true;
}

void CureHandScene::initHand() {
    if (engine::Sprite* hand = engine::Sprite::create(kHand)) {
        hand->setName("hand");
        CMVisibleRect::setPosition(hand, kHandPosition);
        addToContentLayer(hand, 0, 0);
    } else {
        ENGINE_ERROR("no hand picture %s", kHand);
    }
    toolTray = engine::Sprite::create(kTray);
    if (toolTray) {
        toolTray->setName("tool_tray");
        toolTray->setAnchorPoint({0.5f, 0});
        CMVisibleRect::setPosition(toolTray, kTrayPosition, BorderType::Design, BorderType::Bottom);
        addToUILayer(toolTray, 0, 0);
    } else {
        ENGINE_ERROR("no tool tray %s: the tool rests as if on an empty one", kTray);
    }
    // The layers of all the steps are laid on the hand at the start; the tools come one at a time.
    for (int step = 1; step <= kStepCount; ++step) addCareLayer(step);
    addCareTool();
}

// The layer starts as what one dab of its own picture, at the origin, leaves in the canvas: that is what the
// coverage is measured against from then on.
void CureHandScene::addCareLayer(int step) {
    const std::string picture = numbered(kLayerPicture, step);
    engine::Ptr<scribble::ScribblePercentSprite> layer =
        scribble::ScribblePercentSprite::create(engine::Director::getInstance()->getVisibleSize());
    // On failure nothing is stored for the step, and touchEnded takes the missing entry as a layer
    // already erased.
    if (!layer || !layer->useTarget(picture) || !layer->useBrush(picture, scribble::Scribble::Paint)) {
        ENGINE_ERROR("no care layer %s: step %d has nothing to erase", picture.c_str(), step);
        return;
    }
    layer->paint(engine::Vec2{0, 0});
    layer->setName("care_layer_" + std::to_string(step));
    CMVisibleRect::setPosition(layer, kHandPosition);
    addToContentLayer(layer, 1, 0);
    // The brush changes after the dab has been painted; from here on each stroke takes paint away.
    layer->useBrush(kEraser, scribble::Scribble::Erase);
    // The layer ignores fingers of its own: erasing comes from touchMoved, so rubbing the hand
    // without the tool does nothing.
    layer->enableTouchBegan(false);
    layer->enableTouchMoved(false);
    layer->enableTouchEnded(false);
    // The key has the same form as the tool's name, which is how a touch on the tool finds its
    // layer.
    careLayers[std::to_string(step)] = layer;
}

void CureHandScene::addCareTool() {
    const std::string picture = numbered(kToolPicture, careStep);
    careTool = widgets::MoveSprite::create(picture);
    if (!careTool) {
        // Nothing to drag would leave the child stuck on the first step.
        ENGINE_ERROR("no care tool %s: the hand is ready as it is", picture.c_str());
        showNext();
        return;
    }
    // The anchor has to be set before the placing, which reads it, and the position saved after
    // it, since that is where the tool returns when a step is done.
    careTool->setAnchorPoint(toolOf(careStep)->anchor);
    placeToolAtHome(kFirstToolX);
    careTool->setTouchListener(this);
    careTool->savePosition();
    addToUILayer(careTool, 0, 0);
    careTool->setName(std::to_string(careStep));
}

// The tool stands on its tray, lifted a little, with its anchor where its picture's centre would put it.
void CureHandScene::placeToolAtHome(float x0) {
    engine::Size size = careTool->getContentSize();
    engine::Vec2 anchor = careTool->getAnchorPoint();
    float trayHeight = toolTray ? toolTray->getContentSize().height : 0;
    // The shifts cancel the anchor, so the picture stays centred whichever tip is used. For a 100
    // by 100 picture with anchor (0.2, 0.8), a tray 120 high and no design offset, x is 320 - 30 =
    // 290 and y is 30 + 60 + 10 = 100. The picture's centre then lies at (320, 70), 10 above the
    // middle of the tray.
    float x = x0 + size.width * (anchor.x - 0.5f);
    float y =
        size.height * (anchor.y - 0.5f) + trayHeight * 0.5f - CMVisibleRect::getDesignOffset().y * 0.5f + kToolLift;
    CMVisibleRect::setPosition(careTool, x, y);
}

scribble::ScribblePercentSprite* CureHandScene::getCareLayer(int step) const {
    auto it = careLayers.find(std::to_string(step));
    // A finished layer stays in the map after it has left the scene, so having no parent is what
    // marks it as gone.
    if (it == careLayers.end() || !it->second->getParent()) return nullptr;
    return it->second.get();
}

void CureHandScene::onEnter() {
    StudioLayer::onEnter();
    CMAudioUtil::getInstance()->playBackGroundMusic(kMusic);
    if (engine::ui::Timeline* timeline = getTimeline()) timeline->play(kEntrance, false);
    if (auto* toolBar = findViewByName<engine::Sprite>(getRootNode(), kToolBar)) toolBar->setVisible(false);
    // Played directly and not through this class's playEffect, so it doesn't hold back the voice
    // of a tool picked up right after the entrance.
    CMAudioUtil::getInstance()->playEffect(kGuideVoice);
    platform::Analytics::getInstance()->sendScreenEvent(kScreenName);
}

// A tool held while the scene goes would otherwise keep its loop playing in every scene after this one.
void CureHandScene::onExit() {
    stopLoopSound();
    StudioLayer::onExit();
}

void CureHandScene::touchBegan(widgets::MoveSprite* tool, int) {
    const CareTool* care = toolOf(tool);
    if (!care) return;
    // The first stroke starts here; without this it would run from wherever the previous drag
    // ended.
    lastToolPos = tool->getPosition();
    playEffect(care->voice);
    if (care->loop) {
        // A second finger on the tool starts the loop again: the one already playing is stopped first.
        stopLoopSound();
        loopSoundId = CMAudioUtil::getInstance()->playEffect(care->loop, true);
    }
    if (care->wipes) {
        std::vector<std::string> frames(std::begin(kWipeFrames), std::end(kWipeFrames));
        // A second touch would otherwise lay another endless animation over the one still running.
        tool->stopActionByTag(kWipeAnimationTag);
        engine::Action* wipe = engine::RepeatForever::create(
            engine::Animate::create(engine::Animation::createWithFiles(frames, kWipeFrameSeconds)));
        wipe->setTag(kWipeAnimationTag);
        tool->runAction(wipe);
    }
}

void CureHandScene::touchMoved(widgets::MoveSprite* tool, int) {
    auto layer = careLayers.find(tool->getName());
    // Erasing the whole stretch between two touch events, and not just the end point, keeps a fast
    // drag from leaving gaps.
    if (layer != careLayers.end()) layer->second->paint(lastToolPos, tool->getPosition());
    lastToolPos = tool->getPosition();
}

void CureHandScene::touchEnded(widgets::MoveSprite* tool, int) {
    auto found = careLayers.find(tool->getName());
    scribble::ScribblePercentSprite* layer = found == careLayers.end() ? nullptr : found->second.get();
    // Sound and animation stop before the coverage is looked at, because an unfinished step
    // returns early and the tool must fall silent then too.
    stopLoopSound();
    if (const CareTool* care = toolOf(tool); care && care->wipes) tool->stopActionByTag(kWipeAnimationTag);
    // A layer that never came counts as erased, so that its step can still be finished.
    if (layer && layer->getScribblePercent() > kDoneAtMost) return;
    if (layer) layer->removeFromParent();
    // The tool takes no touches from here until the next one has slid in, so a new grab can't
    // disturb the way home or finish the step twice. After the last step it stays off.
    tool->setTouchEnabled(false);
    tool->bounceBack([this] { nextStep(); });
}

// Called once the tool is home again: the last step shows Next, the others swap the tool for the next one.
void CureHandScene::nextStep() {
    // Checking before careStep grows keeps it at kStepCount or below, which the unchecked toolOf
    // calls in the slide depend on.
    if (careStep >= kStepCount) {
        showNext();
        return;
    }
    // Used twice: the first move carries the old tool off to the left, the second brings the new
    // one in from the right.
    engine::Vec2 slide{-kSlideDistance, 0};
    careTool->runAction(
        engine::Sequence::create(engine::MoveBy::create(kSlideSeconds, slide), engine::CallFunc::create([this] {
                                     ++careStep;
                                     careTool->setAnchorPoint(toolOf(careStep)->anchor);
                                     // The home is worked out from the picture still shown, before it changes to the
                                     // new tool's.
                                     placeToolAtHome(kNextToolX);
                                     // With the new name, touches work on the next layer. Until
                                     // the slide ends the tool is disabled, so no drag can meet a
                                     // half-changed one.
                                     careTool->setName(std::to_string(careStep));
                                     careTool->setTexture(numbered(kToolPicture, careStep));
                                 }),
                                 engine::MoveBy::create(kSlideSeconds, slide), engine::CallFunc::create([this] {
                                     // The position is saved only now, at rest on the tray. Saved
                                     // before the second move, home would be a whole slide
                                     // distance too far to the right.
                                     careTool->setTouchEnabled(true);
                                     careTool->savePosition();
                                 })));
}

void CureHandScene::showNext() {
    if (auto* next = findViewByName<engine::ui::Button>(getRootNode(), kNextButton)) next->setVisible(true);
}

// Resetting the id makes repeated calls harmless, so picking up, letting go and leaving the scene
// can each call this without knowing whether a loop is playing.
void CureHandScene::stopLoopSound() {
    if (loopSoundId == kNoSound) return;
    CMAudioUtil::getInstance()->stopEffectBySoundId(loopSoundId);
    loopSoundId = kNoSound;
}

// A voice asked for within kVoiceSeconds of the last one is dropped, not queued. The tools' loops
// go round this gate, since they must start with each grab and their id is needed to stop them.
void CureHandScene::playEffect(const std::string& path) {
    if (voiceBusy) return;
    CMAudioUtil::getInstance()->playEffect(path, false);
    voiceBusy = true;
    runAction(engine::Sequence::create(engine::DelayTime::create(kVoiceSeconds),
                                       engine::CallFunc::create([this] { voiceBusy = false; })));
}

void CureHandScene::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::Ended || !button) return;
    const std::string& name = button->getName();
    if (name == kNextButton) {
        CMAudioUtil::getInstance()->playEffect(kNextSound);
        leaveForNails();
    } else {
        // Buttons other than Next are told apart by name in the helper that is shared through
        // hand_layout.
        hand_layout::leaveBy(name, kButtonSound);
    }
}

// Straight on to the nails with a fade: no loading screen, and not counted as a new activity.
void CureHandScene::leaveForNails() {
    if (leaving) return;
    // fadeInto returns a function that builds the scene, called here on the spot. leaving is set
    // once there is a scene to go to, so a failed attempt can be repeated while a second tap after
    // a successful one does nothing.
    engine::Scene* next = SceneEnterController::fadeInto(navigation::Route::Nail)();
    if (!next) {
        ENGINE_WARN("No scene for %s yet", navigation::RouteTable::nameOf(navigation::Route::Nail));
        return;
    }
    leaving = true;
    engine::Director::getInstance()->replaceScene(next);
}

bool CureHandScene::onBackKeyDown() {
    // While this flag is set the key is used up without a sound or a dialog.
    if (state::GameData::getInstance()->getonMoreGame()) return true;
    CMAudioUtil::getInstance()->playEffect(kButtonSound);
    framework::PopDialog::showInNode(
        engine::Director::getInstance()->getRunningScene(), kQuitDialog,
        [] { SceneEnterController::getInstance()->enterMapScene(); }, getUILayer(), [] {}, kQuitLayout);
    return true;
}

}  // namespace scenes
