/*
 * Drags, scales and turns a picture by the fingers held in touches_, whose count decides what a
 * move does: one drags, two pinch. onTouchBegan stores the finger and records the starting values,
 * so pinch measures from those and not from the step before. onTouchEnded takes the finger out
 * again, and only an empty list leads to the test against the active rectangle.
 */
#include "widgets/sprites/MoveScaleSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "widgets/sprites/DragPoint.h"

namespace widgets {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

MoveScaleSprite* MoveScaleSprite::create(const std::string& imagePath) {
    auto* sprite = new MoveScaleSprite();
    sprite->init();
    sprite->initWithFile(imagePath);
    sprite->listen();
    sprite->autorelease();
    return sprite;
}

MoveScaleSprite::~MoveScaleSprite() = default;

// A cancelled finger lifts like any other.
void MoveScaleSprite::listen() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    // Without this a cancelled finger would stay in touches_, and two such entries would make
    // onTouchBegan refuse later touches.
    listener->onTouchCancelled = listener->onTouchEnded;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    listener_ = listener;
    touchListener_ = listener;
}

// The fingers are the engine's; off stage none of them will ever lift here.
void MoveScaleSprite::onExit() {
    // A finger kept here would make the next touch count as the second one and be claimed wherever
    // it lands.
    touches_.clear();
    Sprite::onExit();
}

bool MoveScaleSprite::isHeld(const engine::Touch* touch) const {
    return std::any_of(touches_.begin(), touches_.end(), [touch](const auto& held) { return held.get() == touch; });
}

engine::Rect MoveScaleSprite::worldBox() const {
    engine::Rect box = getBoundingBox();
    if (getParent()) box.origin = getParent()->convertToWorldSpace(box.origin);
    return box;
}

bool MoveScaleSprite::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isAllowTouch_) return false;
    touchListener_->setSwallowTouches(true);
    bool claimed = false;
    // Only the first finger has to land on the picture; the second is claimed anywhere and a third
    // is refused.
    if (touches_.empty()) {
        if (worldBox().containsPoint(touch->getLocation())) {
            claimed = true;
            touches_.emplace_back(touch);
            if (getParent()) getParent()->reorderChild(this, getLocalZOrder());
        }
    } else if (touches_.size() == 1) {
        claimed = true;
        if (!isHeld(touch)) touches_.emplace_back(touch);
    }
    if (touches_.size() == 1) {
        achorMagic(touch->getLocation());
    } else if (touches_.size() == 2) {
        // A refused third finger comes through here too; the starting values are then taken afresh
        // from the current scale, rotation and finger places, which keep matching each other.
        engine::Vec2 first = touches_[0]->getLocation(), second = touches_[1]->getLocation();
        startDistance_ = first.distance(second);
        startScale_ = getScale();
        startRotation_ = getRotation();
        startAngle_ = (second - first).angle();
    }
    ENGINE_LOG("%s : %s", "operator()", ("return valeue " + std::to_string(claimed)).c_str());
    return claimed;
}

void MoveScaleSprite::onTouchMoved(engine::Touch* touch, engine::Event*) {
    touchListener_->setSwallowTouches(true);
    engine::Vec2 location = touch->getLocation();
    // A move is ignored only while both axes stay under the gate: after (100, 100), a touch at
    // (108, 109) is ignored and one at (110, 100) counts.
    if (std::fabs(location.x - lastMovePoint_.x) < kMoveGate && std::fabs(location.y - lastMovePoint_.y) < kMoveGate) {
        return;
    }
    lastMovePoint_ = location;
    if (touches_.size() == 1) {
        setPosition(getPosition() + touch->getDelta());
    } else if (touches_.size() == 2) {
        pinch();
    }
}

// Two fingers that landed on one point give no distance to scale against: the scale then stays.
void MoveScaleSprite::pinch() {
    engine::Vec2 first = touches_[0]->getLocation(), second = touches_[1]->getLocation();
    if (startDistance_ > 0) {
        // Started at scale 0.8 with the fingers 100 apart, a spread to 200 asks for 1.6, which the
        // default maximum cuts to 1.2.
        float scale = startScale_ * first.distance(second) / startDistance_;
        if (scale < minScale_) scale = minScale_;
        if (scale >= maxScale_) scale = maxScale_;
        setScale(scale);
    }
    float angle = (second - first).angle();
    ENGINE_LOG("%s : %s", "operator()",
               (std::to_string(startRotation_) + "," + std::to_string(angle * kDegreesPerRadian) + "," +
                std::to_string(startAngle_))
                   .c_str());
    // Rotation runs against the angle: from rotation 10, an angle grown by 0.5 radian gives about
    // 10 - 28.6 = -18.6 degrees.
    setRotation(startRotation_ - angle * kDegreesPerRadian + startAngle_ * kDegreesPerRadian);
}

void MoveScaleSprite::onTouchEnded(engine::Touch* touch, engine::Event*) {
    touches_.erase(
        std::remove_if(touches_.begin(), touches_.end(), [touch](const auto& held) { return held == touch; }),
        touches_.end());
    if (!touches_.empty() || activeRect_.intersectsRect(worldBox())) return;
    ENGINE_LOG(" =========== ");
    // ScaleBy multiplies the current scale, so 0.8 ends at 0.008; Hide comes second so that the
    // shrinking is seen.
    runAction(engine::Sequence::create(engine::ScaleBy::create(kShrinkSeconds, kShrinkFactor), engine::Hide::create()));
}

void MoveScaleSprite::achorMagic(engine::Vec2 point) {
    engine::Vec2 local = convertToNodeSpace(point);
    ENGINE_LOG("%s : %f,%f", "achorMagic", local.x, local.y);
    const engine::Size& size = getContentSize();
    // A picture without a size would divide by zero below.
    if (size.width <= 0 || size.height <= 0) return;
    setAnchorPoint({local.x / size.width, local.y / size.height});
    // A new anchor alone would shift the picture; setting the position to the same world point
    // cancels that. In a 200 by 100 picture, local (50, 25) gives anchor (0.25, 0.25).
    setPosition(inParentOf(*this, point));
}

}  // namespace widgets
