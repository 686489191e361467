/*
 * Builds the title screen in code over an almost bare layout and wires its buttons to their
 * actions. init first resets the story data and then adds the pictures and buttons, leaving out
 * those whose picture can't be loaded. Music starts on entering, while the entrance animation,
 * title voice and ads wait until the scene transition is over. Play leads to the story after a
 * delay, and a flag in GameData, set when the more-games page opens, decides whether the back key
 * may bring up the quit dialog.
 */
#include "scenes/home/HomeScene.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Timeline.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/dialogs/PopDialog.h"
#include "framework/dialogs/RatingRequest.h"
#include "framework/helpers/CMVisibleRect.h"
#include "framework/helpers/UtilSet.h"
#include "navigation/SceneEnterController.h"
#include "platform/ads/AdsManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/moregames/QUVMoreGameButton.h"
#include "platform/moregames/QUVMoreGameManager.h"
#include "platform/system/QUVInternalLibManager.h"
#include "state/GameData.h"

namespace scenes {

using engine::ui::Button;
using engine::ui::TouchEventType;
using engine::ui::Widget;
using framework::BorderType;
using framework::CMAudioUtil;
using framework::CMVisibleRect;
using framework::PopDialog;

namespace {
constexpr const char* kBackground = "content/bg/bg.png";
constexpr const char* kMusic = "bgm/map.mp3";
constexpr const char* kTitleVoice = "sound/title.wav";
constexpr const char* kButtonSound = "sound/ui/button_common.mp3";
constexpr const char* kBackKeySound = "ui/button_common.mp3";
constexpr const char* kPlaySound = "sound/play.mp3";
constexpr const char* kPlaySparkle = "content/home/play_sparkle.plist";
constexpr const char* kQuitLayout = "ui/popup.csb";
constexpr const char* kScreenName = "brivo2.0_cover";
// The first of GameData's map level keys; startNewStory sets it to true in the stored settings.
constexpr const char* kFirstStoryStep = state::GameData::kMapLevelKeys[0];

constexpr int kMoreGamesZ = 200;
constexpr int kPlayButtonZ = 10;
constexpr float kMoreGamesRightGap = 18;
constexpr float kMoreGamesBottomGap = 88;
constexpr float kFriendScale = 0.8f;
constexpr float kLogoScale = 0.7f;
constexpr float kPulseSeconds = 0.8f;
constexpr float kEyesOpenSeconds = 3.0f;
constexpr float kEyesClosedSeconds = 0.2f;
constexpr float kStandbyAfterIn = 0.35f;
constexpr float kInterstitialDelay = 0.5f;

void playEffect(const char* path) {
    CMAudioUtil::getInstance()->playEffect(path, false);
}

void openRatingPrompt() {
    platform::QUVInternalLibManager::getInstance()->rateUs();
}

std::string localPrivacyPage() {
    std::string root = engine::FileUtils::getInstance()->getContentRoot();
    if (!root.empty() && root.back() != '/') root += '/';
    return "file://" + root + HomeScene::kPrivacyPage;
}
}  // namespace

HomeScene::HomeScene() = default;
HomeScene::~HomeScene() = default;

engine::Scene* HomeScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (HomeScene* layer = create()) scene->addChild(layer);
    return scene;
}

bool HomeScene::init() {
    // The layout comes first: the steps below add to the layers it sets up, and a failure here
    // ends the build before any story data is reset.
    if (!initWithCSBFile(kLayout)) return false;
    setBackground(kBackground);
    startNewStory();
    addMoreGamesButton();
    addModels();
    addPlayButton();
    addRatingButton();
    addTitleLogo();
    addPrivacyButton();
    return true;
}

void HomeScene::startNewStory() {
    state::GameData* data = state::GameData::getInstance();
    // The dress choices and both sprites live in the GameData singleton, so they would outlast the
    // scenes that set them and show up in the next story.
    data->clearDressData();
    data->setMakesprite(nullptr);
    data->setStageSprite(nullptr);
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setBoolForKey(kFirstStoryStep, true);
    // Writes the setting out now, so it is kept even if the app is closed soon after.
    settings->flush();
}

void HomeScene::addMoreGamesButton() {
    platform::QUVMoreGameButton* button = platform::QUVMoreGameButton::create(false);
    if (!button) return;
    const engine::Size& size = button->getButtonSize();
    // The gaps are measured from the button's edges, so half its size is added to get the centre:
    // a button 100 wide and 60 high has its centre 18 + 50 = 68 from the right edge and 30 + 88 =
    // 118 from the bottom.
    button->setPosition(getContentSize().width - kMoreGamesRightGap - size.width / 2,
                        size.height / 2 + kMoreGamesBottomGap);
    button->setClickCall([this](platform::QUVMoreGameButton*) { clickedMoreGameButton(); });
    addChild(button, kMoreGamesZ);
}

