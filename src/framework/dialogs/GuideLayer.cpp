#include "framework/dialogs/GuideLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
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
    layer->release();
    return nullptr;
}

GuideLayer::~GuideLayer() = default;

bool GuideLayer::init(const std::string& image) {
    if (!initWithColor(kDim)) return false;
    size_ = engine::Director::getInstance()->getVisibleSize();
    setContentSize(size_);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setPosition(size_.width / 2, size_.height / 2);
    listenToTouches();
    addPicture(image);
    addCloseButton();
    return true;
}

void GuideLayer::listenToTouches() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return touchBegan(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    listener_ = listener;
}

// A picture that did not load still gets a sprite, so the close button has somewhere to hang.
void GuideLayer::addPicture(const std::string& image) {
    picture_ = engine::Sprite::create(image);
    if (!picture_) picture_ = engine::Sprite::create();
    picture_->setPosition(size_.width / 2, size_.height / 2);
    addChild(picture_);
}

void GuideLayer::addCloseButton() {
    engine::ui::Button* close = engine::ui::Button::create(kCloseButtonPicture);
    const engine::Size& picture = picture_->getContentSize();
    close->setPosition(picture.width, picture.height);
    close->setName("guide_close");
    engine::WeakPtr<GuideLayer> self(this);
    close->addTouchEventListener([self](engine::ui::Widget*, engine::ui::TouchEventType type) {
        if (type != engine::ui::TouchEventType::Ended) return;
        if (GuideLayer* guide = self.get()) guide->closeNow();
    });
    picture_->addChild(close);
}

void GuideLayer::closeNow() {
    HideWithScale(kHideSeconds);
    unschedule(kAutoHideKey);
}

bool GuideLayer::touchBegan(engine::Touch*, engine::Event*) {
    if (touchCall_) {
        auto call = touchCall_;
        call(this);
    }
    engine::logf(engine::LogLevel::Info, ".......................popLayer touch began.......................");
    return isVisible();
}

void GuideLayer::showWithScale(float duration) {
    setAnchorPoint({0.5f, 0.5f});
    setPosition(size_.width / 2, size_.height / 2);
    setVisible(true);
    setScale(0);
    runAction(engine::ScaleTo::create(duration, 1.0f));
}

void GuideLayer::HideWithScale(float duration) {
    if (hiding_) return;
    hiding_ = true;
    CMAudioUtil::getInstance()->playEffect(kHideSound, false);
    CMAudioUtil::getInstance()->stopEffectBySoundId(narrationId_);
    runAction(engine::Sequence::create(engine::ScaleTo::create(duration, 0), engine::CallFunc::create([this] {
                                           runCloseCall();
                                           setVisible(false);
                                           removeFromParent();
                                       })));
}

void GuideLayer::showWithMove(float duration) {
    if (!moveReady_) return;
    moveReady_ = false;
    setAnchorPoint({0, 1});
    setPosition(0, 0);
    setVisible(true);
    runAction(engine::MoveBy::create(duration, {0, size_.height}));
}

void GuideLayer::HideWithMove(float duration) {
    runAction(
        engine::Sequence::create(engine::MoveBy::create(duration, {0, -size_.height}), engine::CallFunc::create([this] {
                                     runCloseCall();
                                     moveReady_ = true;
                                     setVisible(false);
                                     removeFromParent();
                                 })));
}

void GuideLayer::runCloseCall() {
    if (!closeCall_) return;
    auto call = closeCall_;
    call();
}

void GuideLayer::playGuideEffect(const std::string& path, float delay) {
    narrationId_ = CMAudioUtil::getInstance()->playEffect(path, false);
    scheduleOnce([this](float elapsed) { stopGuideEffect(elapsed); }, delay, kAutoHideKey);
}

void GuideLayer::stopGuideEffect(float) {
    HideWithScale(kHideSeconds);
}

}  // namespace framework
