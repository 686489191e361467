/*
 * Turns an entry's running time into a position in its animation: at 5 seconds of a 2 second
 * animation, 1 when looped and 2 when not.
 */
#include "engine/animation/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/SkeletonAnimation.h"

namespace engine {

float TrackEntry::getDuration() const {
    return animation ? animation->getDuration() : 0;
}

float TrackEntry::getAnimationTime() const {
    float duration = getDuration();
    if (duration <= 0) return 0;
    float at = std::max(time, 0.0f);
    return loop ? std::fmod(at, duration) : std::min(at, duration);
}

}  // namespace engine
