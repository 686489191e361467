/*
 * Steps one movement through its frames, poses the bones and queues what is to be reported. Events
 * gather in pending_ during update() and go out in dispatchEvents(), which the armature calls
 * after refreshing its bones. The generation count links the two: play() and stop() raise it, and
 * a dispatch already running then drops the rest of its batch.
 */
#include "engine/animation/ArmatureAnimation.h"

#include <cmath>

#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/animation/ArmatureData.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// A step longer than this many turns (a long stall) skips the turns between rather than reporting each.
constexpr int kMostTurnsReported = 4;
}  // namespace

void ArmatureAnimation::play(const std::string& name, int loop) {
    const MovementData* movement = armature_.getArmatureData()->findMovement(name);
    if (!movement) {
        ENGINE_WARN("armature %s has no movement %s", armature_.getArmatureData()->getName().c_str(), name.c_str());
        return;
    }
    ++generation_;
    pending_.clear();
    movement_ = movement;
    loop_ = loop == kLoopAsFileSays ? movement->loop : loop > 0;
    // The start event is queued by the next running update, not here, so a callback set right
    // after this call still receives it.
    playing_ = true;
    paused_ = false;
    startPending_ = true;
    frame_ = 0;
    // Below every frame number, so an event on frame 0 still counts as not yet passed.
    passed_ = -1;
    // Bones this movement leaves alone stand as set up, not as the last movement left them.
    for (const auto& bone : armature_.getBones()) bone->setToSetupPose();
    pose(0);
    armature_.updateBones();
}

// The movement, the frame and the bones' pose stay as they are; only progress and unreported
// events end.
void ArmatureAnimation::stop() {
    ++generation_;
    pending_.clear();
    playing_ = false;
    startPending_ = false;
}

const std::string& ArmatureAnimation::getCurrentMovementID() const {
    static const std::string kNone;
    return movement_ ? movement_->name : kNone;
}

void ArmatureAnimation::update(float dt) {
    if (!movement_ || !playing_ || paused_) return;
    if (startPending_) pending_.push_back({false, MovementEventType::Start, movement_->name, 0});
    startPending_ = false;
    auto frames = static_cast<float>(movement_->frames);
    float next = frame_ + dt * MovementData::kFramesPerSecond * speed_;
    // Each pass covers one turn. With 10 frames and next at 23, two passes report a completed loop
    // and leave 13, then 3, where the third pass stops.
    for (int turn = 0;; ++turn) {
        if (next < frames) {
            passEventsUpTo(next);
            frame_ = next;
            break;
        }
        passEventsUpTo(frames);
        if (!loop_) {
            frame_ = frames;
            playing_ = false;
            pending_.push_back({false, MovementEventType::Complete, movement_->name, 0});
            break;
        }
        pending_.push_back({false, MovementEventType::LoopComplete, movement_->name, 0});
        next -= frames;
        // With 10 frames and next at 95, four turns leave 55 and the remainder is 5, so four loops
        // are reported instead of nine.
        if (turn + 1 >= kMostTurnsReported) next = std::fmod(next, frames);
        passed_ = -1;
    }
    pose(frame_);
}

void ArmatureAnimation::passEventsUpTo(float frame) {
    for (const MovementData::Event& event : movement_->events) {
        auto at = static_cast<float>(event.frame);
        // The lower bound is exclusive and the upper inclusive, so an event on a step's end frame
        // is not queued again by the next step. The Start given here is a filler that dispatch
        // ignores for frame events.
        if (at > passed_ && at <= frame) pending_.push_back({true, MovementEventType::Start, event.name, event.frame});
    }
    passed_ = frame;
}

void ArmatureAnimation::pose(float frame) {
    const auto& bones = armature_.getBones();
    for (const MovementData::BoneTrack& track : movement_->bones) {
        ArmatureBone& bone = *bones[static_cast<std::size_t>(track.bone)];
        track.keys.apply(bone.getData().setup, frame, bone.getPose());
        if (!track.display.empty()) {
            int index = track.display.held(frame);
            // A bone without display keys never gets here and keeps the display chosen for it.
            if (index != bone.getDisplayIndex()) bone.changeDisplayWithIndex(index);
        }
        if (!track.opacity.empty()) {
            // Comes after the switch above, so the opacity lands on the display now shown; a
            // hidden bone has none to set.
            if (Node* display = bone.getDisplayRenderNode()) {
                display->setOpacity(static_cast<uint8_t>(std::lround(track.opacity.sample(frame))));
            }
        }
    }
}

void ArmatureAnimation::dispatchEvents() {
    if (pending_.empty()) return;
    // Callbacks may remove the armature or play something else: it lives to the end of the frame, and a new
    // movement drops what the old one still had to report.
    armature_.retain();
    armature_.autorelease();
    // The batch is taken out first, so a callback that calls play() can clear pending_ without
    // disturbing this loop.
    std::vector<Pending> events = std::move(pending_);
    pending_.clear();
    unsigned generation = generation_;
    for (const Pending& event : events) {
        if (generation != generation_) break;
        if (event.isFrameEvent) {
            // Calls a copy, because the callback may set another one and so destroy the function
            // being run.
            if (FrameEventCallback callback = onFrameEvent_) callback(&armature_, event.name, event.frame);
        } else if (MovementCallback callback = onMovement_) {
            callback(&armature_, event.type, event.name);
        }
    }
}

}  // namespace engine
