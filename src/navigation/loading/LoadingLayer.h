#pragma once

#include "navigation/loading/LoadingLayerBase.h"

namespace engine {
class ProgressTimer;
}

namespace navigation {

// The game's loading screen: the looping "play" animation of its layout, with the banner shown meanwhile.
class LoadingLayer : public LoadingLayerBase {
public:
    static constexpr const char* kLayout = "ui/loading.csb";
    static constexpr const char* kAnimation = "play";

    ENGINE_CREATE_FUNC(LoadingLayer)
    bool init() override;
    void onEnter() override;

    void initAnimation();
    // Moves the progress bar on, when there is one; nothing attaches one yet.
    void updateProgree(float dt);

protected:
    LoadingLayer();
    ~LoadingLayer() override;

private:
    static constexpr float kProgressStep = 3.3f;
    static constexpr float kProgressEnd = 99;

    float progress_ = 0;
    engine::Ptr<engine::ProgressTimer> progressBar_;
};

}  // namespace navigation
