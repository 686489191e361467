/*
 * Turns touches into moving, scaling and rotating one picture. Nothing happens until
 * setTouchEnable registers the listener; its callbacks then feed the list of held touches, whose
 * length picks the gesture: one drags, two pinch and turn. The first touch claims a flag shared by
 * all these sprites, and the end, cancel, exit or destruction that empties the list gives it back.
 * The owner is expected to set the nail rectangle and the delete callback before the sprite is let
 * go.
 */
#include "scenes/nail/NailDecoSprite.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

namespace scenes {

namespace {
// Vector angles come in radians while the sprite's rotation is in degrees.
constexpr float kDegreesPerRadian = 57.29578f;
constexpr uint8_t kHighlightOpacity = 60;

void logStep(const char* step, const std::string& text) {
    ENGINE_LOG("%s : %s", step, text.c_str());
}
}  // namespace

bool NailDecoSprite::isHasDecoSelect = false;

// The sprite returned is autoreleased, so the caller must add it to a parent or retain it to keep
// it.
NailDecoSprite* NailDecoSprite::create(const std::string& path) {
    auto* sprite = new NailDecoSprite();
    if (sprite->init(path)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

NailDecoSprite::NailDecoSprite() : engineGeneration(engine::Director::currentGeneration()) {}

// A sprite that goes while held would otherwise keep every other decoration from being taken. One that outlives
// its engine (a copy in the registry at exit) has no dispatcher left to leave.
NailDecoSprite::~NailDecoSprite() {
    // The listener goes only while the dispatcher's engine lives, but the shared flag is static
    // and must be given back in either case.
    if (engine::Director::isAlive(engineGeneration)) setTouchEnable(false);
    letGoOfAll();
}

bool NailDecoSprite::init(const std::string& path) {
    if (!Sprite::init() || !initWithFile(path)) return false;
    initData(path);
    return true;
}

void NailDecoSprite::initData(const std::string& path) {
    // A highlight that fails to load does not fail init, which is why every later use of it tests
    // for null.
    fileName = path;
    highlight = engine::Sprite::create(path);
    if (!highlight) return;
    highlight->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    addChild(highlight);
    highlight->setGlobalZOrder(1.0f);
    highlight->setOpacity(kHighlightOpacity);
    highlight->setVisible(false);
}

void NailDecoSprite::setTouchEnable(bool enable) {
    // Old listeners go first, so enabling twice does not handle each touch twice.
    if (getEventDispatcher()) getEventDispatcher()->removeEventListenersForTarget(this);
    touchListener = nullptr;
    if (!enable) return;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // A touch this sprite takes goes no further, so nothing underneath reacts to it too.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return touchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { touchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { touchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) { touchcancel(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    touchListener = listener;
}

void NailDecoSprite::onEnter() {
    Sprite::onEnter();
}

// Off stage none of the held fingers will ever lift here.
void NailDecoSprite::onExit() {
    letGoOfAll();
    Sprite::onExit();
}

void NailDecoSprite::letGoOfAll() {
    // With nothing held the flag belongs to another sprite or to none; clearing it here would let
    // a second decoration be taken while the first is still held.
    if (touches.empty()) return;
    touches.clear();
    isHasDecoSelect = false;
}

engine::Rect NailDecoSprite::worldBox() const {
    engine::Rect box = getBoundingBox();
    // Only the corner is converted; the size stays in the parent's units.
    if (getParent()) box.origin = getParent()->convertToWorldSpace(box.origin);
    return box;
}

bool NailDecoSprite::holds(const engine::Touch* touch) const {
    return std::any_of(touches.begin(), touches.end(), [touch](const auto& held) { return held.get() == touch; });
}

void NailDecoSprite::drop(engine::Touch* touch) {
    touches.erase(std::remove_if(touches.begin(), touches.end(), [touch](const auto& held) { return held == touch; }),
                  touches.end());
}

bool NailDecoSprite::touchBegan(engine::Touch* touch, engine::Event* event) {
    for (engine::Node* node = getParent(); node; node = node->getParent()) {
        // A decoration under a hidden ancestor takes no touch.
        if (!node->isVisible()) return false;
    }
    auto* touchEvent = dynamic_cast<engine::EventTouch*>(event);
    logStep("touchBegan",
            "pEventTouch->getTouches().size()" + std::to_string(touchEvent ? touchEvent->getTouches().size() : 0));
    logStep("touchBegan", "touch point count " + std::to_string(touches.size()));
    bool taken = false;
    if (touches.empty()) {
        // The first finger must land on the picture, and no other decoration may be held.
        if (worldBox().containsPoint(touch->getLocation()) && !isHasDecoSelect) {
            isHasDecoSelect = true;
            taken = true;
            touches.emplace_back(touch);
            // The z order stays the same, but the reordering brings the sprite in front of
            // siblings with an equal one.
            if (getParent()) getParent()->reorderChild(this, getLocalZOrder());
            if (highlight) highlight->setVisible(true);
            if (event) event->stopPropagation();
        }
    } else if (touches.size() == 1) {
        taken = true;
        // The second finger may land anywhere, which lets a small gem be pinched. A third is
        // refused, since taken stays false with two held.
        if (!holds(touch)) touches.emplace_back(touch);
    }
    if (taken && touches.size() == 1) {
        achorMagic(touch->getLocation());
    } else if (taken && touches.size() == 2) {
        engine::Vec2 first = touches[0]->getLocation(), second = touches[1]->getLocation();
        // Later moves are measured from these starting values and not from the move before, so
        // rounding does not add up over a long pinch.
        startDistance = first.distance(second);
        startScale = getScale();
        startRotation = getRotation();
        startAngle = (second - first).angle();
    }
    logStep("touchBegan", "return valeue " + std::to_string(taken ? 1 : 0));
    return taken;
}

void NailDecoSprite::touchMoved(engine::Touch* touch, engine::Event*) {
    if (touches.size() == 1) {
        // This also serves the finger left over after a pinch, which simply drags on.
        setPosition(getPosition() + touch->getDelta());
        return;
    }
    if (touches.size() != 2) return;
    engine::Vec2 first = touches[0]->getLocation(), second = touches[1]->getLocation();
    // Two fingers that landed on one point give no distance to scale against: the scale then stays.
    if (startDistance > 0) {
        float scale = startScale * first.distance(second) / startDistance;
        // With a start scale of 0.5 and fingers going from 100 to 200 apart the scale is 1.0; at
        // 300 it would be 1.5 and the default limit holds it at 1.2.
        scale = std::min(std::max(scale, minScale), maxScale);
        setScale(scale);
    }
    float angle = (second - first).angle();
    logStep("touchMoved", std::to_string(startRotation) + "," + std::to_string(angle * kDegreesPerRadian) + "," +
                              std::to_string(startAngle));
    // Vector angles grow anticlockwise and rotation clockwise, hence the minus. Starting at
    // rotation 10 with the fingers level, a quarter turn anticlockwise gives 10 - 90 + 0 = -80.
    setRotation(startRotation - angle * kDegreesPerRadian + startAngle * kDegreesPerRadian);
}

void NailDecoSprite::touchEnded(engine::Touch* touch, engine::Event*) {
    if (!holds(touch)) return;
    drop(touch);
    // While another finger still holds on, the sprite stays selected and cannot be deleted.
    if (!touches.empty()) return;
    isHasDecoSelect = false;
    if (highlight) highlight->setVisible(false);
    if (!worldBox().intersectsRect(activeRect) && deleteCallback) {
        // The callback may destroy this sprite and the function stored in it, so a copy is called,
        // and nothing of the sprite is touched afterwards.
        auto callback = deleteCallback;
        callback(this);
    }
}

// A cancel neither hides the highlight nor deletes.
void NailDecoSprite::touchcancel(engine::Touch* touch, engine::Event*) {
    if (!holds(touch)) return;
    drop(touch);
    if (touches.empty()) isHasDecoSelect = false;
}

void NailDecoSprite::achorMagic(const engine::Vec2& worldPoint) {
    engine::Vec2 local = convertToNodeSpace(worldPoint);
    logStep("achorMagic", std::to_string(local.x) + "," + std::to_string(local.y));
    const engine::Size& size = getContentSize();
    // The anchor is a fraction of the unscaled picture: a finger at (20, 30) on an 80 by 40
    // picture gives (0.25, 0.75). An empty picture keeps its anchor, as there is nothing to divide
    // by.
    if (size.width > 0 && size.height > 0) setAnchorPoint({local.x / size.width, local.y / size.height});
    // Changing the anchor alone would make the picture jump; putting the new anchor under the
    // finger cancels that.
    setPosition(getParent() ? getParent()->convertToNodeSpace(worldPoint) : worldPoint);
}

engine::Rect NailDecoSprite::getViewRect() const {
    engine::Vec2 origin = convertToWorldSpace({0, 0});
    // The sprite's scale is multiplied by that of each ancestor to get its size on screen;
    // rotation does not enter into the size.
    float sx = getScaleX(), sy = getScaleY();
    for (const engine::Node* node = getParent(); node; node = node->getParent()) {
        sx *= node->getScaleX();
        sy *= node->getScaleY();
    }
    engine::Rect box = getBoundingBox();
    logStep("getViewRect", std::to_string(box.origin.x) + "," + std::to_string(box.origin.y) + "," +
                               std::to_string(box.size.width) + "," + std::to_string(box.size.height));
    const engine::Size& size = getContentSize();
    if (sx < 0) {
        // A mirrored sprite has its origin at the right edge. With width 100, scale -0.5 and
        // origin 300, the left edge is 300 - 50 = 250 and the width 50.
        origin.x += size.width * sx;
        sx = -sx;
    }
    if (sy < 0) {
        origin.y += size.height * sy;
        sy = -sy;
    }
    return {origin.x, origin.y, size.width * sx, size.height * sy};
}

}  // namespace scenes