void HomeScene::addModels() {
    // If the skeleton can't be loaded the heroine is left out, and the friends still appear.
    if (auto* heroine = engine::SkeletonNode::createWithFile("animation/home/skeleton.json",
                                                             "animation/home/skeleton.atlas", 1.0f)) {
        heroine->setAnchorPoint({0.5f, 0.5f});
        CMVisibleRect::setPosition(heroine, 120, 180);
        heroine->setAnimation(0, "animation", true);
        addToContentLayer(heroine, 0, 0);
    }
    addBlinkingFriend();
    if (engine::Sprite* friendTwo = engine::Sprite::create("content/home/m2.png")) {
        CMVisibleRect::setPosition(friendTwo, 520, 430);
        addToContentLayer(friendTwo, 0, 0);
    }
}

void HomeScene::addBlinkingFriend() {
    engine::Sprite* friendOne = engine::Sprite::create("content/home/m1_1.png");
    if (!friendOne) return;
    friendOne->setScale(kFriendScale);
    CMVisibleRect::setPosition(friendOne, 320, 430);
    // Makes an action that swaps the whole picture, as the open and closed eyes are two separate
    // files. It runs on the sprite it captures, so the plain pointer is used only while that
    // sprite is there.
    auto eyes = [friendOne](const char* picture) {
        return engine::CallFunc::create([friendOne, picture] { friendOne->setTexture(picture); });
    };
    // One round takes 3.2 seconds: eyes open for 3, closed for 0.2, then back to the first
    // picture, ready for the next round.
    friendOne->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(kEyesOpenSeconds), eyes("content/home/m1_2.png"),
                                 engine::DelayTime::create(kEyesClosedSeconds), eyes("content/home/m1_1.png"))));
    addToContentLayer(friendOne, 0, 0);
}

// Gives back null when the picture can't be loaded, so callers check before they place the button.
// The button is already in the UI layer on return, but its position and listener are up to the
// caller.
Button* HomeScene::addButton(const std::string& picture, const std::string& name, int z) {
    Button* button = Button::create(picture);
    if (!button) return nullptr;
    button->setName(name);
    addToUILayer(button, z, 0);
    return button;
}

void HomeScene::addPlayButton() {
    Button* play = addButton("content/home/play.png", "play", kPlayButtonZ);
    if (!play) return;
    CMVisibleRect::setPosition(play, 320, 350);
    // Nothing sets a scale beforehand, so the first step shrinks the button from 1.0 to 0.8; after
    // that it swings between 0.8 and 0.9, in rounds of 1.6 seconds.
    play->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kPulseSeconds, 0.8f), engine::ScaleTo::create(kPulseSeconds, 0.9f))));
    play->addTouchEventListener([this](Widget* sender, TouchEventType type) {
        if (type == TouchEventType::Ended) onPlayReleased(sender);
    });
}

void HomeScene::addRatingButton() {
    Button* rate = addButton("content/home/rate.png", "rate", 0);
    if (!rate) return;
    CMVisibleRect::setPosition(rate, 140, 120, BorderType::Left, BorderType::Bottom);
    rate->addTouchEventListener([this](Widget*, TouchEventType type) {
        if (type == TouchEventType::Ended) onRatingReleased();
    });
}

void HomeScene::addTitleLogo() {
    Button* logo = addButton("content/home/logo.png", "logo", 0);
    if (!logo) return;
    logo->setScale(kLogoScale);
    CMVisibleRect::setPosition(logo, 320, 800);
    logo->addTouchEventListener([this](Widget*, TouchEventType type) {
        if (type == TouchEventType::Ended) onTitleLogoReleased();
    });
}

void HomeScene::addPrivacyButton() {
    Button* privacy = addButton("content/ui/btn_PrivacyPolicy.png", "privacy", 0);
    if (!privacy) return;
    CMVisibleRect::setPosition(privacy, 10, 10, BorderType::Left, BorderType::Top);
    // Captures nothing, since privacyPolicyAddress is static. The address is looked up at each
    // press, so one stored while this screen is open is used from the next press on.
    privacy->addTouchEventListener([](Widget*, TouchEventType type) {
        if (type != TouchEventType::Ended) return;
        if (engine::Application* application = engine::Application::getInstance()) {
            application->openURL(privacyPolicyAddress());
        }
    });
}

