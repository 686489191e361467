/*
 * Turns a percentage into a mesh that covers part of a sprite. draw() rebuilds the vertices and
 * indices on each call with the bar or the radial builder, recolours them, and queues them with
 * the sprite's texture and blend. Both builders work in fractions of the sprite and go through
 * vertexAt(), which interpolates the sprite's quad, so positions and texture coordinates stay in
 * step. A builder that has nothing to show leaves the index list empty.
 */
#include "engine/graphics/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530718f;

Vec2 clamp01(Vec2 v) {
    return {std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)};
}

Color4B lerpColor(Color4B a, Color4B b, float t) {
    auto mix = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

Vertex2D lerpVertex(const Vertex2D& a, const Vertex2D& b, float t) {
    return {Vec2::lerp(a.position, b.position, t), lerpColor(a.color, b.color, t),
            Vec2::lerp(a.texCoord, b.texCoord, t)};
}

// Where the ray from `m` along `direction` leaves the unit square.
Vec2 exitPoint(Vec2 m, Vec2 direction) {
    // The nearest side the ray heads for gives the smallest t. From (0.5, 0.5) along (0.5, 1) the
    // right side is at t = 1 and the top at 0.5, so the ray leaves at (0.75, 1). Components near
    // zero are skipped, as dividing by them would be meaningless.
    float t = 1e9f;
    if (direction.x > 1e-6f) t = std::min(t, (1 - m.x) / direction.x);
    if (direction.x < -1e-6f) t = std::min(t, -m.x / direction.x);
    if (direction.y > 1e-6f) t = std::min(t, (1 - m.y) / direction.y);
    if (direction.y < -1e-6f) t = std::min(t, -m.y / direction.y);
    return clamp01(m + direction * t);
}

// Clockwise angle from twelve o'clock, in [0, 2 pi).
float clockAngle(Vec2 from, Vec2 to) {
    // x goes first, against the usual order, so that zero points up and angles grow clockwise:
    // straight right gives pi/2, straight left -pi/2, which becomes 3 pi/2.
    float angle = std::atan2(to.x - from.x, to.y - from.y);
    return angle < 0 ? angle + kTwoPi : angle;
}
}  // namespace

ProgressTimer::ProgressTimer() = default;
ProgressTimer::~ProgressTimer() = default;

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    if (timer->init() && timer->initWithSprite(sprite)) {
        timer->autorelease();
        return timer;
    }
    // Not yet in the autorelease pool, so the reference from `new` is dropped by hand.
    timer->release();
    return nullptr;
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size{});
}

void ProgressTimer::setPercentage(float percentage) {
    // The builders rely on this range: it keeps their alpha within 0 to 1.
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = clamp01(midpoint);
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    barChangeRate_ = clamp01(rate);
}

Vertex2D ProgressTimer::vertexAt(Vec2 f) const {
    // Interpolates along the bottom and top edges by x, then between them by y, with y = 0 at the
    // bottom. Needs a sprite; draw() checks for one before building.
    const Quad2D& q = sprite_->getQuad();
    Vertex2D bottom = lerpVertex(q.bottomLeft, q.bottomRight, f.x);
    Vertex2D top = lerpVertex(q.topLeft, q.topRight, f.x);
    return lerpVertex(bottom, top, f.y);
}

void ProgressTimer::buildBar() {
    float alpha = percentage_ / 100.0f;
    // Along an axis that changes, the shown part is `alpha` of the sprite; the midpoint keeps its place.
    Vec2 shown{1 - barChangeRate_.x + barChangeRate_.x * alpha, 1 - barChangeRate_.y + barChangeRate_.y * alpha};
    // The hidden part is split by the midpoint. At 40% with rate 1, midpoint 0.5 shows 0.3 to 0.7,
    // and midpoint 0 shows 0 to 0.4. A rate of 0 shows the whole axis.
    Vec2 low{midpoint_.x * (1 - shown.x), midpoint_.y * (1 - shown.y)};
    Vec2 high = low + Vec2{shown.x, shown.y};
    if (shown.x <= 0 || shown.y <= 0) return;
    vertices_ = {vertexAt({low.x, high.y}), vertexAt(low), vertexAt(high), vertexAt({high.x, low.y})};
    indices_ = {0, 1, 2, 3, 2, 1};
}

void ProgressTimer::buildRadial() {
    float alpha = percentage_ / 100.0f;
    if (alpha <= 0) return;
    // Worked out clockwise; a reversed sweep is the mirror image.
    Vec2 m = reverse_ ? Vec2{1 - midpoint_.x, midpoint_.y} : midpoint_;
    // Applied just as a vertex is made, so the angles and the corner order below hold for both
    // directions. The mirrored fan winds the other way, which still draws because Renderer turns
    // face culling off.
    auto mirror = [this](Vec2 p) { return reverse_ ? Vec2{1 - p.x, p.y} : p; };
    float end = alpha * kTwoPi;
    // Vertex 0 is the hub of a triangle fan, and vertex 1 the edge point at twelve o'clock.
    vertices_.push_back(vertexAt(mirror(m)));
    vertices_.push_back(vertexAt(mirror(exitPoint(m, {0, 1}))));
    static constexpr Vec2 kCornersClockwise[] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    for (Vec2 corner : kCornersClockwise) {
        // A corner that coincides with the midpoint has no angle.
        if (corner == m) continue;
        float angle = clockAngle(m, corner);
        // Angle 0 is the start point already added. At 25% from the centre the sweep ends at pi/2,
        // so (1, 1) at pi/4 is the one corner taken before the end point (1, 0.5).
        if (angle > 0 && angle < end) vertices_.push_back(vertexAt(mirror(corner)));
    }
    if (alpha < 1) {
        vertices_.push_back(vertexAt(mirror(exitPoint(m, {std::sin(end), std::cos(end)}))));
    } else {
        // A full sweep closes on the start vertex itself, which leaves no gap from rounding.
        vertices_.push_back(vertices_[1]);
    }
    for (uint16_t i = 1; i + 1u < vertices_.size(); ++i) {
        indices_.insert(indices_.end(), {0, i, static_cast<uint16_t>(i + 1)});
    }
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) {
    if (!sprite_ || !sprite_->getTexture()) return;
    vertices_.clear();
    indices_.clear();
    if (type_ == Type::BAR) {
        buildBar();
    } else {
        buildRadial();
    }
    if (indices_.empty()) return;
    // The sprite lends its picture; this node's colour and opacity apply.
    const Color3B& color = getDisplayedColor();
    uint8_t opacity = getDisplayedOpacity();
    bool premultiplied = sprite_->isOpacityModifyRGB();
    Color4B c{color, opacity};
    if (premultiplied) {
        // Premultiplied texels need a tint scaled the same way: 200 at opacity 128 becomes 100.
        c = {static_cast<uint8_t>(c.r * opacity / 255), static_cast<uint8_t>(c.g * opacity / 255),
             static_cast<uint8_t>(c.b * opacity / 255), opacity};
    }
    for (auto& v : vertices_) v.color = c;
    // Points into the member vectors; RenderQueue copies the data, so the next draw() may rebuild
    // them.
    Triangles2D triangles{vertices_.data(), static_cast<uint32_t>(vertices_.size()), indices_.data(),
                          static_cast<uint32_t>(indices_.size())};
    GLProgramState* state = getGLProgramState() ? getGLProgramState() : sprite_->getGLProgramState();
    renderer.addTriangles(sprite_->getTexture()->getName(), state, sprite_->getBlendFunc(), triangles, transform,
                          getGlobalZOrder());
}

}  // namespace engine
