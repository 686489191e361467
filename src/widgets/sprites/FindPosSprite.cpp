/*
 * Lets a sprite be dragged inside the visible area and logs where it stands when the finger lifts.
 * Touches reach it through the listener that initTouchEvent registers, which also sets the limit
 * that moves are checked against. While the sprite is disabled, new touches are refused and the
 * other handlers return at once.
 */
#include "widgets/sprites/FindPosSprite.h"

#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

namespace widgets {

FindPosSprite* FindPosSprite::create(const std::string& path) {
    auto* sprite = new FindPosSprite();
    if (sprite->init() && sprite->initWithFile(path)) {
        sprite->initTouchEvent();
        sprite->autorelease();
        return sprite;
    }
    sprite->release();
    return nullptr;
}

FindPosSprite* FindPosSprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* sprite = new FindPosSprite();
    if (sprite->init() && sprite->initWithSpriteFrame(frame)) {
        sprite->autorelease();
        return sprite;
    }
    sprite->release();
    return nullptr;
}

FindPosSprite::~FindPosSprite() = default;

// A cancelled drag ends like a release.
void FindPosSprite::initTouchEvent() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    // Copied from onTouchEnded, so it has to come after that handler is set; earlier it would copy
    // an empty function.
    listener->onTouchCancelled = listener->onTouchEnded;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    limit_ = {0, 0, visible.width, visible.height};
}

void FindPosSprite::call(const std::function<void()>& callback) {
    if (!callback) return;
    // The copy keeps the running callable alive if the callback replaces itself through one of the
    // setters.
    auto copy = callback;
    copy();
}

bool FindPosSprite::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isVisible() || !enable_) return false;
    savedZOrder_ = getLocalZOrder();
    touched_ = false;
    engine::Node* parent = getParent();
    // The bounding box is in the parent's space, so the touch is converted first; without a parent
    // the touch is refused.
    if (!parent || !getBoundingBox().containsPoint(parent->convertToNodeSpace(touch->getLocation()))) return false;
    touched_ = true;
    return true;
}

void FindPosSprite::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!enable_) return;
    engine::Vec2 target = getPosition() + touch->getDelta();
    // A step that would end outside the limit is dropped whole, not clamped to the edge.
    if (!limit_.containsPoint(target)) {
        ENGINE_LOG("==== out of range ====");
        return;
    }
    if (clickCallback_) return;
    setPosition(target);
    call(moveCallback_);
}

void FindPosSprite::onTouchEnded(engine::Touch*, engine::Event*) {
    if (!enable_) return;
    setLocalZOrder(savedZOrder_);
    ENGINE_LOG("Vec2(%.f, %.f)", getPositionX(), getPositionY());
    // A click callback takes the place of the end callback: with both set, only the click is
    // reported.
    call(clickCallback_ ? clickCallback_ : endCallback_);
}

}  // namespace widgets
