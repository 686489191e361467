#include "engine/scene/SceneSnapshot.h"

#include <cmath>

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

SceneSnapshot::SceneSnapshot() = default;
SceneSnapshot::~SceneSnapshot() = default;

Texture2D* SceneSnapshot::take(Scene* scene) {
    if (!scene || !ensureCanvas()) return nullptr;
    const Color4F& clear = Director::getInstance()->getClearColor();
    canvas_->beginWithClear(clear.r, clear.g, clear.b, clear.a, 0, 0);
    canvas_->drawNode(scene);
    canvas_->end();
    return canvas_->getTexture();
}

bool SceneSnapshot::ensureCanvas() {
    if (canvas_) return true;
    // One failure is enough to know: no render target would work for the rest of the transition.
    if (failed_) return false;
    Director* director = Director::getInstance();
    if (!director->getRenderer()->isReady()) return false;
    Size size = director->getWinSize();
    int width = static_cast<int>(std::lround(size.width));
    int height = static_cast<int>(std::lround(size.height));
    // With a stencil, so that clipping nodes of the scene clip inside the snapshot as they do on screen.
    canvas_ = RenderTexture::create(width, height, Texture2D::PixelFormat::RGBA8888, RenderTexture::kDepth24Stencil8);
    failed_ = canvas_ == nullptr;
    return !failed_;
}

void SceneSnapshot::clear() {
    canvas_ = nullptr;
    failed_ = false;
}

}  // namespace engine
