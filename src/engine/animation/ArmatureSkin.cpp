#include "engine/animation/ArmatureSkin.h"

namespace engine {

ArmatureSkin* ArmatureSkin::create(const std::string& path) {
    ArmatureSkin* skin = create();
    if (skin) skin->setTexture(path);
    return skin;
}

ArmatureSkin* ArmatureSkin::createWithSpriteFrame(SpriteFrame* frame) {
    ArmatureSkin* skin = create();
    if (skin) skin->setSpriteFrame(frame);
    return skin;
}

}  // namespace engine
