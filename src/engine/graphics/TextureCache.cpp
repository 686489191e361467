/*
 * Loads pictures once and shares their textures by key, which for files is the full path. Relative
 * paths that failed are remembered in misses_, so asking again costs no search until the miss is
 * cleared. The map holds counted references and callers get plain pointers, so a texture that
 * nobody else holds ends when it is removed from here.
 */
#include "engine/graphics/TextureCache.h"

#include "engine/core/FileUtils.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Texture2D.h"

namespace engine {

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

// Looks for the exact key first, since addImage() with an image stores keys that need not be
// files.
std::string TextureCache::keyFor(const std::string& path) const {
    if (textures_.count(path)) return path;
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    return full.empty() ? path : full;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty() || misses_.count(path)) return nullptr;
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    FileUtils* files = FileUtils::getInstance();
    std::string full = files->fullPathForFilename(path);
    if (!full.empty()) {
        // Different spellings of one file meet here at the same full path and share one texture.
        if (auto it = textures_.find(full); it != textures_.end()) return it->second;
    }
    Ptr<Image> image = full.empty() ? nullptr : Image::load(full);
    Ptr<Texture2D> texture = image ? Texture2D::createHeld(image) : nullptr;
    if (!texture) {
        // Absolute paths are pictures the game writes itself (a saved photo): those may appear at any time.
        if (!files->isAbsolutePath(path)) misses_.insert(path);
        return nullptr;
    }
    textures_[full] = texture;
    return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (!image) return nullptr;
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    Ptr<Texture2D> texture = Texture2D::createHeld(image);
    if (!texture) return nullptr;
    textures_[key] = texture;
    // The key may have failed earlier as a path; left in misses_, it would make addImage() return
    // null despite the stored texture.
    misses_.erase(key);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = textures_.find(keyFor(key));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        it = it->second == texture ? textures_.erase(it) : std::next(it);
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    // Clearing the miss lets a file that has appeared since be loaded.
    misses_.erase(key);
    textures_.erase(keyFor(key));
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    misses_.clear();
}

void TextureCache::removeUnusedTextures() {
    misses_.clear();
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 means that only this map holds the texture; one that a sprite shows has
        // more.
        it = it->second->getReferenceCount() == 1 ? textures_.erase(it) : std::next(it);
    }
}

}  // namespace engine
