#include "engine/scene/TransitionPageTurn.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/graphics/BlendFunc.h"
#include "engine/graphics/GLProgram.h"
#include "engine/graphics/GLProgramState.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/PageMesh.h"
#include "engine/scene/SceneSnapshot.h"

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Fine enough that the roll looks round on a phone held upright.
constexpr int kColumns = 32;
constexpr int kRows = 48;

// The roll starts steep at the corner and lies flatter as it crosses the screen, as a hand turning a page
// pulls the corner across and up. Angles of the roll's normal below the x axis, in degrees.
constexpr float kStartAngle = 62;
constexpr float kEndAngle = 28;
// The roll grows as more paper winds onto it: radii in screen widths.
constexpr float kStartRadius = 0.06f;
constexpr float kEndRadius = 0.16f;
// How far the eye is from the screen, in screen heights: the lifted paper comes a little closer.
constexpr float kEyeDistance = 3.0f;

// The back of the paper: nearly white, with the picture showing through faintly, as on thin paper.
constexpr Color3B kPaperBack{250, 248, 243};
constexpr float kShowThrough = 0.28f;
constexpr float kBackShadeAtEdge = 0.80f;  // the back's brightness where the roll turns away from the eye
constexpr float kFrontShadeAtEdge = 0.55f;

// The shadow of the roll on the scene beneath.
constexpr int kShadowSegments = 32;
constexpr float kShadowDarkness = 0.45f;
constexpr float kShadowWidth = 1.2f;  // in radii
// And the shadow of the paper lying face down, on the sheet under it.
constexpr int kBackShadowPasses = 4;
constexpr float kBackShadowDarkness = 0.35f;
constexpr float kBackShadowReach = 0.35f;  // in radii

uint8_t channel(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

Color4B grey(float level, float alpha = 1) {
    uint8_t c = channel(level * alpha);
    return {c, c, c, channel(alpha)};
}

Color4B paper(float shade, float alpha) {
    return {channel(kPaperBack.r / 255.0f * shade * alpha), channel(kPaperBack.g / 255.0f * shade * alpha),
            channel(kPaperBack.b / 255.0f * shade * alpha), channel(alpha)};
}

GLProgramState* colourOnly() {
    return GLProgramState::getOrCreateWithGLProgramName(GLProgram::kShaderPositionColor);
}
}  // namespace

TransitionPageTurn::TransitionPageTurn() : snapshot_(std::make_unique<SceneSnapshot>()) {}
TransitionPageTurn::~TransitionPageTurn() = default;

TransitionPageTurn* TransitionPageTurn::create(float duration, Scene* incoming, bool backwards) {
    auto* transition = new TransitionPageTurn();
    if (transition->initWithDuration(duration, incoming, backwards)) {
        transition->autorelease();
        return transition;
    }
    transition->release();
    return nullptr;
}

bool TransitionPageTurn::initWithDuration(float duration, Scene* incoming, bool backwards) {
    if (!TransitionScene::initWithDuration(duration, incoming)) return false;
    backwards_ = backwards;
    size_ = Director::getInstance()->getWinSize();
    inSceneOnTop_ = backwards;
    return true;
}

void TransitionPageTurn::onExit() {
    TransitionScene::onExit();
    snapshot_->clear();
}

void TransitionPageTurn::drawScenes(Renderer& renderer, const AffineTransform& transform, uint32_t flags) {
    Scene* sheet = backwards_ ? getInScene() : getOutScene();
    Scene* beneath = backwards_ ? getOutScene() : getInScene();
    Texture2D* page = Director::getInstance()->isRasterizingToScreen() ? snapshot_->take(sheet) : nullptr;
    if (!page) {
        // Unseen, or nowhere to draw off screen: the plain sheet over the scene beneath will do.
        TransitionScene::drawScenes(renderer, transform, flags);
        return;
    }

    if (beneath) beneath->visit(renderer, transform, flags);
    float progress = getProgress();
    Curl curl = curlAt(backwards_ ? 1 - progress : progress);
    queueShadow(renderer, transform, curl);
    bendMesh(curl);
    sortFaces();
    queueSheet(renderer, transform, curl, page);
}

