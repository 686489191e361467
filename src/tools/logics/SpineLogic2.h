#pragma once

#include "scribble/ScribbleSpineNode.h"
#include "tools/core/OperateLogic.h"
#include "tools/logics/PendingCanvases.h"

namespace engine {
class SkeletonNode;
}

namespace tools {

// Wipes the canvases of a braced list of slots with one stroke, each that a paint logic has made by the down.
class SpineLogic2 : public OperateLogic {
    TOOLS_RUNTIME(SpineLogic2)
    ~SpineLogic2() override;

    void dataRefresh() override;
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void touchEnd(const engine::Vec2& point) override;

    void addScibbleNodeByName();
    void addScibbleNode(scribble::ScribbleSpineNode* canvas);
    const PendingCanvases<scribble::ScribbleSpineNode>& getCanvases() const { return canvases_; }

private:
    engine::SkeletonNode* skeleton_ = nullptr;
    PendingCanvases<scribble::ScribbleSpineNode> canvases_;
};

}  // namespace tools
