#pragma once

namespace engine {

// Textures by file path, shared by everything that shows the same picture.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Frees every texture that nothing else holds.
    void removeUnusedTextures();
};

}  // namespace engine
