/*
 * Builds the guide overlay and closes it once. The close button and the narration timer both end
 * in HideWithScale, which plays the hide sound, stops the narration and shrinks the layer, after
 * which the close callback runs. Sliding out reaches the same callback through slidOut.
 */
#include "framework/dialogs/GuideLayer.h"

#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "framework/audio/CMAudioUtil.h"

namespace framework {

namespace {
constexpr engine::Color4B kDim{0, 0, 0, 125};
constexpr const char* kAutoHideKey = "stopGuideEffect";
}  // namespace

GuideLayer* GuideLayer::create(const std::string& image) {
    auto* layer = new GuideLayer();
    if (layer->init(image)) {
        layer->autorelease();
        return layer;
    }
    // A new object starts with one reference; a failed init gives it up here, while a good one
    // hands it to the autorelease pool.
    layer->release();
    return nullptr;
}

GuideLayer::~GuideLayer() = default;

bool GuideLayer::init(const std::string& image) {
    if (!initOverlay(kDim)) return false;
    addPicture(image);
    addCloseButton();
    return true;
}

// A picture that did not load still gets a sprite, so the close button has somewhere to hang.
void GuideLayer::addPicture(const std::string& image) {
    picture_ = engine::Sprite::create(image);
    if (!picture_) picture_ = engine::Sprite::create();
    picture_->setPosition(getOverlaySize().width / 2, getOverlaySize().height / 2);
    addChild(picture_);
}

void GuideLayer::addCloseButton() {
    engine::ui::Button* close = engine::ui::Button::create(kCloseButtonPicture);
    const engine::Size& picture = picture_->getContentSize();
    // The top-right corner in the picture's own space. An empty sprite is 0 x 0, so the button
    // then sits in the middle of the screen.
    close->setPosition(picture.width, picture.height);
    close->setName("guide_close");
    // Held weakly, so that a button that outlives the layer finds nothing to close.
    engine::WeakPtr<GuideLayer> self(this);
    close->addTouchEventListener([self](engine::ui::Widget*, engine::ui::TouchEventType type) {
        if (type != engine::ui::TouchEventType::Ended) return;
        if (GuideLayer* guide = self.get()) guide->closeNow();
    });
    picture_->addChild(close);
}

void GuideLayer::closeNow() {
    HideWithScale(kHideSeconds);
    // Drops the pending narration timer, which has no more work once the layer is closing.
    unschedule(kAutoHideKey);
}

void GuideLayer::tellTouch() {
    if (!touchCall_) return;
    // Copied so that the callback may replace itself through setPopTouchCall while it runs.
    auto call = touchCall_;
    call(this);
}

void GuideLayer::HideWithScale(float duration) {
    // hiding_ is never reset, so a second tap during the shrink neither repeats the sound nor runs
    // the close callback twice.
    if (hiding_) return;
    hiding_ = true;
    CMAudioUtil::getInstance()->playEffect(kHideSound, false);
    CMAudioUtil::getInstance()->stopEffectBySoundId(narrationId_);
    shrinkAway(duration, [this] { runCloseCall(); });
}

void GuideLayer::slidOut() {
    runCloseCall();
}

void GuideLayer::runCloseCall() {
    if (!closeCall_) return;
    auto call = closeCall_;
    call();
}

// The timer is set even if the sound was refused, so the overlay still closes by itself with
// effects off. A delay of 5 starts the shrink at 5 seconds and ends it at about 5.4.
void GuideLayer::playGuideEffect(const std::string& path, float delay) {
    narrationId_ = CMAudioUtil::getInstance()->playEffect(path, false);
    scheduleOnce([this](float elapsed) { stopGuideEffect(elapsed); }, delay, kAutoHideKey);
}

void GuideLayer::stopGuideEffect(float) {
    HideWithScale(kHideSeconds);
}

}  // namespace framework
