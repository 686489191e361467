#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/Pinned.h"

namespace engine::ui {

// The sprite a layout file makes: a plain sprite that the layout pass can pin.
class LayoutSprite : public Sprite, public Pinned {
public:
    ENGINE_CREATE_FUNC(LayoutSprite)

protected:
    LayoutSprite() = default;
};

}  // namespace engine::ui
