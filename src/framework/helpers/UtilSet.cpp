#include "framework/helpers/UtilSet.h"

#include <cstdio>

#include "engine/core/Color.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/LayerColor.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace framework {

UtilSet* UtilSet::_instance = nullptr;
int UtilSet::delayCounter_ = 0;

UtilSet* UtilSet::getInstance() {
    if (!_instance) _instance = new UtilSet();
    return _instance;
}

void UtilSet::lockScreen() {
    auto* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (!scene) return;
    auto* layer = engine::LayerColor::create(engine::Color4B(255, 0, 0, 0));
    layer->setContentSize(director->getVisibleSize());
    layer->setAnchorPoint({0, 0});
    layer->setPosition(0, 0);
    scene->addChild(layer, kLockZOrder, kLockTag);

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
}

void UtilSet::unlockScreen() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (engine::Node* lock = scene->getChildByTag(kLockTag)) lock->removeFromParentAndCleanup(true);
}

std::string UtilSet::nextDelayKey() {
    char key[32];
    std::snprintf(key, sizeof key, "di_key%ld", static_cast<long>(delayCounter_++));
    return key;
}

void UtilSet::delayInvoked(float delay, std::function<void(float)> function) {
    std::string key = nextDelayKey();
    if (!function) return;
    auto* director = engine::Director::getInstance();
    director->getScheduler()->schedule(std::move(function), this, 0, 0, delay, director->isPaused(), key);
}

void UtilSet::delayInvoked(float delay, engine::Ref* owner, std::function<void(float)> function) {
    delayInvoked(delay, [owner = engine::WeakPtr<engine::Ref>(owner), function = std::move(function)](float dt) {
        engine::Ptr<engine::Ref> alive = owner.lock();
        if (alive && function) function(dt);
    });
}

}  // namespace framework
