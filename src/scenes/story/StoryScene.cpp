/*
 * Shows one story page and then replaces it with a scene for the following one, so the story is a
 * chain of short-lived layers joined only by the static m_pIndex. init reads that index to pick
 * the pictures and starts two timers on the layer, one for the narration and one for the page
 * turn. The page timer and the skip button both end in toNext, which raises the index before the
 * next layer is made.
 */
#include "scenes/story/StoryScene.h"

#include <cstdio>
#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "engine/ui/Button.h"
#include "engine/ui/Timeline.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/helpers/CMVisibleRect.h"
#include "navigation/RouteTable.h"
#include "platform/analytics/Analytics.h"

namespace scenes {

using engine::ui::TouchEventType;
using framework::BorderType;
using framework::CMVisibleRect;

int StoryScene::m_pIndex = 1;

namespace {
constexpr const char* kSkipPicture = "content/story/skip.png";
constexpr const char* kButtonSound = "sound/ui/button_common.mp3";
constexpr const char* kScreenName = "brivo2.0_noncore_story";
constexpr float kCaptionStartBelowBottom = -140;
constexpr float kCaptionRise = 250;
constexpr float kCaptionRiseSeconds = 0.8f;
constexpr float kSkipGap = 15;
// Indexed by page minus one. Raising kPages without adding a figure here would fill the gap with
// zero, and the new page would leave at once.
constexpr float kSecondsOnScreen[StoryScene::kPages] = {8, 11, 7};
constexpr float kSecondsOnUnknownPage = 8;

std::string pagePath(const char* format, int page) {
    char path[64];
    std::snprintf(path, sizeof path, format, page);
    return path;
}
}  // namespace

StoryScene::StoryScene() = default;
StoryScene::~StoryScene() = default;

// If the layer fails to build, the caller still gets a scene, but an empty one.
engine::Scene* StoryScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (StoryScene* layer = create()) scene->addChild(layer);
    return scene;
}

float StoryScene::secondsOnScreen(int page) {
    return page >= 1 && page <= kPages ? kSecondsOnScreen[page - 1] : kSecondsOnUnknownPage;
}

bool StoryScene::init() {
    if (!initWithCSBFile(kLayout)) return false;
    setBackground(pagePath("content/story/op%d.jpg", m_pIndex));
    addCaption();
    addSkipButton();
    // Both timers run on the layer itself, so stopAllActions in toNext cancels whichever is still
    // waiting. On page 1 the voice starts at 1 second and the page turns at 8, which leaves the
    // voice 7 seconds.
    runAction(engine::Sequence::create(engine::DelayTime::create(kNarrationDelay),
                                       engine::CallFunc::create([this] { startNarration(); })));
    runAction(engine::Sequence::create(engine::DelayTime::create(secondsOnScreen(m_pIndex)),
                                       engine::CallFunc::create([this] { toNext(); })));
    return true;
}

void StoryScene::addCaption() {
    storyPicture_ = engine::Sprite::create(pagePath("content/story/%d.png", m_pIndex));
    if (!storyPicture_) return;
    // With the anchor at the bottom centre, the heights count from the picture's lower edge: it
    // starts 140 below the screen's bottom and stops 110 above it (-140 + 250).
    storyPicture_->setAnchorPoint({0.5f, 0});
    CMVisibleRect::setPosition(storyPicture_.get(), 320, kCaptionStartBelowBottom, BorderType::Design,
                               BorderType::Bottom);
    addToBgLayer(storyPicture_.get(), 0, 0);
    storyPicture_->runAction(engine::MoveBy::create(kCaptionRiseSeconds, {0, kCaptionRise}));
}

void StoryScene::addSkipButton() {
    skipButton_ = engine::ui::Button::create(kSkipPicture);
    if (!skipButton_) return;
    skipButton_->setName("skip");
    CMVisibleRect::setPosition(skipButton_.get(), kSkipGap, kSkipGap, BorderType::Right, BorderType::Top);
    skipButton_->addTouchEventListener(
        [this](engine::ui::Widget* sender, TouchEventType type) { onButtonClicked(sender, type); });
    // Stays off until startNarration, so a tap cannot reach onButtonClicked before narrationId_ is
    // set.
    skipButton_->setTouchEnabled(false);
    addToUILayer(skipButton_.get(), 0, 0);
}

void StoryScene::startNarration() {
    if (skipButton_) skipButton_->setTouchEnabled(true);
    narrationId_ = framework::CMAudioUtil::getInstance()->playEffect(pagePath("sound/story/story%d.mp3", m_pIndex));
}

void StoryScene::onEnter() {
    StudioLayer::onEnter();
    // Later pages are scenes of their own and enter here too; the check keeps one run of the story
    // to one screen event.
    if (m_pIndex == 1) platform::Analytics::getInstance()->sendScreenEvent(kScreenName);
}

void StoryScene::onButtonClicked(engine::Ref*, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    framework::CMAudioUtil* audio = framework::CMAudioUtil::getInstance();
    audio->playEffect(kButtonSound);
    // Only a skip cuts the voice off; the timed page turn goes straight to toNext.
    audio->stopEffectBySoundId(narrationId_);
    toNext();
}

void StoryScene::toNext() {
    // After a skip the timed page turn is still pending, and this page lives on during the fade.
    // Stopping the actions and switching off the button keeps the index from rising twice for one
    // page.
    stopAllActions();
    if (skipButton_) skipButton_->setTouchEnabled(false);
    ++m_pIndex;
    replaceWithNext();
}

void StoryScene::replaceWithNext() {
    engine::Scene* next = nullptr;
    if (m_pIndex > kPages) {
        // After page 3 the index is 4. It goes back to 1 before the map is built, so the story
        // restarts from its first page even when no map scene comes back.
        m_pIndex = 1;
        next = navigation::RouteTable::build(navigation::Route::Map);
        if (!next) ENGINE_WARN("No scene for %s yet", navigation::RouteTable::nameOf(navigation::Route::Map));
    } else {
        next = scene();
    }
    if (next) engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kFadeSeconds, next));
}

}  // namespace scenes