TransitionPageTurn::Curl TransitionPageTurn::curlAt(float amount) const {
    float angle = (kStartAngle + (kEndAngle - kStartAngle) * amount) * kPi / 180;
    Curl curl;
    curl.normal = {std::cos(angle), -std::sin(angle)};
    curl.radius = size_.width * (kStartRadius + (kEndRadius - kStartRadius) * amount);
    // From just touching the lower-right corner to the whole roll past the upper-left one.
    float start = curl.normal.dot({size_.width, 0});
    float end = curl.normal.dot({0, size_.height}) - curl.radius;
    curl.offset = start + (end - start) * amount;
    return curl;
}

// The sheet beyond the roll's line winds round the roll, then lies face down on top of itself, going back.
TransitionPageTurn::Bent TransitionPageTurn::bend(const Curl& curl, Vec2 point) const {
    float past = curl.normal.dot(point) - curl.offset;
    if (past <= 0) return {point, 0, 0};
    Vec2 onLine = point - curl.normal * past;
    float r = curl.radius;
    if (past >= kPi * r) return {onLine - curl.normal * (past - kPi * r), 2 * r, kPi};
    float turn = past / r;
    return {onLine + curl.normal * (r * std::sin(turn)), r * (1 - std::cos(turn)), turn};
}

Vec2 TransitionPageTurn::project(Vec2 position, float height) const {
    Vec2 centre{size_.width / 2, size_.height / 2};
    float eye = kEyeDistance * size_.height;
    return centre + (position - centre) * (eye / (eye - height));
}

void TransitionPageTurn::bendMesh(const Curl& curl) {
    if (!mesh_) {
        mesh_ = std::make_unique<PageMesh>(kColumns, kRows, size_);
        turns_.resize(mesh_->getVertexCount());
        heights_.resize(mesh_->getVertexCount());
    }
    for (std::size_t i = 0; i < mesh_->getVertexCount(); ++i) {
        Bent bent = bend(curl, mesh_->getRestPosition(i));
        mesh_->vertexAt(i).position = project(bent.position, bent.height);
        turns_[i] = bent.turn;
        heights_[i] = bent.height;
    }
}

// A triangle whose winding the bending reversed shows the back of the paper. The back lies above the front
// wherever they overlap, so drawing all fronts first and then all backs needs no depth buffer.
void TransitionPageTurn::sortFaces() {
    front_.clear();
    back_.clear();
    const std::vector<uint16_t>& indices = mesh_->getIndices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec2 a = mesh_->vertexAt(indices[i]).position;
        Vec2 b = mesh_->vertexAt(indices[i + 1]).position;
        Vec2 c = mesh_->vertexAt(indices[i + 2]).position;
        std::vector<uint16_t>& side = (b - a).cross(c - a) >= 0 ? front_ : back_;
        side.insert(side.end(), indices.begin() + static_cast<std::ptrdiff_t>(i),
                    indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
    }
}

void TransitionPageTurn::queueSheet(Renderer& renderer, const AffineTransform& transform, const Curl& curl,
                                    Texture2D* page) {
    const BlendFunc& blend = BlendFunc::ALPHA_PREMULTIPLIED;
    // The front darkens as the roll turns it away from the light.
    for (std::size_t i = 0; i < mesh_->getVertexCount(); ++i) {
        float facing = std::max(0.0f, std::cos(turns_[i]));
        mesh_->vertexAt(i).color = grey(kFrontShadeAtEdge + (1 - kFrontShadeAtEdge) * facing);
    }
    if (!front_.empty()) renderer.addTriangles(page->getName(), nullptr, blend, mesh_->triangles(front_), transform, 0);
    if (back_.empty()) return;
    queueBackShadow(renderer, transform, curl);
    // The back: paper first, then the picture faintly through it; brightest where it lies flat.
    std::vector<float> shades(mesh_->getVertexCount());
    for (std::size_t i = 0; i < mesh_->getVertexCount(); ++i) {
        float facing = std::max(0.0f, -std::cos(turns_[i]));
        shades[i] = kBackShadeAtEdge + (1 - kBackShadeAtEdge) * facing;
        mesh_->vertexAt(i).color = paper(shades[i], 1);
    }
    renderer.addTriangles(0, colourOnly(), blend, mesh_->triangles(back_), transform, 0);
    for (std::size_t i = 0; i < mesh_->getVertexCount(); ++i) mesh_->vertexAt(i).color = grey(shades[i], kShowThrough);
    renderer.addTriangles(page->getName(), nullptr, blend, mesh_->triangles(back_), transform, 0);
}

