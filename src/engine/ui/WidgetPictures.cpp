/*
 * Helpers that put a picture on a sprite, fit it to a widget and supply the pressed and disabled
 * looks; they keep no state.
 */
#include "engine/ui/WidgetPictures.h"

#include "engine/graphics/GLProgram.h"
#include "engine/graphics/GLProgramState.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine::ui {

bool WidgetPictures::load(Sprite* sprite, const std::string& path) {
    if (!sprite || path.empty()) return false;
    // Tried through the cache first, so a failed load returns before the sprite is touched.
    if (!Director::getInstance()->getTextureCache()->addImage(path)) return false;
    sprite->setTexture(path);
    return true;
}

void WidgetPictures::stretch(Sprite* sprite, const Size& size) {
    if (!sprite || !sprite->getTexture()) return;
    sprite->setContentSize(size);
    sprite->setPosition(size.width / 2, size.height / 2);
}

Color3B WidgetPictures::shaded(const Color3B& colour, float factor) {
    // Fractions are cut off: 255 at 0.5 gives 127. The product must stay within 0 to 255 to fit
    // the channel.
    auto scale = [factor](uint8_t channel) { return static_cast<uint8_t>(static_cast<float>(channel) * factor); };
    return {scale(colour.r), scale(colour.g), scale(colour.b)};
}

GLProgramState* WidgetPictures::greyProgram() {
    return GLProgramState::getOrCreateWithGLProgramName(GLProgram::kShaderPositionTextureGrey);
}

}  // namespace engine::ui
