#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "tools/core/OperateLogic.h"

namespace engine {
class Armature;
class ArmatureBone;
class EventCustom;
class EventListenerCustom;
class Node;
}  // namespace engine

namespace tools {

// The eye-mask tool's logic: a piece dragged over an eye stays on that eye's bone, and tapping a masked eye
// brings the mask back into the hand. The two eyes, their hit areas and the tools that masked them are shared
// by every such logic; the first that finds them empty sets them.
class LogicEyeMask_1 : public OperateLogic {
    TOOLS_RUNTIME(LogicEyeMask_1)

    static constexpr const char* kMaskClickEvent = "MaskClickListener";
    static constexpr int kHitAreaTag = 10086;

    ~LogicEyeMask_1() override;

    void dataRefresh() override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void clearResults() override;

    engine::Rect getBoundingBox(engine::ArmatureBone* bone, bool left);
    void registerEvent(engine::Node* node, engine::Rect rect, bool left);
    std::string isInRect(const engine::Vec2& point) const;
    void maskClicked(engine::EventCustom* event);

    static engine::Rect _leftBoundingBox, _rightBoundingBox;
    static std::string _leftBoneName, _rightBoneName;
    static Tool* _leftTool;
    static Tool* _rightTool;

private:
    void setUpEye(const std::string& name, bool left);
    engine::Node* skinOf(const std::string& bone) const;

    engine::Armature* armature_ = nullptr;
    engine::EventListenerCustom* clickListener_ = nullptr;
    unsigned engineGeneration_ = 0;
};

}  // namespace tools
