/*
 * Lays the keys of one bone over its setup pose and tells when the last of them falls.
 */
#include "engine/animation/BoneKeys.h"

#include <algorithm>

namespace engine {

// Starts from the setup pose, not the current one, so repeated calls do not add up: setup 30 and
// key 15 give 45 each time.
void BoneKeys::apply(const BonePose& setup, float at, BonePose& pose) const {
    if (!rotate.empty()) pose.rotation = setup.rotation + rotate.sample(at);
    if (!translate.empty()) {
        Vec2 offset = translate.sample(at);
        pose.x = setup.x + offset.x;
        pose.y = setup.y + offset.y;
    }
    if (!scale.empty()) {
        Vec2 factor = scale.sample(at);
        pose.scaleX = setup.scaleX * factor.x;
        pose.scaleY = setup.scaleY * factor.y;
    }
}

float BoneKeys::lastAt() const {
    return std::max({rotate.lastAt(), translate.lastAt(), scale.lastAt()});
}

}  // namespace engine
