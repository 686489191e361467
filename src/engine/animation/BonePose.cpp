#include "engine/animation/BonePose.h"

#include <cmath>

namespace engine {

namespace {
// Quarter turns come out exact, so that a bone turned by 90 degrees puts its children on whole points.
void sineAndCosine(float degrees, float& sine, float& cosine) {
    float turns = degrees / 90;
    if (turns == std::floor(turns)) {
        constexpr float kSines[4] = {0, 1, 0, -1};
        int quarter = static_cast<int>(std::fmod(turns, 4.0f) + 4) % 4;
        sine = kSines[quarter];
        cosine = kSines[(quarter + 1) % 4];
        return;
    }
    float radians = degreesToRadians(degrees);
    sine = std::sin(radians);
    cosine = std::cos(radians);
}
}  // namespace

AffineTransform BonePose::toTransform() const {
    float sine = 0, cosine = 1;
    sineAndCosine(rotation, sine, cosine);
    return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, x, y};
}

}  // namespace engine
