/*
 * Puts a picture where the finger was and, at the release, passes its owner the result of testing
 * the finger against a target rectangle. create ends by registering the listener whose handlers do
 * this, and listener_ keeps hold of it so that setEnable can silence them all at once.
 */
#include "widgets/sprites/MoveRectSprite.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "widgets/sprites/DragPoint.h"

namespace widgets {

MoveRectSprite* MoveRectSprite::create(const std::string& path) {
    auto* sprite = new MoveRectSprite();
    sprite->init();
    sprite->initWithFile(path);
    sprite->listen();
    sprite->autorelease();
    return sprite;
}

MoveRectSprite::~MoveRectSprite() = default;

// A cancelled touch reports nothing: the owner hears only of real releases.
void MoveRectSprite::listen() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    listener_ = listener;
}

void MoveRectSprite::setEnable(bool enabled) {
    if (listener_) listener_->setEnabled(enabled);
}

bool MoveRectSprite::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void MoveRectSprite::onTouchMoved(engine::Touch* touch, engine::Event*) {
    // The previous location keeps the picture one move event behind, with its anchor, not the spot
    // first touched, on that point.
    setPosition(inParentOf(*this, touch->getPreviousLocation()));
}

void MoveRectSprite::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!touchEndCallback_) return;
    auto callback = touchEndCallback_;
    // The finger is tested, not the picture, so it doesn't matter where the picture's box lies at
    // the release.
    callback(target_.containsPoint(touch->getLocation()) ? kInside : kOutside);
}

}  // namespace widgets
