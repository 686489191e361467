/*
 * Gives overlays their full-screen colour layer, their touch claim and their animations.
 * initOverlay must succeed first, as it fixes size_, which the show and hide methods place and
 * move by. Both ways out tell the owner, hide the layer and then take it off its parent.
 */
#include "framework/dialogs/OverlayLayer.h"

#include <utility>

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"

namespace framework {

OverlayLayer::OverlayLayer() = default;
OverlayLayer::~OverlayLayer() = default;

bool OverlayLayer::initOverlay(const engine::Color4B& colour) {
    if (!initWithColor(colour)) return false;
    size_ = engine::Director::getInstance()->getVisibleSize();
    setContentSize(size_);
    // With the anchor in use, the position places the layer's centre and scaling grows from the
    // middle.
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

// No hit test: a visible overlay claims every touch that nothing drawn above it took.
bool OverlayLayer::touchBegan(engine::Touch*, engine::Event*) {
    // Runs before visibility is read, so a callback that hides the overlay also lets this very
    // touch go on to what lies below.
    tellTouch();
    engine::logf(engine::LogLevel::Info, ".......................popLayer touch began.......................");
    return isVisible();
}

void OverlayLayer::showWithScale(float duration) {
    // Set again because showWithMove leaves the anchor at the top-left corner.
    setAnchorPoint({0.5f, 0.5f});
    setPosition(size_.width / 2, size_.height / 2);
    setVisible(true);
    setScale(0);
    runAction(engine::ScaleTo::create(duration, 1.0f));
}

void OverlayLayer::shrinkAway(float duration, std::function<void()> gone) {
    runAction(engine::Sequence::create(engine::ScaleTo::create(duration, 0),
                                       engine::CallFunc::create([this, gone = std::move(gone)] {
                                           if (gone) gone();
                                           setVisible(false);
                                           // Comes last: leaving the parent can drop the last
                                           // reference to the layer, so nothing after it may use a
                                           // member.
                                           removeFromParent();
                                       })));
}

void OverlayLayer::showWithMove(float duration) {
    // Set back to true only when HideWithMove has finished, so a second call can't start another
    // move on top of the first.
    if (!moveReady_) return;
    moveReady_ = false;
    // Anchored by its top-left corner at 0,0, the layer lies just below the parent's origin. With
    // a height of 640 it spans -640 to 0, and the move up brings it to 0 to 640.
    setAnchorPoint({0, 1});
    setPosition(0, 0);
    setVisible(true);
    runAction(engine::MoveBy::create(duration, {0, size_.height}));
}

void OverlayLayer::HideWithMove(float duration) {
    runAction(
        engine::Sequence::create(engine::MoveBy::create(duration, {0, -size_.height}), engine::CallFunc::create([this] {
                                     // The owner is told while the layer is still visible and on
                                     // its parent.
                                     slidOut();
                                     moveReady_ = true;
                                     setVisible(false);
                                     removeFromParent();
                                 })));
}

}  // namespace framework
