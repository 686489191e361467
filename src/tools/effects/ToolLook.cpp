/*
 * Applies partial looks to a tool's three sprites and maps a Part to its sprite or saved origin.
 */
#include "tools/effects/ToolLook.h"

#include "engine/graphics/Sprite.h"
#include "tools/core/Tool.h"

namespace tools {

void SpriteLook::applyTo(engine::Sprite* sprite) const {
    if (shown != Keep) sprite->setVisible(shown == Show);
    // Negative means unset. The cast to a byte expects 0 to 255: 255 is opaque, while 256 would
    // wrap to 0.
    if (opacity >= 0) sprite->setOpacity(static_cast<uint8_t>(opacity));
}

void ToolLook::applyTo(Tool* tool) const {
    normal.applyTo(tool->getNormalSprite());
    select.applyTo(tool->getSelectSprite());
    use.applyTo(tool->getUseSprite());
}

engine::Sprite* spriteOf(Tool* tool, Part part) {
    switch (part) {
        case Part::Normal:
            return tool->getNormalSprite();
        case Part::Select:
            return tool->getSelectSprite();
        case Part::Use:
            return tool->getUseSprite();
    }
    // Reached only by a value outside the enumeration, for which there is no sprite.
    return nullptr;
}

engine::Vec2 originOf(Tool* tool, Part part) {
    switch (part) {
        case Part::Normal:
            return tool->getOriginDefault();
        case Part::Select:
            return tool->getOriginSelect();
        case Part::Use:
            return tool->getOriginUse();
    }
    return {};
}

}  // namespace tools
