#pragma once

#include "engine/ui/ScrollView.h"

namespace widgets {

// A scroll view with a heavier drag: the content follows the finger at half speed, and at an eighth while it
// is pulled past its left or right bound.
class ScrollViewEx : public engine::ui::ScrollView {
public:
    static constexpr float kDragShare = 0.5f;
    static constexpr float kPastBoundShare = 0.125f;

    ENGINE_CREATE_FUNC(ScrollViewEx)

protected:
    ScrollViewEx() = default;
    void handleMoveLogic(engine::Touch* touch) override;
};

}  // namespace widgets
