#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/LayerColor.h"

namespace engine {
class EventListener;
class Touch;
}  // namespace engine

namespace scribble {

// Wraps one node (a canvas, say) in a transparent layer of its size: one finger pans it, two pinch-zoom it
// between 1x and 4x, and the node never uncovers the layer. The node's user data marks a touch that has begun
// and not yet moved.
class ZoomLayer : public engine::LayerColor {
public:
    static constexpr float kMinScale = 1, kMaxScale = 4;

    static ZoomLayer* create(engine::Node* target);
    virtual bool init(engine::Node* target);

    engine::Node* getTarget() const { return target_.get(); }
    engine::Vec2 getOffset() const { return offset_; }

protected:
    ZoomLayer();
    ~ZoomLayer() override;

private:
    using LayerColor::init;
    void touchesBegan();
    void touchesMoved(const std::vector<engine::Touch*>& touches);
    void pan(const engine::Touch& touch);
    void pinch(const engine::Touch& first, const engine::Touch& second);

    engine::Ptr<engine::Node> target_;
    engine::Vec2 offset_;
    engine::Ptr<engine::EventListener> listener_;
    unsigned engineGeneration_ = 0;
};

}  // namespace scribble
