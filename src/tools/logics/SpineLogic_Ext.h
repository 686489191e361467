#pragma once

#include "tools/logics/Logic_MakeUp.h"
#include "tools/logics/SlotPaint.h"

namespace tools {

// Lips and rouge: the first colour is the first mouth picture, a new canvas gets one dab of a soft base, and
// picks take effect at once. A down only makes the brush paint solid again: after an eraser passed, the lip
// colour paints instead of erasing.
class SpineLogic_Ext : public Logic_MakeUp {
    TOOLS_RUNTIME(SpineLogic_Ext)

    void dataRefresh() override;
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void clearResults() override;
    using Logic_MakeUp::updateIndex;
    void updateIndex(long index) override;

    scribble::ScribbleSpineNode* getCanvas() const;
    const std::string& getTargetPath() const { return paint_.targetPath; }

protected:
    SlotPaint paint_;
};

// A new canvas gets one dab of the brow mask, which stays its brush until another logic loads one.
class SpineLogic_Ext1 : public Logic_MakeUp {
    TOOLS_RUNTIME(SpineLogic_Ext1)

    void dataRefresh() override;
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void clearResults() override;
    using Logic_MakeUp::updateIndex;
    void updateIndex(long index) override;

    scribble::ScribbleSpineNode* getCanvas() const;

protected:
    SlotPaint paint_;
};

}  // namespace tools
