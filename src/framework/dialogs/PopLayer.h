#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "framework/dialogs/OverlayLayer.h"

namespace framework {

// A full-screen layer of one colour that takes every touch while it is visible. Fully transparent, it is the
// screen lock.
class PopLayer : public OverlayLayer {
public:
    static PopLayer* create(const engine::Color4B& colour);
    using OverlayLayer::init;
    virtual bool init(const engine::Color4B& colour);

    void HideWithScale(float duration);

    // Nothing sets it in the game; it hears every touch that begins on the layer.
    std::function<void(PopLayer*)> touchCall;

protected:
    PopLayer() = default;
    ~PopLayer() override;

    void tellTouch() override;
};

}  // namespace framework
