#include "framework/dialogs/PopLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"

namespace framework {

PopLayer* PopLayer::create(const engine::Color4B& colour) {
    auto* layer = new PopLayer();
    if (layer->init(colour)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

PopLayer::~PopLayer() = default;

bool PopLayer::init(const engine::Color4B& colour) {
    if (!initWithColor(colour)) return false;
    size_ = engine::Director::getInstance()->getVisibleSize();
    setContentSize(size_);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setPosition(size_.width / 2, size_.height / 2);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return touchBegan(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    listener_ = listener;
    return true;
}

bool PopLayer::touchBegan(engine::Touch*, engine::Event*) {
    if (touchCall) {
        auto call = touchCall;
        call(this);
    }
    engine::logf(engine::LogLevel::Info, ".......................popLayer touch began.......................");
    return isVisible();
}

void PopLayer::showWithScale(float duration) {
    setAnchorPoint({0.5f, 0.5f});
    setPosition(size_.width / 2, size_.height / 2);
    setVisible(true);
    setScale(0);
    runAction(engine::ScaleTo::create(duration, 1.0f));
}

void PopLayer::HideWithScale(float duration) {
    runAction(engine::Sequence::create(engine::ScaleTo::create(duration, 0), engine::CallFunc::create([this] {
                                           setVisible(false);
                                           removeFromParent();
                                       })));
}

void PopLayer::showWithMove(float duration) {
    if (!moveReady_) return;
    moveReady_ = false;
    setAnchorPoint({0, 1});
    setPosition(0, 0);
    setVisible(true);
    runAction(engine::MoveBy::create(duration, {0, size_.height}));
}

void PopLayer::HideWithMove(float duration) {
    runAction(
        engine::Sequence::create(engine::MoveBy::create(duration, {0, -size_.height}), engine::CallFunc::create([this] {
                                     moveReady_ = true;
                                     setVisible(false);
                                     removeFromParent();
                                 })));
}

}  // namespace framework
