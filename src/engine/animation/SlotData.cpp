/*
 * Turns a slot's blend mode into source and destination factors; additive takes the source at one
 * because its colour already includes alpha.
 */
#include "engine/animation/SlotData.h"

namespace engine {

BlendFunc SlotData::blendFunc() const {
    switch (blend) {
        case SlotBlend::Additive:
            return {BlendFunc::kOne, BlendFunc::kOne};
        case SlotBlend::Multiply:
            return {BlendFunc::kDstColor, BlendFunc::kOneMinusSrcAlpha};
        case SlotBlend::Screen:
            return {BlendFunc::kOne, BlendFunc::kOneMinusSrcColor};
        case SlotBlend::Normal:
            break;
    }
    return BlendFunc::ALPHA_PREMULTIPLIED;
}

}  // namespace engine