std::string HomeScene::privacyPolicyAddress() {
    return engine::UserDefault::getInstance()->getStringForKey(kPrivacyKey, localPrivacyPage());
}

void HomeScene::onEnter() {
    StudioLayer::onEnter();
    CMAudioUtil::getInstance()->playBackGroundMusic(kMusic);
    platform::Analytics::getInstance()->sendScreenEvent(kScreenName);
}

void HomeScene::onEnterTransitionDidFinish() {
    playTimelineEntrance();
    // The full-screen ad waits half a second as an action of this layer, whereas the title voice
    // and the banner start at once.
    runAction(engine::Sequence::create(engine::DelayTime::create(kInterstitialDelay), engine::CallFunc::create([] {
                                           platform::AdsManager::getInstance()->showAds(
                                               platform::ADS_TYPE::INTERSTITIAL);
                                       })));
    playEffect(kTitleVoice);
    platform::AdsManager::getInstance()->showAds(platform::ADS_TYPE::BANNER);
    StudioLayer::onEnterTransitionDidFinish();
}

void HomeScene::playTimelineEntrance() {
    // A layout without a timeline has no entrance to play, and the calls below rely on there being
    // one.
    if (!getTimeline()) return;
    // The timeline belongs to the layout's root, which lives as long as this layer.
    runAction(engine::Sequence::create(engine::CallFunc::create([this] { getTimeline()->play("in", false); }),
                                       engine::DelayTime::create(kStandbyAfterIn),
                                       engine::CallFunc::create([this] { getTimeline()->play("standby", true); })));
}

void HomeScene::onExit() {
    // The manager is a singleton that outlives this layer, so its delegate is cleared when the
    // screen goes.
    platform::QUVMoreGameManager::getInstance()->delegate = nullptr;
    StudioLayer::onExit();
}

void HomeScene::onPlayReleased(Widget* button) {
    playEffect(kButtonSound);
    playEffect(kPlaySound);
    if (engine::ParticleSystem* sparkle = engine::ParticleSystem::create(kPlaySparkle)) {
        // The sparkle is a child of the button, so half the content size is the button's middle in
        // its own space, and the sparkle pulses along with it.
        const engine::Size& size = button->getContentSize();
        sparkle->setPosition(size.width / 2, size.height / 2);
        button->addChild(sparkle);
    }
    // The story comes only after a delay, and a second press in that time would ask for it again.
    button->setTouchEnabled(false);
    gotoNextScene();
}

void HomeScene::gotoNextScene() {
    // The wait of kSecondsBeforeStory leaves time for the play sound and the sparkle to be
    // noticed.
    framework::UtilSet::getInstance()->delayInvoked(
        kSecondsBeforeStory, this, [](float) { navigation::SceneEnterController::getInstance()->enterStoryScene(); });
}

void HomeScene::onRatingReleased() {
    playEffect(kButtonSound);
    framework::RatingRequest::ask(
        this, [this] { return this; }, getUILayer(), openRatingPrompt);
}

void HomeScene::onTitleLogoReleased() {
    // The first press speaks and sets the lock, which is lifted 3 seconds later. A press at second
    // 0 is heard, and another at second 2 is silent, so the voice does not pile up on itself.
    if (!titleVoiceLocked_) playEffect(kTitleVoice);
    titleVoiceLocked_ = true;
    framework::UtilSet::getInstance()->delayInvoked(kTitleVoiceLockSeconds, this,
                                                    [this](float) { titleVoiceLocked_ = false; });
}

void HomeScene::clickedMoreGameButton() {
    // onBackKeyDown reads this flag, so it has to be set for as long as the more-games page is up.
    state::GameData::getInstance()->setonMoreGame(true);
    platform::QUVMoreGameManager::getInstance()->show(platform::MoreGameFromButton);
    playEffect(kButtonSound);
}

void HomeScene::onButtonClick(engine::Ref*, TouchEventType type) {
    if (type == TouchEventType::Ended) gotoNextScene();
}

bool HomeScene::onBackKeyDown() {
    // With the more-games page open, the key must not bring up the quit dialog behind it.
    if (state::GameData::getInstance()->getonMoreGame()) return true;
    playEffect(kBackKeySound);
    // The dialog goes into the running scene and not into this layer. Quitting is handed over as a
    // callback, so the key press alone does not end the app.
    PopDialog::showInNode(
        engine::Director::getInstance()->getRunningScene(), "title", [] { engine::Director::getInstance()->end(); },
        getUILayer(), {}, kQuitLayout);
    return true;
}

}  // namespace scenes
