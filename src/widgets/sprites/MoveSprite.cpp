/*
 * Makes a sprite that swallows touches landing on its box, moves by the finger's delta and, on
 * release or cancel, runs a timed move to a stored home point. The factories share one build path
 * that loads the picture and registers the touch listener; after that the event dispatcher drives
 * the drag. enabled_ gates both the start of a drag and its moves, and the return clears it until
 * its action finishes. Home starts as 0, 0 in design coordinates, so savePosition has to run once
 * the sprite is placed and before its first release.
 */
#include "widgets/sprites/MoveSprite.h"

#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Log.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "framework/helpers/CMVisibleRect.h"
#include "widgets/sprites/onTouchListener.h"

namespace widgets {

using framework::BorderType;
using framework::CMVisibleRect;

// The new sprite holds one reference. Success hands it to the autorelease pool, so a caller who
// keeps the sprite must retain it or add it to a parent; a failed init gives it up here and
// returns null.
MoveSprite* MoveSprite::build(const std::function<bool(MoveSprite*)>& init) {
    auto* sprite = new MoveSprite();
    if (sprite->init() && init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    sprite->release();
    return nullptr;
}

MoveSprite* MoveSprite::create(const std::string& path) {
    return build([&](MoveSprite* sprite) { return sprite->initWithFile(path) && sprite->initTouch(); });
}

MoveSprite* MoveSprite::create(const std::string& path, const engine::Rect& rect) {
    return build([&](MoveSprite* sprite) { return sprite->initWithFile(path) && sprite->initTouchWithRect(rect); });
}

MoveSprite* MoveSprite::createWithSpriteFrameName(const std::string& name) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    // The frame is checked before build, so an unknown name returns null without making a sprite.
    if (!frame) {
        engine::assertFailed(("Invalid spriteFrameName: " + name).c_str());
        return nullptr;
    }
    return build([&](MoveSprite* sprite) { return sprite->initWithSpriteFrame(frame) && sprite->initTouch(); });
}

MoveSprite::~MoveSprite() = default;

bool MoveSprite::initTouch() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    if (!listener) return false;
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    // A cancelled drag ends like a release: the sprite goes home all the same.
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    // Taken after onTouchEnded is filled; in the other order cancel would copy an empty handler.
    listener->onTouchCancelled = listener->onTouchEnded;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

bool MoveSprite::initTouchWithRect(const engine::Rect& rect) {
    setRect(rect);
    return initTouch();
}

void MoveSprite::setTouchEnabled(bool enabled) {
    if (enabled) {
        initTouch();
    } else {
        getEventDispatcher()->removeEventListenersForTarget(this);
    }
}

// The sprite's present position is not checked or corrected here; the limit is applied to the next
// drag move.
void MoveSprite::setRect(const engine::Rect& rect) {
    limit_ = rect;
    limitOn_ = true;
}

// With a design offset of 30, a sprite at x 150 stores 120, and getHomePosition applies the offset
// in force when it is asked.
void MoveSprite::savePosition() {
    engine::Vec2 offset = CMVisibleRect::getDesignOffset();
    homeX_ = getPositionX() - offset.x;
    homeY_ = getPositionY() - offset.y;
}

engine::Vec2 MoveSprite::getHomePosition() const {
    return CMVisibleRect::getPosition(homeX_, homeY_, BorderType::Design, BorderType::Design);
}

// Unlike returnHome, this leaves enabled_ as it is and does not call bounceBackListener_. The
// callback is captured by copy because the action outlives this call.
void MoveSprite::bounceBack(std::function<void()> callback) {
    runAction(engine::Sequence::create(engine::MoveTo::create(kReturnSeconds, getHomePosition()),
                                       engine::CallFunc::create([callback] {
                                           if (callback) callback();
                                       })));
}

// The comparison is exact, so the sprite also counts as in use while it is still gliding home.
bool MoveSprite::isInUse() const {
    engine::Vec2 home = getHomePosition();
    return !(getPositionX() == home.x && getPositionY() == home.y);
}

bool MoveSprite::isOnPicture(engine::Touch* touch) const {
    const engine::Size& size = getContentSize();
    return engine::Rect{{0, 0}, size}.containsPoint(convertToNodeSpace(touch->getLocation()));
}

bool MoveSprite::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!enabled_ || !isOnPicture(touch)) return false;
    if (listener_) listener_->touchBegan(this, getTag());
    return true;
}

void MoveSprite::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!doMoved_ || !enabled_) return;
    engine::Vec2 delta = touch->getDelta();
    engine::Vec2 target = getPosition() + delta;
    // A step that would leave the limit is dropped whole, on both axes: with a right edge at 100,
    // a sprite at x 95 and a delta of 10 give 105, so it stays at 95 and does not slide along the
    // edge.
    if (limitOn_ && !limit_.containsPoint(target)) return;
    engine::Vec2 offset = CMVisibleRect::getDesignOffset();
    // The target is in the parent's space while this call takes design coordinates, hence the
    // offset is subtracted first.
    CMVisibleRect::setPosition(this, target.x - offset.x, target.y - offset.y, BorderType::Design, BorderType::Design);
    if (listener_) listener_->touchMoved(this, getTag());
}

// The return starts before the listener is told, so with doEnded_ set the listener finds the
// sprite already disabled.
void MoveSprite::onTouchEnded(engine::Touch*, engine::Event*) {
    if (doEnded_) returnHome();
    if (listener_) listener_->touchEnded(this, getTag());
}

void MoveSprite::returnHome() {
    // Keeps a new touch from dragging the sprite against the running move. The call at the end of
    // the sequence sets it back, so stopping the action early leaves the sprite deaf until
    // setEnable(true).
    enabled_ = false;
    runAction(engine::Sequence::create(engine::MoveTo::create(kReturnSeconds, getHomePosition()),
                                       engine::CallFunc::create([this] {
                                           enabled_ = true;
                                           if (!bounceBackListener_) return;
                                           // The copy keeps the running function alive if it
                                           // replaces bounceBackListener_.
                                           auto listener = bounceBackListener_;
                                           listener(this);
                                       })));
}

}  // namespace widgets
