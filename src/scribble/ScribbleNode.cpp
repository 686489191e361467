/*
 * Couples an off-screen canvas with a brush object and turns paint calls into draws on that
 * canvas. The useBrush and useTarget calls configure the brush; the paint overloads that take
 * points then hand it the canvas, while those that take a sprite or a path draw into the canvas
 * directly. The constructor makes the brush and init makes the canvas, so the brush can be
 * configured before init but nothing can be drawn. Draws and resets made through this node raise
 * canvasRevision_, which tells a reader of the pixels when an earlier count is stale.
 */
#include "scribble/ScribbleNode.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"

namespace scribble {

namespace {
constexpr double kScaleTolerance = 0.001;

// The brush picture drawn at `scale` into a texture of its own. Render textures are bottom-up and the sprite is
// not flipped back, so such a brush stamps upside down, as our brushes always have.
engine::Texture2D* scaledBrushTexture(const std::string& path, float scale) {
    engine::Sprite* picture = engine::Sprite::create(path);
    if (!picture) return nullptr;
    engine::Size size = picture->getContentSize();
    picture->setScale(scale);
    // With a centred anchor this fills the canvas exactly: a 100 by 40 picture at scale 0.5 is
    // placed at (25, 10) on a 50 by 20 canvas.
    picture->setPosition(size.width * scale / 2, size.height * scale / 2);
    auto* canvas = engine::RenderTexture::create(
        static_cast<int>(size.width * scale), static_cast<int>(size.height * scale),
        engine::Texture2D::PixelFormat::RGBA8888, engine::RenderTexture::kDepth24Stencil8);
    if (!canvas) return nullptr;
    canvas->getTexture()->setAliasTexParameters();
    canvas->begin();
    canvas->drawNode(picture);
    canvas->end();
    return canvas->getTexture();
}
}  // namespace

// The brush exists from construction on, so the setters below use scribble_ without a null check.
ScribbleNode::ScribbleNode() : scribble_(std::make_unique<Scribble>(engine::Sprite::create())) {
    prepareBrush(*scribble_);
}

ScribbleNode::~ScribbleNode() = default;

// setBrushShader is virtual, so a pattern or shape brush installs its own program here. Derived
// constructors prepare their brush with this before passing it to replaceScribble.
void ScribbleNode::prepareBrush(Scribble& brush) {
    brush.setBrushShader();
    brush.setBrushType(Scribble::Paint);
    brush.setTargetSolid(true, 1.0f);
}

ScribbleNode* ScribbleNode::create(const engine::Size& size) {
    return adopt(new (std::nothrow) ScribbleNode(), size);
}

// A canvas that cannot be created does not fail init: canvas_ stays null, and the sprite overload
// of paint and resetCanvas then return false. The canvas drops fractions that canvasSize_ keeps,
// so a width of 100.5 gives 100 pixels.
bool ScribbleNode::init(const engine::Size& size) {
    if (!Node::init()) return false;
    canvasSize_ = size;
    canvas_ = engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (canvas_) addChild(canvas_);
    setContentSize(size);
    return true;
}

void ScribbleNode::antiAliasing() {
    scribble_->antiAliasing(canvas_);
}

void ScribbleNode::disAntiAliasing() {
    scribble_->disAntiAliasing(canvas_);
}

void ScribbleNode::setAntiAliasingBrush(bool antiAliasing) {
    scribble_->setAntiAliasingBrush(antiAliasing);
}

bool ScribbleNode::setBrushSolid(bool solid, float rate) {
    scribble_->setTargetSolid(solid, rate);
    return true;
}

void ScribbleNode::setBrushAlphaTestValue(float value) {
    scribble_->setBrushAlphaTestValue(value);
}

// The texture is obtained before scribble_ is touched, which is how a failed load leaves the old
// brush in place.
bool ScribbleNode::useBrush(const std::string& path, Scribble::BrushType type, float scale) {
    ENGINE_LOG("Warning: Dot use this function frequently");
    if (path.empty()) return false;
    engine::Texture2D* texture = nullptr;
    // A scale of 1.0005 counts as 1 and takes the shared texture from the cache; 0.5 or 1.01
    // renders a new texture on each call.
    if (std::fabs(static_cast<double>(scale) - 1) > kScaleTolerance) {
        texture = scaledBrushTexture(path, scale);
    } else {
        texture = engine::Director::getInstance()->getTextureCache()->addImage(path);
    }
    if (!texture) {
        ENGINE_ASSERT(false, "brush is null");
        return false;
    }
    scribble_->setBrush(texture);
    scribble_->setBrushType(type);
    return true;
}

bool ScribbleNode::useBrush(Scribble::BrushType type) {
    scribble_->setBrushType(type);
    return true;
}

// The path is the key, so a second call with it loads nothing. A failed load stores nothing
// either, and a later call tries again.
bool ScribbleNode::addTarget(const std::string& path, engine::Vec2 position) {
    if (targets_.count(path)) return true;
    engine::Sprite* target = engine::Sprite::create(path);
    if (!target) {
        ENGINE_WARN("target %s does not load", path.c_str());
        return false;
    }
    target->setPosition(position);
    targets_[path] = target;
    return true;
}

bool ScribbleNode::addTarget(const std::string& path) {
    return addTarget(path, {canvasSize_.width / 2, canvasSize_.height / 2});
}

bool ScribbleNode::useTarget(const std::string& path, engine::Vec2 position) {
    if (!addTarget(path, position)) return false;
    // addTarget ignores the position for a path it already holds, so the overload called here does
    // the move. The key exists by now, and the lookup inserts nothing.
    return useTarget(targets_[path].get(), position);
}

bool ScribbleNode::useTarget(const std::string& path) {
    if (!addTarget(path)) return false;
    return useTarget(targets_[path].get());
}

bool ScribbleNode::useTarget(engine::Sprite* target, engine::Vec2 position) {
    if (!target) return false;
    target->setPosition(position);
    return useTarget(target);
}

bool ScribbleNode::useTarget(engine::Sprite* target) {
    if (!target) return false;
    scribble_->setTarget(target);
    return true;
}

bool ScribbleNode::resetCanvas() {
    if (!canvas_) return false;
    // Opacity and tint belong to the sprite that shows the canvas, not to its pixels, so clear
    // alone would leave them as they were.
    canvas_->getSprite()->setOpacity(255);
    canvas_->getSprite()->setColor(engine::Color3B::WHITE);
    canvas_->clear(0, 0, 0, 0);
    ++canvasRevision_;
    return true;
}

bool ScribbleNode::paint(engine::Sprite* sprite) {
    if (!sprite || !canvas_) return false;
    // Drawing between begin and end goes to the canvas instead of the screen.
    canvas_->begin();
    canvas_->drawNode(sprite);
    canvas_->end();
    ++canvasRevision_;
    return true;
}

bool ScribbleNode::paint(const std::string& path) {
    engine::Sprite* picture = engine::Sprite::create(path);
    if (!picture) {
        ENGINE_WARN("picture %s does not load", path.c_str());
        return false;
    }
    // The corner anchor makes position (0, 0) mean the picture's bottom-left corner rather than
    // its centre.
    picture->setAnchorPoint({0, 0});
    picture->setPosition(0, 0);
    // The sprite overload raises the revision, so it is not raised here.
    return paint(picture);
}

void ScribbleNode::paint(engine::Vec2 point) {
    scribble_->paint(nullptr, canvas_, point);
    // The revision rises whatever the brush drew: this may cause a needless recount, but it does
    // not hide a change.
    ++canvasRevision_;
}

void ScribbleNode::paint(engine::Vec2 from, engine::Vec2 to) {
    scribble_->paint(nullptr, canvas_, from, to);
    ++canvasRevision_;
}

void ScribbleNode::paint(const std::vector<engine::Vec2>& points) {
    scribble_->paint(nullptr, canvas_, points);
    ++canvasRevision_;
}

}  // namespace scribble
