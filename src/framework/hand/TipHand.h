#pragma once

#include <string>

#include "engine/animation/Armature.h"
#include "engine/core/Geometry.h"

namespace framework {

// The pointing hand that shows the player what to do: it taps in place, or slides from one point to another
// again and again. Each hand brings its armature data and takes it away again.
class TipHand : public engine::Armature {
public:
    static constexpr const char* kDataFile = "animation/hand_motion/hand_motion.ExportJson";
    static constexpr const char* kTapMovement = "1";
    static constexpr float kMoveSeconds = 0.8f;

    static TipHand* create(const std::string& name);
    virtual bool init(const std::string& name);

    void doTouchAnimation();
    void doMoveAnimation(const engine::Vec2& from, const engine::Vec2& to, bool jumpBack);

    int getMoveActionTag() const { return moveActionTag_; }

protected:
    TipHand();
    ~TipHand() override;

private:
    int moveActionTag_ = 1000;
};

}  // namespace framework
