/*
 * Builds skins from a picture path or from a sprite frame; both ways start from the plain create()
 * and give null when that does.
 */
#include "engine/animation/ArmatureSkin.h"

namespace engine {

ArmatureSkin* ArmatureSkin::create(const std::string& path, const std::string& displayName) {
    ArmatureSkin* skin = create();
    if (!skin) return nullptr;
    skin->setTexture(path);
    skin->displayName_ = displayName;
    return skin;
}

ArmatureSkin* ArmatureSkin::createWithSpriteFrame(SpriteFrame* frame) {
    ArmatureSkin* skin = create();
    if (skin) skin->setSpriteFrame(frame);
    return skin;
}

}  // namespace engine
