/*
 * Loads a button bar from a layout file and acts on its widgets by name. Clicks come in through
 * onButtonClick, which does the bar's own work and then passes the event to the delegate; check
 * boxes go through onCheckBoxClick, which does not involve the delegate. Scene changes are left to
 * SceneEnterController. Widgets are looked up at each use, and a layout that lacks one simply goes
 * without that function, so different screens can use different layouts.
 */
#include "navigation/UIButtonLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Timeline.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/dialogs/PopDialog.h"
#include "framework/dialogs/RatingRequest.h"
#include "navigation/SceneEnterController.h"
#include "platform/ads/AdsManager.h"
#include "platform/moregames/QUVMoreGameButton.h"
#include "platform/moregames/QUVMoreGameManager.h"
#include "platform/system/QUVInternalLibManager.h"

namespace navigation {

using engine::ui::CheckBoxEventType;
using engine::ui::TouchEventType;
using framework::CMAudioUtil;
using framework::PopDialog;

namespace {
constexpr const char* kHome = "public_btn_home";
constexpr const char* kMore = "public_btn_more";
constexpr const char* kRate = "public_btn_rate";
constexpr const char* kMap = "btn_map";
constexpr const char* kNext = "btn_next";
constexpr const char* kMapShortcut = "public_btn_map";
constexpr const char* kList = "public_btn_list";
constexpr const char* kMusic = "public_btn_music";

constexpr const char* kButtonSound = "sound/ui/button_common.mp3";
// Layout units by which the icon sits below the middle of its button.
constexpr float kIconDrop = 2;

void openMoreGames() {
    platform::QUVMoreGameManager::getInstance()->show(platform::MoreGameFromButton);
    CMAudioUtil::getInstance()->playEffect(kButtonSound);
}

void openRatingPrompt() {
    platform::QUVInternalLibManager::getInstance()->rateUs();
}

// A null sender, or one that is not a node, gives an empty name. That matches none of the button
// names, so such a click reaches only the delegate.
std::string nameOf(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getName() : "";
}

engine::Node* runningScene() {
    return engine::Director::getInstance()->getRunningScene();
}
}  // namespace

UIButtonLayer* UIButtonLayer::create(const std::string& layout, bool flag) {
    auto* bar = new UIButtonLayer();
    if (bar->init(layout, flag)) {
        // On success the autorelease pool takes over the reference from new, so a caller that
        // keeps the bar must retain it or add it to a parent. On failure release gives that
        // reference up.
        bar->autorelease();
        return bar;
    }
    bar->release();
    return nullptr;
}

bool UIButtonLayer::init(const std::string& layout, bool) {
    // The layout must come first: both calls below search the widget tree it creates.
    if (!initWithCSBFile(layout)) return false;
    addMoreGamesIcon();
    showMusicSwitch();
    return true;
}

engine::ui::Widget* UIButtonLayer::widget(const std::string& name) {
    engine::Node* root = getRootNode();
    return root ? engine::ui::Helper::seekWidgetByName(root, name) : nullptr;
}

void UIButtonLayer::addMoreGamesIcon() {
    engine::ui::Widget* more = widget(kMore);
    if (!more) return;
    platform::QUVMoreGameButton* icon = platform::QUVMoreGameButton::create(true);
    if (!icon) return;
    icon->setClickCall([](platform::QUVMoreGameButton*) { openMoreGames(); });
    more->addChild(icon);
    const engine::Size& size = more->getContentSize();
    // The position is relative to the button that holds the icon. On a button of 100 by 80 the
    // icon goes to (50, 38).
    icon->setPosition(size.width / 2, size.height / 2 - kIconDrop);
}

void UIButtonLayer::showMusicSwitch() {
    // The box is inverted: selected means the sound is off.
    if (auto* music = dynamic_cast<engine::ui::CheckBox*>(widget(kMusic)))
        music->setSelected(!CMAudioUtil::getInstance()->getAudioState());
}

void UIButtonLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    // Presses, moves and cancelled touches stop here, so the delegate hears of releases only.
    if (type != TouchEventType::Ended) return;
    const std::string name = nameOf(sender);
    auto* enter = SceneEnterController::getInstance();
    if (name == kHome) {
        enter->dialogEnterHomeScene(dynamic_cast<engine::Node*>(sender));
    } else if (name == kMore) {
        openMoreGames();
    } else if (name == kRate) {
        askForRating();
    } else if (name == kMap) {
        // Unlike the home question, this one gets no node to grow out of.
        enter->dialogEnterMapScene(nullptr);
    } else if (name == kNext) {
        if (goMap_) enter->enterMapSceneWithAds();
    }
    // Runs after each branch and also for names the bar does not know, which is how a scene
    // handles extra buttons. With goMap_ set, a Next click both starts the switch to the map and
    // reaches the delegate.
    tellDelegate(sender, type);
}

void UIButtonLayer::tellDelegate(engine::Ref* sender, TouchEventType type) {
    // Calls a copy, so a delegate that replaces itself through setDelegate does not destroy the
    // function while it runs.
    if (auto delegate = delegate_) delegate(sender, type);
}

void UIButtonLayer::onCheckBoxClick(engine::Ref* sender, CheckBoxEventType type) {
    const std::string name = nameOf(sender);
    if (name == kList) {
        bool opening = type == CheckBoxEventType::Selected;
        playUIAction(opening ? kOpen : kClose, false);
        // Copied for the same reason as the delegate. The open flag changes only after this call,
        // so isSettingOpen still gives the earlier value while it runs.
        if (opening && settingOpenCall) {
            auto call = settingOpenCall;
            call();
        }
        settingOpen_ = opening;
    } else if (name == kMusic) {
        // Switches the sound on either change of the box, without looking at the type.
        CMAudioUtil::getInstance()->switchAllAudio();
    }
}

void UIButtonLayer::askForRating() {
    framework::RatingRequest::ask(this, runningScene, getUILayer(), openRatingPrompt);
}

void UIButtonLayer::setNextBtnVisable(bool visible) {
    if (auto* next = widget(kNext)) next->setVisible(visible);
}

void UIButtonLayer::setMapBtnVisable(bool visible) {
    if (auto* shortcut = widget(kMapShortcut)) shortcut->setVisible(visible);
}

void UIButtonLayer::playUIAction(const std::string& animation, bool loop) {
    if (auto* timeline = getTimeline()) timeline->play(animation, loop);
}

void UIButtonLayer::playEnterAction() {
    playUIAction(kOpen, false);
    // The bar itself runs the sequence: the list starts to open, and 0.3 seconds later the closing
    // animation is played.
    runAction(engine::Sequence::create(engine::DelayTime::create(kPeekSeconds),
                                       engine::CallFunc::create([this] { playUIAction(kClose, false); })));
}

void UIButtonLayer::closeSetting() {
    // The box is cleared along with the flag; otherwise the next tap would deselect it and play
    // the closing animation on a closed list.
    if (auto* list = dynamic_cast<engine::ui::CheckBox*>(widget(kList))) list->setSelected(false);
    playUIAction(kClose, false);
    settingOpen_ = false;
}

void UIButtonLayer::removeAdsSchadul() {
    if (isScheduled("showAds")) unschedule("showAds");
    // The banner goes whether or not the timer was scheduled.
    platform::AdsManager::getInstance()->removeAds(platform::BANNER);
}

}  // namespace navigation
