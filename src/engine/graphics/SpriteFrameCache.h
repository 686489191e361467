#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/Ptr.h"

namespace engine {

class SpriteFrame;

// Sprite frames by name. A missing name gives null, quietly. Frames made in a GL context that has ended are
// forgotten, so an engine started again never draws with a dead texture.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    // Drops the frames that nothing else holds.
    void removeUnusedSpriteFrames();

private:
    SpriteFrameCache() = default;

    std::unordered_map<std::string, Ptr<SpriteFrame>> frames_;
    uint32_t context_ = 0;
};

}  // namespace engine
