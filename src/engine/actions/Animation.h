#pragma once

#include <string>
#include <vector>

#include "engine/core/Ptr.h"

namespace engine {

class SpriteFrame;

// Pictures to show one after another on a sprite. Each frame lasts a number of delay units (one, unless
// told otherwise); the whole list plays `loops` times. With restoreOriginalFrame the sprite shows again,
// at the end, the frame it had before.
class Animation : public Ref {
public:
    struct Frame {
        Ptr<SpriteFrame> spriteFrame;
        float delayUnits = 1;
    };

    static Animation* create();
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops = 1);
    // Frames from picture files, through the texture cache; a missing file is left out.
    static Animation* createWithFiles(const std::vector<std::string>& paths, float delayPerUnit, unsigned loops = 1);
    Animation();
    bool init() { return true; }

    void addSpriteFrame(SpriteFrame* frame, float delayUnits = 1);
    // False when the file is missing.
    bool addSpriteFrameWithFile(const std::string& path, float delayUnits = 1);
    const std::vector<Frame>& getFrames() const { return frames_; }

    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds);
    unsigned getLoops() const { return loops_; }
    // At least one.
    void setLoops(unsigned loops);
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

    float getTotalDelayUnits() const;
    // One loop, in seconds.
    float getDuration() const { return getTotalDelayUnits() * delayPerUnit_; }

    // Shares the sprite frames.
    Animation* clone() const;
    // The same frames in the opposite order.
    Animation* reversed() const;

protected:
    ~Animation() override;

private:
    std::vector<Frame> frames_;
    float delayPerUnit_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace engine
