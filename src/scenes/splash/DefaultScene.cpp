#include "scenes/splash/DefaultScene.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionPageTurn.h"
#include "engine/ui/Timeline.h"
#include "framework/helpers/CMVisibleRect.h"
#include "navigation/RouteTable.h"
#include "platform/system/QUVInternalLibManager.h"

namespace scenes {

using framework::BorderType;
using framework::CMVisibleRect;

DefaultScene::DefaultScene() = default;

engine::Scene* DefaultScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (DefaultScene* layer = create()) scene->addChild(layer);
    return scene;
}

DefaultScene::~DefaultScene() {
    auto* manager = platform::QUVInternalLibManager::getInstance();
    if (manager->getNetworkDelegate() == this) manager->setNetworkDelegate(nullptr);
    removeAllChildren();
    // The splash's pictures are never needed again; a splash that outlives its engine has no cache to empty.
    if (engine::Director::isAlive(engineGeneration_)) engine::Director::getInstance()->purgeCachedData();
}

bool DefaultScene::init() {
    engineGeneration_ = engine::Director::currentGeneration();
    if (!initWithCSBFile(kLayout)) return false;
    platform::QUVInternalLibManager::getInstance()->setNetworkDelegate(this);
    addLogo();
    return true;
}

void DefaultScene::addLogo() {
    engine::Sprite* logo = engine::Sprite::create(kLogo);
    if (!logo) return;
    CMVisibleRect::setPosition(logo, 320, 480, BorderType::Design, BorderType::Design);
    addToUILayer(logo, kLogoZ, 0);
}

// The splash takes no part in the back key, so it skips the registration of the base layer.
void DefaultScene::onEnter() {
    engine::Layer::onEnter();
}

void DefaultScene::onExit() {
    platform::QUVInternalLibManager::getInstance()->setNetworkDelegate(nullptr);
    engine::Layer::onExit();
}

// Every report starts a wait of its own; the first to end turns the page, so a second report cannot replace the
// page turn with another home screen while it runs.
void DefaultScene::networkIsReady() {
    runAction(engine::Sequence::create(engine::DelayTime::create(kSecondsAfterNetwork),
                                       engine::CallFunc::create([this] { turnToHome(); })));
}

void DefaultScene::turnToHome() {
    if (turned_) return;
    engine::Scene* home = navigation::RouteTable::build(navigation::Route::Home);
    if (!home) {
        ENGINE_WARN("No scene for %s yet", navigation::RouteTable::nameOf(navigation::Route::Home));
        return;
    }
    turned_ = true;
    engine::Director::getInstance()->replaceScene(engine::TransitionPageTurn::create(kPageTurnSeconds, home, false));
}

}  // namespace scenes
