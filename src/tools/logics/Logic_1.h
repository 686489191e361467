#pragma once

#include "engine/core/Ptr.h"
#include "tools/core/OperateLogic.h"

namespace engine {
class Armature;
class ArmatureBone;
}  // namespace engine
namespace scribble {
class ScribbleArmatureNode;
}

namespace tools {

// Paints the target picture into a canvas on a bone. The down that makes the canvas only makes it; the
// strokes start with the next down.
class Logic_1 : public OperateLogic {
    TOOLS_RUNTIME(Logic_1)

    void dataRefresh() override;
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void clearResults() override;

protected:
    engine::Armature* armature_ = nullptr;
    engine::WeakPtr<scribble::ScribbleArmatureNode> canvas_;

private:
    void createCanvas(engine::ArmatureBone* bone);
    void arm(scribble::ScribbleArmatureNode* canvas);
};

// Every stroke fades away when the finger lifts.
class Logic_9 : public Logic_1 {
    TOOLS_RUNTIME(Logic_9)
    void touchEnd(const engine::Vec2& point) override;
};

// The game's copy of Logic_9.
class MyLogic_e1 : public Logic_1 {
    TOOLS_RUNTIME(MyLogic_e1)
    void touchEnd(const engine::Vec2& point) override;
    void clearResults() override;
};

}  // namespace tools
