#pragma once

#include "tools/core/OperateLogic.h"

namespace tools {

// Touches nothing; reports every phase of the gesture as its logic event.
class Logic_7 : public OperateLogic {
    TOOLS_RUNTIME(Logic_7)
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void touchEnd(const engine::Vec2& point) override;
    void touchClick(const engine::Vec2& point) override;

private:
    void report(const char* event);
};

}  // namespace tools
