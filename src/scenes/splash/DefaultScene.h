#pragma once

#include "framework/layers/StudioLayer.h"
#include "platform/system/QUVInternalLibNetworkDelegate.h"

namespace engine {
class Scene;
}

namespace scenes {

// The splash: our logo over the loading layout until the platform says the network is ready, then, a little
// later, a page turn to the title screen. No sound, no ads, and the back key means nothing here.
class DefaultScene : public framework::StudioLayer, public platform::QUVInternalLibNetworkDelegate {
public:
    static constexpr const char* kLayout = "ui/loading.csb";
    static constexpr const char* kLogo = "content/kyp.jpg";
    static constexpr int kLogoZ = 101;
    static constexpr float kSecondsAfterNetwork = 5.0f;
    static constexpr float kPageTurnSeconds = 1.0f;

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(DefaultScene)

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void networkIsReady() override;

protected:
    DefaultScene();
    ~DefaultScene() override;

private:
    void addLogo();
    void turnToHome();

    unsigned engineGeneration_ = 0;
    bool turned_ = false;
};

}  // namespace scenes
