#pragma once

#include <vector>

#include "engine/core/Ptr.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Sprite.h"
#include "tools/core/OperateLogic.h"

namespace engine {
class SkeletonNode;
}  // namespace engine

namespace tools {

// The lather: bubbles wherever the finger moves over the visible part of one slot, as its mask picture
// "content/spa/<slot>.png" tells; every stroke is reported.
class MySpineLogic_Pop : public OperateLogic {
    TOOLS_RUNTIME(MySpineLogic_Pop)
    ~MySpineLogic_Pop() override;

    void dataRefresh() override;
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void touchEnd(const engine::Vec2& point) override;
    void clearResults() override;

    bool isInRect(const engine::Vec2& point) const;
    void createBubbles(const engine::Vec2& point);
    // Every bubble made since the last clearResults, also those another logic has taken over.
    const std::vector<engine::Ptr<engine::Sprite>>& getBubbles() const { return bubbles_; }

    bool active = true;

private:
    engine::SkeletonNode* skeleton_ = nullptr;
    engine::Ptr<engine::Image> mask_;
    engine::Rect slotRect_;
    std::vector<engine::Ptr<engine::Sprite>> bubbles_;
};

}  // namespace tools
