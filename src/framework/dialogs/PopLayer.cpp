#include "framework/dialogs/PopLayer.h"

namespace framework {

PopLayer* PopLayer::create(const engine::Color4B& colour) {
    auto* layer = new PopLayer();
    if (layer->init(colour)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

PopLayer::~PopLayer() = default;

bool PopLayer::init(const engine::Color4B& colour) {
    return initOverlay(colour);
}

void PopLayer::tellTouch() {
    if (!touchCall) return;
    auto call = touchCall;
    call(this);
}

void PopLayer::HideWithScale(float duration) {
    shrinkAway(duration, {});
}

}  // namespace framework
