/*
 * Lays out the story map as one picture with five buttons standing on it, and turns a tap on an
 * open one into a delayed scene change. The stored level flags decide which buttons take touches
 * and which of them gets the sparkle. An accepted tap sets pointAccepted_, locks the screen and
 * records the level tag, which a later map reads to place its sparkle once the story is finished.
 * Building happens in init, while sound, banner and rating wait for onEnter and the bar's entrance
 * for the end of the transition.
 */
#include "scenes/map/MapScene.h"

#include <array>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/dialogs/PopDialog.h"
#include "framework/dialogs/RatingRequest.h"
#include "framework/helpers/CMVisibleRect.h"
#include "framework/helpers/GameHelper.h"
#include "navigation/RouteTable.h"
#include "navigation/SceneEnterController.h"
#include "navigation/UIButtonLayer.h"
#include "platform/ads/AdsManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/system/QUVInternalLibManager.h"
#include "state/GameData.h"

namespace scenes {

// Static because a new map is built on each return: later maps find it set and skip the timed
// unlock.
bool MapScene::_firstIn = false;

namespace {
using navigation::Route;
using navigation::SceneEnterController;

// The row's index is the button's tag, and index plus one is its number in pictures, names and the
// level tag. Route and enter must lead to the same activity, as the first is checked before the
// second is called.
struct MapPoint {
    engine::Vec2 position;  // in the map picture's own coordinates
    Route route;
    void (SceneEnterController::*enter)();
};

// In story order: spa, make-up, hair, photo, vote.
const std::array<MapPoint, MapScene::kPointCount> kPoints{{
    {{320, 205}, Route::Spa, &SceneEnterController::enterSpaSceneWithCross},
    {{330, 360}, Route::MakeUp, &SceneEnterController::enterMakeUpSceneWithCross},
    {{510, 490}, Route::Hair, &SceneEnterController::enterHairSceneWithCross},
    {{320, 590}, Route::Photo, &SceneEnterController::enterPhotoSceneWithCross},
    {{240, 740}, Route::Vote, &SceneEnterController::enterVoteSceneWithCross},
}};

constexpr const char* kMapPicture = "content/bg/map.jpg";
constexpr const char* kPointPictureFormat = "content/map/%d.png";
constexpr const char* kPointNameFormat = "map_point_%d";
// The entry just past the points' own: points 1 to 5 read entries 0 to 4 and this one is entry 5,
// so the key table must hold at least six.
constexpr const char* kStoryFinishedKey = state::GameData::kMapLevelKeys[MapScene::kPointCount];
constexpr const char* kSparkle = "content/map/levelSparkle2.plist";
constexpr const char* kButtonBarLayout = "ui/btn_1.csb";
constexpr const char* kMusic = "bgm/map.mp3";
constexpr const char* kTouchSound = "sound/ui/Click button.mp3";
constexpr const char* kScreenName = "brivo2.0_map";
constexpr const char* kQuitLayout = "popup.csb";
constexpr const char* kAgreedToRateKey = state::GameData::kRateUsKey;
constexpr const char* kHandArmature = "animation/hand_motion/hand_motion.ExportJson";

constexpr engine::Vec2 kMapCentre{320, 480};
constexpr engine::Size kMapPictureSize{720, 1140};
constexpr int kPointZ = 99;
constexpr int kSparkleZ = 100;
constexpr float kPulseSeconds = 0.8f;
constexpr float kPulseLow = 0.8f;
constexpr float kPulseHigh = 1.05f;
constexpr float kEnterDelay = 1.5f;
constexpr float kUnlockDelay = 8.0f;
constexpr int kRateEvery = 3;

std::string numbered(const char* format, int number) {
    char text[64];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

// Takes the 1-based number, so point 3 reads entry 2, the same key that MakeUpScene uses as its
// kDoneKey. A flag not yet stored counts as closed.
bool isOpen(int pointNumber) {
    return engine::UserDefault::getInstance()->getBoolForKey(state::GameData::kMapLevelKeys[pointNumber - 1], false);
}

engine::Action* after(float seconds, std::function<void()> call) {
    return engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(call)));
}

// One beat lasts 1.6 seconds: 0.8 down to 0.8 of the size, then 0.8 up to 1.05.
engine::Action* pulse() {
    return engine::RepeatForever::create(engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, kPulseLow),
                                                                  engine::ScaleTo::create(kPulseSeconds, kPulseHigh)));
}
}  // namespace

engine::Scene* MapScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (MapScene* map = create()) scene->addChild(map);
    return scene;
}

MapScene::MapScene() = default;

MapScene::~MapScene() {
    engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(kHandArmature);
}

bool MapScene::init() {
    if (!CFLayer::init()) return false;
    initElements();
    buttonBar_ = navigation::UIButtonLayer::create(kButtonBarLayout, true);
    if (buttonBar_) addToUILayer(buttonBar_, 0, 0);
    return true;
}

// The points must exist first, since addPoints also returns the number that addSparkle needs.
void MapScene::initElements() {
    engine::Node* map = addMapPicture();
    addSparkle(map, addPoints(map));
}

engine::Node* MapScene::addMapPicture() {
    engine::Sprite* map = engine::Sprite::create(kMapPicture);
    if (!map) {
        // The points stand on the picture; without it they still need their places, on a bare node of its size.
        ENGINE_ERROR("no map picture %s", kMapPicture);
        map = engine::Sprite::create();
        map->setContentSize(kMapPictureSize);
        // Centred like the picture it replaces, so the points' coordinates land on the same places
        // of the screen.
        map->setAnchorPoint({0.5f, 0.5f});
    }
    framework::CMVisibleRect::setPosition(map, kMapCentre, framework::Design, framework::Design);
    addToBgLayer(map, 0, 0);
    return map;
}

