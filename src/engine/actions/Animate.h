#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

class Animation;
class Sprite;
class SpriteFrame;

// Plays an animation on a sprite: each frame is shown when its time comes, the whole list as many times as
// the animation loops. When it ends, or is stopped, a sprite of an animation that restores its original frame
// shows that frame again. On a node that is not a sprite it does nothing.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    Animate();
    bool init(Animation* animation);

    Animation* getAnimation() const { return animation_.get(); }
    // Of the frame shown last, or -1 before the first.
    int getCurrentFrameIndex() const { return shownFrame_; }

    Animate* clone() const override;
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    ~Animate() override;

private:
    void show(int loop, int frame);

    Ptr<Animation> animation_;
    std::vector<float> starts_;  // seconds into a loop at which each frame comes
    Sprite* sprite_ = nullptr;
    Ptr<SpriteFrame> original_;
    int shownLoop_ = -1;
    int shownFrame_ = -1;
};

}  // namespace engine
