#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/LayerColor.h"

namespace engine {
class Event;
class EventListener;
class Touch;
}  // namespace engine

namespace framework {

// A full-screen layer of one colour that takes every touch while it is visible. Fully transparent, it is the
// screen lock.
class PopLayer : public engine::LayerColor {
public:
    static PopLayer* create(const engine::Color4B& colour);
    using LayerColor::init;
    virtual bool init(const engine::Color4B& colour);

    void showWithScale(float duration);
    void HideWithScale(float duration);
    void showWithMove(float duration);
    void HideWithMove(float duration);
    bool touchBegan(engine::Touch* touch, engine::Event* event);

    // Nothing sets it in the game; it hears every touch that begins on the layer.
    std::function<void(PopLayer*)> touchCall;

protected:
    PopLayer() = default;
    ~PopLayer() override;

private:
    engine::Ptr<engine::EventListener> listener_;
    engine::Size size_;
    bool moveReady_ = true;
};

}  // namespace framework