// Gives the number of the newest open point, 0 when none is open.
int MapScene::addPoints(engine::Node* map) {
    // Counting upwards lets the highest open point win, even with a gap: with 1 and 3 open the
    // result is 3. A point whose picture fails to load is skipped and can't be the newest.
    int newest = 0;
    for (int i = 0; i < kPointCount; ++i) {
        engine::ui::Button* point = engine::ui::Button::create(numbered(kPointPictureFormat, i + 1));
        if (!point) continue;
        point->addTouchEventListener(
            [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { touchBtnCall(sender, type); });
        point->setPosition(kPoints[i].position);
        map->addChild(point, kPointZ);
        // The tag is 0-based for looking up kPoints, while the name and the picture count from 1.
        point->setTag(i);
        point->setName(numbered(kPointNameFormat, i + 1));
        if (isOpen(i + 1)) {
            point->runAction(pulse());
            newest = i + 1;
        } else {
            point->setEnabled(false);
        }
    }
    return newest;
}

// Before the story is finished the sparkle marks the newest open point; after it, the one after the point last
// played in this run, so that a child who comes back is led round the map again.
void MapScene::addSparkle(engine::Node* map, int newestOpenPoint) {
    bool finished = engine::UserDefault::getInstance()->getBoolForKey(kStoryFinishedKey, false);
    int index = -1;
    if (newestOpenPoint > 0 && !finished) {
        index = newestOpenPoint - 1;
    } else if (finished) {
        // The level tag is 1-based, so used as an index it already means the next point: tag 2
        // gives index 2, the third point, and tag 5 wraps to 0, the first. A tag of 0 also gives
        // the first.
        index = state::GameData::getInstance()->getLeveltag() % kPointCount;
    }
    if (index < 0) return;
    engine::ParticleSystem* sparkle = engine::ParticleSystem::create(kSparkle);
    if (!sparkle) return;
    sparkle->setPosition(kPoints[index].position);
    map->addChild(sparkle, kSparkleZ);
}

void MapScene::touchBtnCall(engine::Ref* sender, engine::ui::TouchEventType type) {
    auto* point = dynamic_cast<engine::Node*>(sender);
    if (type != engine::ui::TouchEventType::Ended || pointAccepted_ || !point) return;
    int index = point->getTag();
    // The tag indexes kPoints here and in enterPoint, so a sender with a foreign tag has to be
    // turned away first.
    if (index < 0 || index >= kPointCount) return;
    ENGINE_LOG("touch ~~~ %d", index + 1);
    // A point whose route isn't registered answers with the click sound and nothing more.
    // pointAccepted_ stays false, so the other points can still be tapped.
    if (!navigation::RouteTable::has(kPoints[index].route)) {
        ENGINE_LOG("%s is not on the map yet", navigation::RouteTable::nameOf(kPoints[index].route));
        framework::CMAudioUtil::getInstance()->playEffect(kTouchSound);
        return;
    }
    enterPoint(index);
}

// The flag is set at once because the scene change comes 1.5 seconds later, and a second tap in
// that time would otherwise start another one. The delayed call captures just the row's member
// pointer.
void MapScene::enterPoint(int index) {
    pointAccepted_ = true;
    framework::GameHelper::getInstance()->lockScreen();
    state::GameData::getInstance()->setLeveltag(index + 1);
    framework::CMAudioUtil::getInstance()->playEffect(kTouchSound);
    runAction(after(kEnterDelay, [enter = kPoints[index].enter] { (SceneEnterController::getInstance()->*enter)(); }));
}

void MapScene::onEnter() {
    CFLayer::onEnter();
    platform::Analytics::getInstance()->sendScreenEvent(kScreenName);
    framework::CMAudioUtil::getInstance()->playBackGroundMusic(kMusic);
    platform::AdsManager::getInstance()->showAds(platform::BANNER);
    int entries = state::GameData::getInstance()->getRateUsTime();
    bool agreed = engine::UserDefault::getInstance()->getBoolForKey(kAgreedToRateKey, false);
    // Asks on entries 3, 6, 9 and so on until the player has agreed. Zero is ruled out separately
    // because it also divides by three without a remainder.
    if (entries != 0 && entries % kRateEvery == 0 && !agreed) askForRating();
}

// The layer's own entrance-end handling is not passed on: nothing on the map waits for it.
void MapScene::onEnterTransitionDidFinish() {
    if (buttonBar_) buttonBar_->playEnterAction();
    if (_firstIn) return;
    _firstIn = true;
    runAction(after(kUnlockDelay, [this] {
        // Eight seconds are long enough for a point to have been tapped meanwhile; unlocking then
        // would undo the lock that enterPoint put on for the way out.
        if (!pointAccepted_) framework::GameHelper::getInstance()->unLockScreen();
    }));
}

// The key doesn't leave the map by itself: the change to the home scene sits in the callback
// handed to the dialog.
bool MapScene::onBackKeyDown() {
    framework::PopDialog::showInNode(
        engine::Director::getInstance()->getRunningScene(), "title1",
        [] { SceneEnterController::getInstance()->enterHomeScene(); }, getUILayer(), {}, kQuitLayout);
    return true;
}

void MapScene::askForRating() {
    framework::RatingRequest::ask(
        this, [this] { return this; }, getUILayer(), [this] { agreeToRate(); });
}

// Flushing writes the flag out at once, so the agreement isn't lost if the game is closed while
// the player is away rating it. From then on onEnter stops asking.
void MapScene::agreeToRate() {
    platform::QUVInternalLibManager::getInstance()->rateUs();
    engine::UserDefault::getInstance()->setBoolForKey(kAgreedToRateKey, true);
    engine::UserDefault::getInstance()->flush();
}

}  // namespace scenes
