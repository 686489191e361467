/*
 * Keeps a current entry and a queue for each track, moves their times forward and applies the
 * current animations to a skeleton. A queued entry's takeover time is fixed when it is added,
 * measured on the clock of the entry before it, and advance() swaps entries once that time is
 * reached. Entries live on the heap, so pointers to them survive growth of the track list, but not
 * replacement or clearing.
 */
#include "engine/animation/SkeletonTracks.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/SkeletonAnimation.h"

namespace engine {

namespace {
std::unique_ptr<TrackEntry> makeEntry(const SkeletonAnimation* animation, bool loop, float delay) {
    auto entry = std::make_unique<TrackEntry>();
    entry->animation = animation;
    entry->loop = loop;
    entry->delay = delay;
    return entry;
}
}  // namespace

// With grow set, asking for track 3 on an empty list creates tracks 0 to 3, the first three idle.
// The pointer is good only until the list next grows or is cleared.
SkeletonTracks::Track* SkeletonTracks::trackAt(int track, bool grow) {
    if (track < 0 || track >= kMaxTracks) return nullptr;
    auto index = static_cast<std::size_t>(track);
    if (index >= tracks_.size()) {
        if (!grow) return nullptr;
        tracks_.resize(index + 1);
    }
    return &tracks_[index];
}

TrackEntry* SkeletonTracks::setAnimation(int track, const SkeletonAnimation* animation, bool loop) {
    Track* target = animation ? trackAt(track, true) : nullptr;
    if (!target) return nullptr;
    target->queue.clear();
    target->current = makeEntry(animation, loop, 0);
    return target->current.get();
}

TrackEntry* SkeletonTracks::addAnimation(int track, const SkeletonAnimation* animation, bool loop, float delay) {
    Track* target = animation ? trackAt(track, true) : nullptr;
    if (!target) return nullptr;
    auto entry = makeEntry(animation, loop, delay);
    TrackEntry* added = entry.get();
    if (target->current) {
        bool lastIsPlaying = target->queue.empty();
        const TrackEntry& last = lastIsPlaying ? *target->current : *target->queue.back();
        // Later changes to the previous entry's loop flag or time do not move this start time.
        entry->startsAt = startTimeAfter(last, lastIsPlaying, delay);
        target->queue.push_back(std::move(entry));
    } else {
        // A negative time is the wait: a delay of 2 starts at -2, and apply() skips the entry
        // until it reaches 0.
        entry->time = -std::max(delay, 0.0f);
        target->current = std::move(entry);
    }
    return added;
}

float SkeletonTracks::startTimeAfter(const TrackEntry& last, bool lastIsPlaying, float delay) {
    if (delay > 0) return delay;
    float duration = last.getDuration();
    float played = lastIsPlaying ? std::max(last.time, 0.0f) : 0;
    float end = last.loop && duration > 0 ? duration * (1 + std::floor(played / duration)) : std::max(duration, played);
    return std::max(end + delay, 0.0f);
}

void SkeletonTracks::clearTrack(int track) {
    if (Track* target = trackAt(track, false)) *target = Track{};
}

void SkeletonTracks::clearTracks() {
    tracks_.clear();
}

TrackEntry* SkeletonTracks::getCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<std::size_t>(track)].current.get();
}

void SkeletonTracks::update(float dt) {
    for (Track& track : tracks_) advance(track, dt * timeScale_);
}

void SkeletonTracks::advance(Track& track, float dt) {
    if (!track.current) return;
    track.current->time += dt * track.current->timeScale;
    // Time is not wrapped for loops, since startsAt counts across passes. The overshoot carries
    // over: at 2.2 with a start at 2, the next entry begins at 0.2. Looping lets one long step
    // pass several short entries.
    while (!track.queue.empty()) {
        float startsAt = track.queue.front()->startsAt;
        if (track.current->time < startsAt) break;
        float overshoot = track.current->time - startsAt;
        track.current = std::move(track.queue.front());
        track.queue.pop_front();
        track.current->time = overshoot;
    }
}

void SkeletonTracks::apply(Skeleton& skeleton) const {
    for (const Track& track : tracks_) {
        // A finished entry that does not loop stays current and keeps applying its end pose until
        // it is replaced or cleared.
        if (track.current && track.current->time >= 0) {
            track.current->animation->apply(skeleton, track.current->getAnimationTime());
        }
    }
}

}  // namespace engine
