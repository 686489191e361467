#pragma once

#include "tools/logics/SpineLogic.h"

namespace tools {

// Fades one slot's canvas a little at a time for as long as the finger is down, even when it rests.
class SpineLogic_Soft : public SpineLogic {
    TOOLS_RUNTIME(SpineLogic_Soft)
    ~SpineLogic_Soft() override;

    void dataRefresh() override;
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void touchEnd(const engine::Vec2& point) override;

private:
    void schdulePaint(float dt);

    engine::Vec2 strokeStart_, strokeEnd_;
    std::string cachedSlot_;
};

}  // namespace tools