// The paper lying face down over the sheet throws a soft shadow past its edges: its own triangles, shifted a
// little further each time, in faint black that adds up towards the paper.
void TransitionPageTurn::queueBackShadow(Renderer& renderer, const AffineTransform& transform, const Curl& curl) {
    const std::size_t count = mesh_->getVertexCount();
    mesh_->setColor(grey(0, kBackShadowDarkness / kBackShadowPasses));
    Vec2 step = curl.normal * (-kBackShadowReach * curl.radius / kBackShadowPasses);
    for (int pass = 1; pass <= kBackShadowPasses; ++pass) {
        for (std::size_t i = 0; i < count; ++i) mesh_->vertexAt(i).position += step * (heights_[i] / (2 * curl.radius));
        renderer.addTriangles(0, colourOnly(), BlendFunc::ALPHA_PREMULTIPLIED, mesh_->triangles(back_), transform, 0);
    }
    for (std::size_t i = 0; i < count; ++i) {
        mesh_->vertexAt(i).position -= step * (kBackShadowPasses * heights_[i] / (2 * curl.radius));
    }
}

// A band beside the roll, dark at the paper's edge and fading out over the scene beneath. Along the roll it
// follows how far the lifted paper reaches, and it fades where little paper is lifted, near the corners.
void TransitionPageTurn::queueShadow(Renderer& renderer, const AffineTransform& transform, const Curl& curl) {
    Vec2 along{-curl.normal.y, curl.normal.x};
    float lowest = 0, highest = 0;
    bool first = true;
    for (Vec2 corner : {Vec2{0, 0}, Vec2{size_.width, 0}, Vec2{0, size_.height}, Vec2{size_.width, size_.height}}) {
        float t = along.dot(corner);
        lowest = first ? t : std::min(lowest, t);
        highest = first ? t : std::max(highest, t);
        first = false;
    }
    float r = curl.radius;
    // The shadow goes with the paper: it fades as the roll nears the last corner, rather than lie there alone.
    float gone = curl.normal.dot({0, size_.height}) - r;
    float darkness = kShadowDarkness * std::clamp((curl.offset - gone) / (kShadowWidth * r), 0.0f, 1.0f);
    std::array<Vertex2D, 2 * (kShadowSegments + 1)> vertices;
    for (int k = 0; k <= kShadowSegments; ++k) {
        float t = lowest + (highest - lowest) * static_cast<float>(k) / kShadowSegments;
        Vec2 base = curl.normal * curl.offset + along * t;
        // The stretch of sheet across the roll's line here: where this line enters and leaves the screen.
        float enter = -1e9f, leave = 1e9f;
        auto clip = [&](float from, float direction, float limit) {
            if (std::fabs(direction) < 1e-6f) {
                if (from < 0 || from > limit) leave = enter - 1;
                return;
            }
            float a = (0 - from) / direction, b = (limit - from) / direction;
            enter = std::max(enter, std::min(a, b));
            leave = std::min(leave, std::max(a, b));
        };
        clip(base.x, curl.normal.x, size_.width);
        clip(base.y, curl.normal.y, size_.height);
        float lifted = std::max(enter, 0.0f);
        leave = std::max(leave, lifted);
        float strength = std::min(1.0f, (leave - lifted) / (kPi * r / 2));
        // The lifted paper reaches furthest from the line a quarter round the roll, or as near to that as it goes.
        Bent edge = bend(curl, base + curl.normal * std::clamp(kPi * r / 2, lifted, leave));
        Vec2 inner = project(edge.position, edge.height);
        Vec2 outer = edge.position + curl.normal * (kShadowWidth * r);
        vertices[2 * k] = {inner, grey(0, darkness * strength), {}};
        vertices[2 * k + 1] = {outer, grey(0, 0), {}};
    }
    std::array<uint16_t, 6 * kShadowSegments> indices;
    for (int k = 0; k < kShadowSegments; ++k) {
        auto i = static_cast<uint16_t>(2 * k);
        std::array<uint16_t, 6> cell{i,
                                     static_cast<uint16_t>(i + 1),
                                     static_cast<uint16_t>(i + 2),
                                     static_cast<uint16_t>(i + 2),
                                     static_cast<uint16_t>(i + 1),
                                     static_cast<uint16_t>(i + 3)};
        std::copy(cell.begin(), cell.end(), indices.begin() + 6 * k);
    }
    Triangles2D band{vertices.data(), static_cast<uint32_t>(vertices.size()), indices.data(),
                     static_cast<uint32_t>(indices.size())};
    renderer.addTriangles(0, colourOnly(), BlendFunc::ALPHA_PREMULTIPLIED, band, transform, 0);
}

}  // namespace engine
