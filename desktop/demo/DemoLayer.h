#pragma once

#include "engine/scene/Layer.h"

namespace desktop {

// Shows that touches and keys arrive: logs them and moves a patch of colour to the finger.
class DemoLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(DemoLayer)
    bool init() override;

private:
    void listenToFingers();
    void listenToPinches();
    void listenToKeys();

    engine::Node* follower_ = nullptr;
    float pinchStart_ = 0, pinchNow_ = 0;
};

}  // namespace desktop
