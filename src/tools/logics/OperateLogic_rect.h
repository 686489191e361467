#pragma once

#include <map>
#include <string>

#include "tools/core/OperateLogic.h"

namespace engine {
class Armature;
class ArmatureBone;
class Node;
}  // namespace engine

namespace tools {

// Knows the rectangles of the armature's bones whose names contain the bean's bone name, and which of them a
// point lies in: the first by name, or "no_rect".
class OperateLogic_rect : public OperateLogic {
    TOOLS_RUNTIME(OperateLogic_rect)

    static constexpr const char* kNoRect = "no_rect";

    void dataRefresh() override;
    std::string isInRect(const engine::Vec2& point) const;

protected:
    // The display the named bone shows, or null.
    engine::Node* displayOf(const std::string& bone) const;
    // Where the bone's picture lies in the world, its size unscaled.
    static engine::Rect rectOf(engine::ArmatureBone* bone);

    engine::Armature* armature_ = nullptr;
    std::map<std::string, engine::Rect> rects_;
};

// Shows a bone's picture the first time the finger enters its rectangle.
class Logic_5 : public OperateLogic_rect {
    TOOLS_RUNTIME(Logic_5)
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
};

// Hides a bone's picture whenever the finger moves in its rectangle.
class Logic_6 : public OperateLogic_rect {
    TOOLS_RUNTIME(Logic_6)
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
};

// The game's copy of Logic_6.
class MyLogic_e6 : public Logic_6 {
    TOOLS_RUNTIME(MyLogic_e6)
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
};

// Rubbing a bone's rectangle: every 42nd move in it takes a fifth of the picture away, with a puff, until none
// is left.
class Logic_8 : public OperateLogic_rect {
    TOOLS_RUNTIME(Logic_8)
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;

private:
    void puff(const engine::Vec2& point);

    int moves_ = 0;
};

// Reports the bone of every braced-list name whose rectangle a move starts in; it changes nothing.
class MyLogic_3 : public OperateLogic_rect {
    TOOLS_RUNTIME(MyLogic_3)
    void dataRefresh() override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
};

}  // namespace tools
