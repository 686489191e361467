#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Armature;
struct MovementData;

enum class MovementEventType : uint8_t { Start, Complete, LoopComplete };

// Plays an armature's movements. A movement that is not looped reports "complete" when it reaches its last frame
// and stays there; a looped one reports "loop complete" at each turn. Events come after the frame's pose is set,
// and a callback may play, stop or remove the armature: what a new movement makes obsolete is dropped.
class ArmatureAnimation {
public:
    using MovementCallback = std::function<void(Armature*, MovementEventType, const std::string& movement)>;
    using FrameEventCallback = std::function<void(Armature*, const std::string& event, int frame)>;
    static constexpr int kLoopAsFileSays = -1;

    explicit ArmatureAnimation(Armature& armature) : armature_(armature) {}

    // `loop`: -1 as the file says, 0 once, 1 looped. An unknown name logs and changes nothing.
    void play(const std::string& name, int loop = kLoopAsFileSays);
    void stop();
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPlaying() const { return playing_ && !paused_; }
    bool isComplete() const { return movement_ && !playing_; }
    const std::string& getCurrentMovementID() const;
    float getCurrentFrame() const { return frame_; }
    void setSpeedScale(float scale) { speed_ = scale; }
    float getSpeedScale() const { return speed_; }

    void setMovementEventCallFunc(MovementCallback callback) { onMovement_ = std::move(callback); }
    void setFrameEventCallFunc(FrameEventCallback callback) { onFrameEvent_ = std::move(callback); }

    // Moves on by dt and poses the bones; the armature then updates its bones and calls dispatchEvents().
    void update(float dt);
    void dispatchEvents();

private:
    struct Pending {
        bool isFrameEvent = false;
        MovementEventType type = MovementEventType::Start;
        std::string name;
        int frame = 0;
    };

    void passEventsUpTo(float frame);
    void pose(float frame);

    Armature& armature_;
    const MovementData* movement_ = nullptr;
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool startPending_ = false;
    float frame_ = 0;
    float passed_ = -1;  // events up to this frame have come in this turn
    float speed_ = 1;
    unsigned generation_ = 0;
    std::vector<Pending> pending_;
    MovementCallback onMovement_;
    FrameEventCallback onFrameEvent_;
};

}  // namespace engine
