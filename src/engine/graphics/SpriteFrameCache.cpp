/*
 * Keeps one shared map from names to sprite frames, each held by a counted reference.
 * getInstance() compares the context the map was filled in with the current one and empties the
 * map when they differ, so callers should fetch the instance anew and not keep the pointer.
 */
#include "engine/graphics/SpriteFrameCache.h"

#include "engine/graphics/GLContextLife.h"
#include "engine/graphics/SpriteFrame.h"

namespace engine {

namespace {
SpriteFrameCache* instance = nullptr;
}

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!instance) instance = new SpriteFrameCache();
    if (instance->context_ != GLContextLife::current()) {
        instance->frames_.clear();
        instance->context_ = GLContextLife::current();
    }
    return instance;
}

void SpriteFrameCache::destroyInstance() {
    delete instance;
    instance = nullptr;
}

// A frame added under a name already taken replaces the old one; null is ignored.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // A count of 1 is the map's own reference. erase() returns the next entry, so the walk
        // stays valid.
        it = it->second->getReferenceCount() == 1 ? frames_.erase(it) : std::next(it);
    }
}

}  // namespace engine
