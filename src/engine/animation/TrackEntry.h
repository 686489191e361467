#pragma once

namespace engine {

class SkeletonAnimation;

// An animation playing, or waiting to play, on a track of a skeleton node.
struct TrackEntry {
    const SkeletonAnimation* animation = nullptr;
    bool loop = false;
    // For a queued entry: seconds after the one before it started; 0 or less counts from that one's end.
    float delay = 0;
    // For a queued entry: the time of the one before at which it takes over, worked out when it was queued.
    float startsAt = 0;
    float time = 0;  // seconds played; below 0 while it waits
    float timeScale = 1;

    float getDuration() const;
    bool isComplete() const { return !loop && time >= getDuration(); }
    // Where in the animation it stands: looped entries wrap, others hold their end.
    float getAnimationTime() const;
};

}  // namespace engine
