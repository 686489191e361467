#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/graphics/BlendFunc.h"

namespace engine {

enum class SlotBlend { Normal, Additive, Multiply, Screen };

// A slot as the file describes it. Slots are listed in drawing order, first behind.
struct SlotData {
    std::string name;
    int bone = 0;
    Color4F color;           // multiplies what the slot shows
    std::string attachment;  // shown in the setup pose; empty for none
    SlotBlend blend = SlotBlend::Normal;

    // For premultiplied pictures.
    BlendFunc blendFunc() const;
};

}  // namespace engine
