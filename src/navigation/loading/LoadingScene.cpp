/*
 * Holds the loading layer and counts textures requested through loadRes, telling the controller
 * when loading starts and when the requests are met.
 */
#include "navigation/loading/LoadingScene.h"

#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "navigation/loading/SceneController.h"

namespace navigation {

using engine::Director;

bool LoadingScene::init() {
    if (!Scene::init()) return false;
    // A new scene has nothing to load, so it reports completion until loadRes says otherwise.
    SceneController::getInstance()->loadingComplete();
    return true;
}

void LoadingScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    // Waits for the end of the transition, since the outgoing scene is still drawn until then and
    // needs its textures.
    Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void LoadingScene::addLoadingLayer(engine::Node* node) {
    if (node && !node->getParent()) addChild(node);
}

void LoadingScene::loadRes(const std::string& path) {
    if (!loadingStarted_) {
        loadingStarted_ = true;
        SceneController::getInstance()->resLoading();
    }
    ++requestedCount_;
    // This reference keeps the scene alive until the queued load has run.
    engine::Ptr<LoadingScene> keep(this);
    Director::getInstance()->getScheduler()->performInNextUpdate(
        [keep, path] { keep->loadCallback(Director::getInstance()->getTextureCache()->addImage(path)); });
}

void LoadingScene::loadCallback(engine::Texture2D*) {
    // The texture is not examined, so a failed load counts too. With three paths requested
    // together, the third callback reports completion.
    if (++loadedCount_ == requestedCount_) SceneController::getInstance()->loadingComplete();
}

}  // namespace navigation
