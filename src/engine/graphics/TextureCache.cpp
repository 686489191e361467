#include "engine/graphics/TextureCache.h"

namespace engine {

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

void TextureCache::removeUnusedTextures() {}

}  // namespace engine
