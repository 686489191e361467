#pragma once

#include <cstdint>

#include "engine/core/Geometry.h"

namespace engine {
class Sprite;
}

namespace tools {

class Tool;

// How one of a tool's three sprites is left: shown or hidden, and at which opacity; anything unset stays.
struct SpriteLook {
    enum Shown : int8_t { Keep, Show, Hide };
    Shown shown = Keep;
    int opacity = -1;

    void applyTo(engine::Sprite* sprite) const;
};

inline constexpr SpriteLook kShow{SpriteLook::Show};
inline constexpr SpriteLook kHide{SpriteLook::Hide};
inline constexpr SpriteLook kOpaque{SpriteLook::Keep, 255};
inline constexpr SpriteLook kShowOpaque{SpriteLook::Show, 255};
inline constexpr SpriteLook kClear{SpriteLook::Keep, 0};

// The look of the whole tool, normal, select and use sprite.
struct ToolLook {
    SpriteLook normal, select, use;

    void applyTo(Tool* tool) const;
};

// Which of the tool's sprites, or which of their saved origins, a row speaks of.
enum class Part : int8_t { Normal, Select, Use };

engine::Sprite* spriteOf(Tool* tool, Part part);
// Where the part was when the tool saved its origins.
engine::Vec2 originOf(Tool* tool, Part part);

}  // namespace tools
