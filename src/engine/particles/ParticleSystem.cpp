/*
 * Simulates and draws an emitter's particles. Each update() first ages the living, then emits what
 * is due, then removes the node if it has finished; draw() turns the survivors into quads and
 * hands them to the renderer as one batch. A particle moves in the emitter's space as it was at
 * its birth, and birthSpace() and drawSpace() split the way from there to the world between them,
 * so the two must change together. The texture and the config together decide the blend, until one
 * is set by hand.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/particles/ParticleConfigReader.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
// Sums of frame times drift by a few millionths; a particle due at 0.9999999 of a slot is due.
constexpr double kDueSlack = 1e-6;
// Two triangles wound the same way, over corners in the order buildQuads() writes them: top left,
// bottom left, top right, bottom right.
constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 3, 2, 1};

float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Braced values are evaluated left to right, so the four draws come in the order r, g, b, a, and
// they are made even when a spread is 0. A seeded run relies on both.
Color4F varied(const Color4F& colour, const Color4F& spread) {
    return {clamp01(colour.r + spread.r * randomMinus1To1()), clamp01(colour.g + spread.g * randomMinus1To1()),
            clamp01(colour.b + spread.b * randomMinus1To1()), clamp01(colour.a + spread.a * randomMinus1To1())};
}

// `life` must be above zero, which spawn() ensures. Going from 1 to 0 over 2 seconds gives -0.5 a
// second.
Color4F perSecond(const Color4F& from, const Color4F& to, float life) {
    return {(to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life, (to.a - from.a) / life};
}

// Rounds to the nearest step instead of cutting off: 0.5 * 255 = 127.5 becomes 128.
uint8_t toByte(float channel) {
    return static_cast<uint8_t>(std::lround(clamp01(channel) * 255));
}
}  // namespace

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

// The game probes for particle files: a missing one costs a look-up and nothing more.
ParticleSystem* ParticleSystem::create(const std::string& file) {
    if (FileUtils::getInstance()->fullPathForFilename(file).empty()) return nullptr;
    ParticleSystem* system = create();
    return system && system->initWithFile(file) ? system : nullptr;
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
    ParticleSystem* system = create();
    return system && system->initWithConfig(config) ? system : nullptr;
}

bool ParticleSystem::init() {
    // Nothing else has to start the emitter: active_ begins true, so particles come with the first
    // update.
    scheduleUpdate();
    return true;
}

bool ParticleSystem::initWithFile(const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    std::string path = files->fullPathForFilename(file);
    if (path.empty()) return false;
    ParticleConfig config;
    if (!ParticleConfigReader::read(path, files->getStringFromFile(path), config)) return false;
    return initWithConfig(config);
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config) {
    // The picture is fetched before anything is stored, so a failure leaves the emitter's config
    // and texture as they were.
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(config.texture);
    if (!texture) {
        ENGINE_ERROR("particles: no picture %s", config.texture.c_str());
        return false;
    }
    setConfig(config);
    setTexture(texture);
    return true;
}

void ParticleSystem::setConfig(const ParticleConfig& config) {
    config_ = config;
    // A config built in code has not been through the reader's checks. The upper limit also keeps
    // vertex numbers within 16 bits: 5000 quads use 20000 vertices.
    config_.maxParticles = std::clamp(config_.maxParticles, 1, ParticleConfig::kMostParticles);
    // Makes room up front, so that spawning up to the limit does not reallocate in mid-game.
    particles_.reserve(static_cast<std::size_t>(config_.maxParticles));
    updateBlend();
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    // A fraction left over from the previous run would otherwise bring the first new particle
    // early.
    owed_ = 0;
    particles_.clear();
}

void ParticleSystem::stopSystem() {
    active_ = false;
}

void ParticleSystem::setTexture(Texture2D* texture) {
    texture_ = texture;
    updateBlend();
}

void ParticleSystem::setBlendFunc(const BlendFunc& blend) {
    blend_ = blend;
    blendSet_ = true;
}

// Decoded pictures are premultiplied; a texture made from raw straight pixels needs the straight blends.
void ParticleSystem::updateBlend() {
    if (blendSet_) return;
    // With no texture yet, premultiplied is assumed; setTexture() calls here again once the real
    // one is known.
    bool premultiplied = !texture_ || texture_->hasPremultipliedAlpha();
    unsigned source = premultiplied ? BlendFunc::kOne : BlendFunc::kSrcAlpha;
    unsigned destination = config_.blend == ParticleBlend::Additive ? BlendFunc::kOne : BlendFunc::kOneMinusSrcAlpha;
    blend_ = {source, destination};
}

void ParticleSystem::update(float dt) {
    Ptr<ParticleSystem> keepAlive(this);  // removing itself below must not end it mid-call
    // Ageing comes first so that slots freed by the dead can be refilled in the same frame, and so
    // that newborn particles are first drawn where they were born.
    age(dt);
    emit(dt);
    finishIfDone();
}

void ParticleSystem::age(float dt) {
    for (Particle& p : particles_) {
        p.timeToLive -= dt;
        // The dead are only skipped here and erased together after the loop, as erasing inside it
        // would upset the iteration.
        if (p.timeToLive <= 0) continue;
        Vec2 radial = p.position.normalized();
        // The radial direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1). Positive
        // radial acceleration therefore pushes away from the birth origin, and positive tangential
        // acceleration swirls counter-clockwise around it.
        Vec2 tangential{-radial.y, radial.x};
        Vec2 acceleration = config_.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
        // Velocity is stepped before position, so the position uses the new speed: from rest, an
        // acceleration of -100 over 0.1 s gives velocity -10 and a move of -1.
        p.velocity += acceleration * dt;
        p.position += p.velocity * dt;
        p.color = {clamp01(p.color.r + p.colorPerSecond.r * dt), clamp01(p.color.g + p.colorPerSecond.g * dt),
                   clamp01(p.color.b + p.colorPerSecond.b * dt), clamp01(p.color.a + p.colorPerSecond.a * dt)};
        p.size = std::max(0.0f, p.size + p.sizePerSecond * dt);
        p.rotation += p.rotationPerSecond * dt;
    }
    // The survivors keep their order, so older particles go on being drawn beneath younger ones.
    std::erase_if(particles_, [](const Particle& p) { return p.timeToLive <= 0; });
}

// Particles are owed at the emission rate for the part of the frame that lies within the duration; those owed
// while the system is full are dropped, so that a freed slot does not set off a burst.
void ParticleSystem::emit(float dt) {
    if (!active_) return;
    double span = dt;
    // Counts just the part of the frame before the end: with duration 1, elapsed 0.95 and dt 0.1,
    // the span is 0.05. The lower bound of 0 covers a duration shortened to less than the time
    // already elapsed. std::clamp needs its bounds in order, so dt must not be negative.
    if (config_.duration >= 0) span = std::clamp(config_.duration - elapsed_, 0.0, span);
    elapsed_ += dt;
    owed_ += span * config_.emissionRate;
    double due = std::floor(owed_ + kDueSlack);
    // The whole of `due` is taken off before the loop, including what a full system won't spawn.
    // Because of the slack the remainder can dip just below zero, which the next frame evens out:
    // 0.9999999 owed spawns one and leaves -0.0000001.
    owed_ -= due;
    for (; due > 0 && !isFull(); due -= 1) spawn();
    // Comes after the spawning, so the last frame still yields its share. A duration of 0 stops
    // here on the first call with nothing born.
    if (config_.duration >= 0 && elapsed_ + kDueSlack >= config_.duration) stopSystem();
}

// The picks are made in a fixed order; adding, dropping or moving one changes what a seeded run
// produces.
void ParticleSystem::spawn() {
    Particle p;
    // The rates below divide by `life`, so a config whose picks reach zero or less is held to a
    // millisecond.
    float life = std::max(config_.life.pick(), 1e-3f);
    p.timeToLive = life;
    // sourceVar is half the extent on each axis: 10 spreads births from -10 to 10.
    p.position = {config_.sourceVar.x * randomMinus1To1(), config_.sourceVar.y * randomMinus1To1()};
    float angle = degreesToRadians(config_.angle.pick());
    p.velocity = Vec2{std::cos(angle), std::sin(angle)} * config_.speed.pick();
    p.radialAccel = config_.radialAccel.pick();
    p.tangentialAccel = config_.tangentialAccel.pick();

    p.color = varied(config_.startColor, config_.startColorVar);
    // Measured from the colour actually drawn, not the configured mean, so each particle arrives
    // at its own end colour as its life runs out.
    p.colorPerSecond = perSecond(p.color, varied(config_.endColor, config_.endColorVar), life);
    p.size = std::max(0.0f, config_.startSize.pick());
    float endSize = config_.endSizeIsStart ? p.size : std::max(0.0f, config_.endSize.pick());
    // For example, growing from 10 to 30 over 2 seconds gives 10 a second.
    p.sizePerSecond = (endSize - p.size) / life;
    p.rotation = config_.startSpin.pick();
    float endSpin = config_.endSpinIsStart ? p.rotation : config_.endSpin.pick();
    p.rotationPerSecond = (endSpin - p.rotation) / life;

    p.birthSpace = birthSpace();
    particles_.push_back(p);
}

// A particle moves in the emitter's space as it was at the particle's birth; this maps that space into the
// space the particle lives in.
AffineTransform ParticleSystem::birthSpace() const {
    switch (config_.positionType) {
        case ParticlePositionType::Free:
            return getNodeToWorldTransform();
        case ParticlePositionType::Relative:
            return getNodeToParentTransform();
        case ParticlePositionType::Grouped:
            break;
    }
    return AffineTransform::identity();
}

void ParticleSystem::finishIfDone() {
    // An emitter that is active but empty, say with a rate of 0, stays. One without a parent has
    // nothing to be removed from.
    if (active_ || !particles_.empty() || !autoRemoveOnFinish_ || !getParent()) return;
    removeFromParentAndCleanup(true);
}

void ParticleSystem::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
    // Stored before the base class goes on, because draw() receives the node's own transform and
    // drawSpace() needs the parent's for Relative particles.
    parentTransform_ = parentTransform;
    Node::visit(renderer, parentTransform, parentFlags);
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) {
    // The width is a divisor in buildQuads(), so a texture of zero width must not get past this
    // line.
    if (!texture_ || particles_.empty() || texture_->getPixelsWide() == 0) return;
    buildQuads();
    // The index count comes from the particles, since indices_ can hold more than this frame
    // needs.
    Triangles2D triangles{vertices_.data(), static_cast<uint32_t>(vertices_.size()), indices_.data(),
                          static_cast<uint32_t>(particles_.size() * 6)};
    renderer.addTriangles(texture_->getName(), getGLProgramState(), blend_, triangles, drawSpace(transform),
                          getGlobalZOrder());
}

// Where the space particles live in lies in the world, as this pass draws it.
AffineTransform ParticleSystem::drawSpace(const AffineTransform& transform) const {
    switch (config_.positionType) {
        case ParticlePositionType::Free:
            return AffineTransform::identity();
        case ParticlePositionType::Relative:
            return parentTransform_;
        case ParticlePositionType::Grouped:
            break;
    }
    return transform;
}

void ParticleSystem::buildQuads() {
    // A particle's size is its width, and the height follows the picture: 64 by 32 pixels at size
    // 20 is drawn 20 by 10.
    float aspect = static_cast<float>(texture_->getPixelsHigh()) / static_cast<float>(texture_->getPixelsWide());
    vertices_.resize(particles_.size() * 4);
    // The pattern is the same whatever the particles do, so the list grows when needed and is
    // never rebuilt. With 6 indices present the next base is 4, which adds 4, 5, 6, 7, 6, 5.
    while (indices_.size() < particles_.size() * 6) {
        auto base = static_cast<uint16_t>(indices_.size() / 6 * 4);
        for (uint16_t index : kQuadIndices) indices_.push_back(static_cast<uint16_t>(base + index));
    }
    Vertex2D* corner = vertices_.data();
    for (const Particle& p : particles_) {
        float halfWidth = p.size / 2, halfHeight = halfWidth * aspect;
        // Spin turns clockwise, as nodes do.
        float radians = -degreesToRadians(p.rotation);
        // Half the quad's width and half its height as turned vectors, so that each corner is the
        // centre plus or minus the two.
        Vec2 across = Vec2{std::cos(radians), std::sin(radians)} * halfWidth;
        Vec2 up = Vec2{-std::sin(radians), std::cos(radians)} * halfHeight;
        const AffineTransform& space = p.birthSpace;
        Color4B colour = vertexColour(p.color);
        corner[0] = {space.apply(p.position - across + up), colour, {0, 0}};
        corner[1] = {space.apply(p.position - across - up), colour, {0, 1}};
        corner[2] = {space.apply(p.position + across + up), colour, {1, 0}};
        corner[3] = {space.apply(p.position + across - up), colour, {1, 1}};
        corner += 4;
    }
}

// The node's own colour and opacity tint every particle; premultiplied pictures take premultiplied colours.
Color4B ParticleSystem::vertexColour(const Color4F& colour) const {
    const Color3B& tint = getDisplayedColor();
    // With full opacity, a white tint and a half-transparent red, alpha is 0.5: a premultiplied
    // picture gets red 128 and alpha 128, a straight one red 255 and alpha 128.
    float alpha = colour.a * static_cast<float>(getDisplayedOpacity()) / 255;
    float scale = texture_->hasPremultipliedAlpha() ? alpha : 1;
    return {toByte(colour.r * tint.r / 255 * scale), toByte(colour.g * tint.g / 255 * scale),
            toByte(colour.b * tint.b / 255 * scale), toByte(alpha)};
}

}  // namespace engine
