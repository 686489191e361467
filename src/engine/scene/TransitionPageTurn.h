#pragma once

#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/TransitionScene.h"

namespace engine {

class PageMesh;
class SceneSnapshot;
class Texture2D;

// Turns the outgoing scene over like a sheet of paper: it curls away from the lower-right corner round a
// moving roll, shows its pale back, and throws a soft shadow on the incoming scene beneath until it is gone.
// Backwards, the incoming scene is the sheet and curls in over the outgoing one.
class TransitionPageTurn : public TransitionScene {
public:
    static TransitionPageTurn* create(float duration, Scene* incoming, bool backwards);
    bool initWithDuration(float duration, Scene* incoming, bool backwards);

    bool isBackwards() const { return backwards_; }
    void onExit() override;

protected:
    TransitionPageTurn();
    ~TransitionPageTurn() override;
    void drawScenes(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

private:
    // The roll at one moment: its line on the sheet is where dot(point, normal) == offset; the sheet beyond it,
    // on the side `normal` points to, is lifted and wound round a cylinder of `radius`.
    struct Curl {
        Vec2 normal;
        float offset = 0;
        float radius = 0;
    };
    // Where a point of the flat sheet goes, and how far round the roll it is (0 flat, pi lying face down).
    struct Bent {
        Vec2 position;
        float height = 0;
        float turn = 0;
    };

    // `amount` is 0 with the sheet flat and 1 with it gone.
    Curl curlAt(float amount) const;
    Bent bend(const Curl& curl, Vec2 point) const;
    Vec2 project(Vec2 position, float height) const;
    void bendMesh(const Curl& curl);
    void sortFaces();
    void queueShadow(Renderer& renderer, const AffineTransform& transform, const Curl& curl);
    void queueSheet(Renderer& renderer, const AffineTransform& transform, const Curl& curl, Texture2D* page);
    void queueBackShadow(Renderer& renderer, const AffineTransform& transform, const Curl& curl);

    bool backwards_ = false;
    Size size_;
    std::unique_ptr<SceneSnapshot> snapshot_;
    std::unique_ptr<PageMesh> mesh_;
    // Per vertex of the mesh.
    std::vector<float> turns_;
    std::vector<float> heights_;
    std::vector<uint16_t> front_, back_;
};

}  // namespace engine
