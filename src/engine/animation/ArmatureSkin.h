#pragma once

#include <string>

#include "engine/graphics/Sprite.h"

namespace engine {

// The picture of a bone display, as the armature file names it. A missing picture gives an empty skin
// (0 x 0, drawing nothing), so that the bone's display indices still hold.
class ArmatureSkin : public Sprite {
public:
    ENGINE_CREATE_FUNC(ArmatureSkin)
    // `displayName` is the picture's name as the armature file gives it.
    static ArmatureSkin* create(const std::string& path, const std::string& displayName);
    static ArmatureSkin* createWithSpriteFrame(SpriteFrame* frame);

    const std::string& getDisplayName() const { return displayName_; }

protected:
    ArmatureSkin() = default;

private:
    std::string displayName_;
};

}  // namespace engine
