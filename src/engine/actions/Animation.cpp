/*
 * Holds a list of frames with their delays and cleans the input as it is set: null frames are
 * skipped, negative delays become 0 and loops are at least 1. The factories go through the same
 * add and set methods, so these limits hold for them too. Copies get their own list, so adding
 * frames to one leaves the other alone.
 */
#include "engine/actions/Animation.h"

#include <algorithm>

#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

Animation::Animation() = default;
Animation::~Animation() = default;

Animation* Animation::create() {
    return makeAutoreleased<Animation>();
}

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

Animation* Animation::createWithFiles(const std::vector<std::string>& paths, float delayPerUnit, unsigned loops) {
    Animation* animation = create();
    for (const std::string& path : paths) animation->addSpriteFrameWithFile(path);
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame, float delayUnits) {
    if (frame) frames_.push_back({frame, std::max(delayUnits, 0.0f)});
}

bool Animation::addSpriteFrameWithFile(const std::string& path, float delayUnits) {
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(path);
    if (!texture) return false;
    // The rectangle starts at the origin and has the texture's full content size, so the whole
    // picture becomes one frame.
    addSpriteFrame(SpriteFrame::createWithTexture(texture, {Vec2{}, texture->getContentSize()}), delayUnits);
    return true;
}

void Animation::setDelayPerUnit(float seconds) {
    delayPerUnit_ = std::max(seconds, 0.0f);
}

void Animation::setLoops(unsigned loops) {
    // Animate takes loops minus one as its last loop, which a count of 0 would make negative.
    loops_ = std::max(loops, 1u);
}

float Animation::getTotalDelayUnits() const {
    float units = 0;
    // Delays of 1, 2 and 1 add up to 4 units, so one loop at 0.1 s a unit lasts 0.4 s.
    for (const Frame& frame : frames_) units += frame.delayUnits;
    return units;
}

Animation* Animation::clone() const {
    Animation* copy = create();
    copy->frames_ = frames_;
    copy->delayPerUnit_ = delayPerUnit_;
    copy->loops_ = loops_;
    copy->restoreOriginalFrame_ = restoreOriginalFrame_;
    return copy;
}

Animation* Animation::reversed() const {
    Animation* copy = clone();
    // Each delay travels with its picture: delays 1, 2, 3 become 3, 2, 1.
    std::reverse(copy->frames_.begin(), copy->frames_.end());
    return copy;
}

}  // namespace engine
