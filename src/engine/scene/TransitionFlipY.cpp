#include "engine/scene/TransitionFlipY.h"

#include <cmath>
#include <numbers>

#include "engine/graphics/BlendFunc.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/PageMesh.h"
#include "engine/scene/SceneSnapshot.h"

namespace engine {

namespace {
// Only the rows bend under perspective; a few columns keep the texture straight across each row.
constexpr int kColumns = 4;
constexpr int kRows = 48;
// How far the eye is from the screen, in screen heights: far enough for a hint of depth, no more.
constexpr float kEyeDistance = 3.0f;
}  // namespace

TransitionFlipY::TransitionFlipY() : snapshot_(std::make_unique<SceneSnapshot>()) {}
TransitionFlipY::~TransitionFlipY() = default;

TransitionFlipY* TransitionFlipY::create(float duration, Scene* incoming) {
    auto* transition = new TransitionFlipY();
    if (transition->initWithDuration(duration, incoming)) {
        transition->autorelease();
        return transition;
    }
    transition->release();
    return nullptr;
}

void TransitionFlipY::onExit() {
    TransitionScene::onExit();
    snapshot_->clear();
}

void TransitionFlipY::drawScenes(Renderer& renderer, const AffineTransform& transform, uint32_t flags) {
    float progress = getProgress();
    bool firstHalf = progress < 0.5f;
    Scene* shown = firstHalf ? getOutScene() : getInScene();
    Texture2D* page = Director::getInstance()->isRasterizingToScreen() ? snapshot_->take(shown) : nullptr;
    if (!page) {
        // Unseen, or nowhere to draw off screen: the scene of this half, flat, will do.
        if (shown) shown->visit(renderer, transform, flags);
        return;
    }
    if (!mesh_) mesh_ = std::make_unique<PageMesh>(kColumns, kRows, Director::getInstance()->getWinSize());
    // One continuous half turn: the outgoing sheet goes from flat to edge-on, the incoming one from edge-on back.
    float turn = static_cast<float>(std::numbers::pi) * (progress - (firstHalf ? 0.0f : 1.0f));
    tilt(turn);
    renderer.addTriangles(page->getName(), nullptr, BlendFunc::ALPHA_PREMULTIPLIED, mesh_->triangles(), transform, 0);
}

void TransitionFlipY::tilt(float angle) {
    const Size& size = mesh_->getSize();
    Vec2 centre{size.width / 2, size.height / 2};
    float eye = kEyeDistance * size.height;
    float cosine = std::cos(angle), sine = std::sin(angle);
    for (std::size_t i = 0; i < mesh_->getVertexCount(); ++i) {
        Vec2 offset = mesh_->getRestPosition(i) - centre;
        float depth = offset.y * sine;  // towards the eye
        float scale = eye / (eye - depth);
        mesh_->vertexAt(i).position = centre + Vec2{offset.x * scale, offset.y * cosine * scale};
    }
}

}  // namespace engine
