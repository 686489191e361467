#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/animation/TrackEntry.h"

namespace engine {

class Skeleton;
class SkeletonAnimation;

// The tracks of a skeleton node. Each track plays one animation at a time and may queue more; tracks are
// applied in order, so a higher track sets last what two of them key.
class SkeletonTracks {
public:
    static constexpr int kMaxTracks = 16;

    // Replaces what the track plays and drops its queue. Null for a track out of range.
    TrackEntry* setAnimation(int track, const SkeletonAnimation* animation, bool loop);
    // Plays after the last entry of the track: `delay` seconds after that one starts, or with a delay of 0 or
    // less, that much after it ends (a looped one at the end of the pass it is in). On an empty track it starts
    // after `delay`.
    TrackEntry* addAnimation(int track, const SkeletonAnimation* animation, bool loop, float delay);
    void clearTrack(int track);
    void clearTracks();
    TrackEntry* getCurrent(int track) const;

    void update(float dt);
    void apply(Skeleton& skeleton) const;
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::deque<std::unique_ptr<TrackEntry>> queue;
    };

    Track* trackAt(int track, bool grow);
    static float startTimeAfter(const TrackEntry& last, bool lastIsPlaying, float delay);
    void advance(Track& track, float dt);

    std::vector<Track> tracks_;
    float timeScale_ = 1;
};

}  // namespace engine
