#pragma once

#include <memory>

#include "engine/scene/TransitionScene.h"

namespace engine {

class PageMesh;
class SceneSnapshot;

// Turns the screen over about its horizontal centre line: the outgoing scene tilts away until it is edge-on
// at half time, then the incoming scene turns from edge-on to flat. The near edge looms a little larger.
class TransitionFlipY : public TransitionScene {
public:
    static TransitionFlipY* create(float duration, Scene* incoming);

    void onExit() override;

protected:
    TransitionFlipY();
    ~TransitionFlipY() override;
    void drawScenes(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

private:
    // Tilts the sheet by `angle` radians about its horizontal centre line.
    void tilt(float angle);

    std::unique_ptr<SceneSnapshot> snapshot_;
    std::unique_ptr<PageMesh> mesh_;
};

}  // namespace engine
