#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Ptr.h"

namespace engine {

class Image;
class Texture2D;

// Textures by full file path, shared by everything that shows the same picture. A missing file gives null,
// quietly; the miss is remembered until the cache is cleared, so probing for a file again costs nothing.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    Texture2D* addImage(const std::string& path);
    // A texture made from `image`, kept under `key` (an existing one under that key is returned instead).
    Texture2D* addImage(Image* image, const std::string& key);
    // `key` is a path as given to addImage, or its full path.
    Texture2D* getTextureForKey(const std::string& key) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    // Frees every texture that nothing else holds; a texture still shown or kept anywhere stays.
    void removeUnusedTextures();
    std::size_t getTextureCount() const { return textures_.size(); }

private:
    std::string keyFor(const std::string& path) const;

    std::unordered_map<std::string, Ptr<Texture2D>> textures_;
    std::unordered_set<std::string> misses_;
};

}  // namespace engine
