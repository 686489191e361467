#pragma once

#include "engine/core/Geometry.h"
#include "engine/keys/KeyTrack.h"

namespace engine::ui {

// The keyed properties of one widget of a layout file.
struct WidgetKeys {
    KeyTrack<Vec2> offset;  // added to the laid-out position
    KeyTrack<Vec2> scale;
    KeyTrack<float> rotation;
    KeyTrack<float> opacity;
    KeyTrack<bool> visible;

    bool empty() const {
        return offset.empty() && scale.empty() && rotation.empty() && opacity.empty() && visible.empty();
    }
};

}  // namespace engine::ui
