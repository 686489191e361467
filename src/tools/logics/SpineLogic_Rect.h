#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/logics/SpineLogic.h"

namespace tools {

// Reports which of the listed slots' rectangles the finger is in. The rectangles are taken at the first
// down, from where the slots were last drawn, grown 50 points right and up, and kept.
class SpineLogic_Rect : public SpineLogic {
    TOOLS_RUNTIME(SpineLogic_Rect)

    void dataRefresh() override;
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void touchEnd(const engine::Vec2& point) override;
    void clearResults() override {}

    void createRectData();
    // The name of the first rectangle holding the point, or null.
    const std::string* rectAt(const engine::Vec2& point) const;

protected:
    std::vector<std::pair<engine::Rect, std::string>> rects_;
    std::vector<std::string> rectNames_;
};

// The spa's tweezers: a finger resting in one of the first two rectangles plucks once a second, with a puff
// and a snap of the tweezers, until the spa declares that slot done.
class SpineLogic_8 : public SpineLogic_Rect {
    TOOLS_RUNTIME(SpineLogic_8)

    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void touchEnd(const engine::Vec2& point) override;

    // That slot is finished: its rectangle plucks no more.
    void setLogicUse(const std::string& name);
    bool isCutting() const { return cutting_; }

private:
    void scheduleCut(float dt);
    void playEffect();

    bool rectEnabled_[2] = {true, true};
    int cutIndex_ = 0;
    bool cutting_ = false;
    engine::Vec2 cutPoint_;
};

}  // namespace tools
