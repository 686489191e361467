#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/graphics/BlendFunc.h"
#include "engine/graphics/Vertex2D.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

// An emitter of small pictures that fly, turn, grow and fade, set up by a particle file. It emits from its
// origin for its duration (or for ever), then stops; told to, it removes itself once the last particle dies.
// Every particle is drawn in one batch of quads. Randomness comes from the engine's generator, so a seeded run
// gives the same particles.
class ParticleSystem : public Node {
public:
    static constexpr float kDurationForever = ParticleConfig::kForever;

    ENGINE_CREATE_FUNC(ParticleSystem)
    // Null, quietly, when the file is missing; null after a line in the log when it is malformed or its
    // picture is missing.
    static ParticleSystem* create(const std::string& file);
    static ParticleSystem* createWithConfig(const ParticleConfig& config);

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithConfig(const ParticleConfig& config);

    // Starts emitting afresh, with no particle alive.
    void resetSystem();
    // Stops emitting; the particles alive live out their lives.
    void stopSystem();
    // Emitting now.
    bool isActive() const { return active_; }
    std::size_t getParticleCount() const { return particles_.size(); }
    bool isFull() const { return particles_.size() >= static_cast<std::size_t>(config_.maxParticles); }

    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

    // The settings particles are born with; a change applies to the particles born after it.
    const ParticleConfig& getConfig() const { return config_; }
    void setConfig(const ParticleConfig& config);
    void setDuration(float seconds) { config_.duration = seconds; }
    float getDuration() const { return config_.duration; }
    void setEmissionRate(float perSecond) { config_.emissionRate = perSecond; }
    float getEmissionRate() const { return config_.emissionRate; }
    void setGravity(const Vec2& gravity) { config_.gravity = gravity; }
    const Vec2& getGravity() const { return config_.gravity; }
    void setPositionType(ParticlePositionType type) { config_.positionType = type; }
    ParticlePositionType getPositionType() const { return config_.positionType; }
    int getTotalParticles() const { return config_.maxParticles; }

    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    // Set by hand, the blend stays whatever the texture or the file say later.
    void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return blend_; }

    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;
    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    ParticleSystem();
    ~ParticleSystem() override;

private:
    struct Particle {
        Vec2 position;  // from the emitter's origin at birth, in the emitter's space then
        Vec2 velocity;
        float radialAccel = 0, tangentialAccel = 0;
        Color4F color, colorPerSecond;
        float size = 0, sizePerSecond = 0;
        float rotation = 0, rotationPerSecond = 0;
        float timeToLive = 0;
        // The emitter's space at birth, mapped into the space the particle lives in.
        AffineTransform birthSpace;
    };

    void emit(float dt);
    void spawn();
    AffineTransform birthSpace() const;
    void age(float dt);
    void finishIfDone();
    void updateBlend();
    AffineTransform drawSpace(const AffineTransform& transform) const;
    void buildQuads();
    Color4B vertexColour(const Color4F& colour) const;

    ParticleConfig config_;
    Ptr<Texture2D> texture_;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    bool blendSet_ = false;
    std::vector<Particle> particles_;
    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
    double elapsed_ = 0;  // seconds since the last reset
    double owed_ = 0;     // particles due and not yet born, a fraction of one at most
    AffineTransform parentTransform_;
    std::vector<Vertex2D> vertices_;
    std::vector<uint16_t> indices_;
};

}  // namespace engine
