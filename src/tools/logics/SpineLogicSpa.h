#pragma once

#include "tools/logics/Logic_MakeUp.h"
#include "tools/logics/SlotPaint.h"

namespace tools {

// The spa's paint logic: its canvas lies above the model, its brush picture is loaded again at every down,
// and the spa can stop it painting while the tool stays usable.
class SpineLogicSpa : public Logic_MakeUp {
    TOOLS_RUNTIME(SpineLogicSpa)

    void dataRefresh() override;
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void clearResults() override;
    using Logic_MakeUp::updateIndex;
    void updateIndex(long index) override;

    scribble::ScribbleSpineNode* getCanvas() const;
    const std::string& getTargetPath() const { return paint_.targetPath; }

    // Strokes paint only while this is set.
    bool paintFlag = true;

protected:
    SlotPaint paint_;
};

// Colour picks through updateIndex(int) take effect at once.
class SpineLogic1_Spa : public SpineLogicSpa {
    TOOLS_RUNTIME(SpineLogic1_Spa)
    using SpineLogicSpa::updateIndex;
    virtual void updateIndex(int index);
};

}  // namespace tools
