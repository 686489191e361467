#pragma once

#include "scribble/ScribbleArmatureNode.h"
#include "tools/core/OperateLogic.h"
#include "tools/logics/PendingCanvases.h"

namespace engine {
class Armature;
}

namespace tools {

// Wipes the canvases of a braced list of bones at once, each that a paint logic has made by the down.
class Logic_11 : public OperateLogic {
    TOOLS_RUNTIME(Logic_11)
    ~Logic_11() override;

    void dataRefresh() override;
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void touchEnd(const engine::Vec2& point) override;

    void addScibbleNodeByName();
    void addScibbleNode(scribble::ScribbleArmatureNode* canvas);

protected:
    engine::Armature* armature_ = nullptr;
    PendingCanvases<scribble::ScribbleArmatureNode> canvases_;
};

// Logic_11 that sets the eraser again as the finger lifts.
class MyLogic_11 : public Logic_11 {
    TOOLS_RUNTIME(MyLogic_11)
    void touchEnd(const engine::Vec2& point) override;
};

}  // namespace tools
