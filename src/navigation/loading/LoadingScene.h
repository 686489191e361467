#pragma once

#include <string>

#include "engine/scene/Scene.h"

namespace engine {
class Texture2D;
}

namespace navigation {

// The scene of a loading screen. Making one tells the controller that the resources are loaded, unless
// pictures are asked for with loadRes; once its fade-in is over it frees every texture nothing uses.
class LoadingScene : public engine::Scene {
public:
    ENGINE_CREATE_FUNC(LoadingScene)
    bool init() override;
    void onEnterTransitionDidFinish() override;

    // A node that already has a parent stays where it is.
    virtual void addLoadingLayer(engine::Node* node);
    // Loads the picture off the current call; the controller waits until every one asked for has come.
    virtual void loadRes(const std::string& path);
    virtual void loadCallback(engine::Texture2D* texture);

protected:
    LoadingScene() = default;

private:
    int requestedCount_ = 0;
    int loadedCount_ = 0;
    bool loadingStarted_ = false;
};

}  // namespace navigation
