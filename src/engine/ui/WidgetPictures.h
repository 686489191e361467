#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {
class GLProgramState;
class Sprite;
}  // namespace engine

namespace engine::ui {

// What the widgets that show pictures share: loading one without losing the old on a miss, stretching it
// over the widget, and the looks of pressed and disabled.
class WidgetPictures {
public:
    // False, and the sprite unchanged, when the file is missing.
    static bool load(Sprite* sprite, const std::string& path);
    // Centred on a widget of that size and stretched over it; a sprite without a picture stays 0 x 0.
    static void stretch(Sprite* sprite, const Size& size);
    static Color3B shaded(const Color3B& colour, float factor);
    // Null without a GL context.
    static GLProgramState* greyProgram();
};

}  // namespace engine::ui
