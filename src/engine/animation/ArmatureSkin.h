#pragma once

#include <string>

#include "engine/graphics/Sprite.h"

namespace engine {

// The picture of a bone display, as the armature file names it. A missing picture gives an empty skin
// (0 x 0, drawing nothing), so that the bone's display indices still hold.
class ArmatureSkin : public Sprite {
public:
    ENGINE_CREATE_FUNC(ArmatureSkin)
    static ArmatureSkin* create(const std::string& path);
    static ArmatureSkin* createWithSpriteFrame(SpriteFrame* frame);

protected:
    ArmatureSkin() = default;
};

}  // namespace engine
