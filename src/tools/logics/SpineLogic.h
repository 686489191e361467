#pragma once

#include "tools/logics/Logic_MakeUp.h"
#include "tools/logics/SlotPaint.h"

namespace tools {

// Paints the picked colour, "makeup/<target>/<index>.png", into the canvas of a skeleton slot. Every down
// re-arms target, blend and solid paint, so the tools that share the slot's canvas each paint their colour.
class SpineLogic : public Logic_MakeUp {
    TOOLS_RUNTIME(SpineLogic)

    void dataRefresh() override;
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void clearResults() override;
    using Logic_MakeUp::updateIndex;
    void updateIndex(long index) override;

    const std::string& getTargetPath() const { return paint_.targetPath; }
    scribble::ScribbleSpineNode* getCanvas() const;

protected:
    SlotPaint paint_;
};

// Colour picks through updateIndex(int) take effect at once.
class SpineLogic1 : public SpineLogic {
    TOOLS_RUNTIME(SpineLogic1)
    using SpineLogic::updateIndex;
    virtual void updateIndex(int index);
};

// Lashes: the picture is chosen by colour and by lash kind.
class SpineLogic3 : public SpineLogic {
    TOOLS_RUNTIME(SpineLogic3)
    using SpineLogic::updateIndex;
    void updateIndex(int index, int kind);
};

// Brows: a new canvas starts with its own target painted in, and every second move smooths the brush's edge.
class SpineLogic1_brow : public SpineLogic {
    TOOLS_RUNTIME(SpineLogic1_brow)
    void dataRefresh() override;
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    using SpineLogic::updateIndex;
    virtual void updateIndex(int index);

private:
    int moves_ = 0;
};

// Not an eraser, whatever its neighbour SpineLogic2 is: a new canvas starts filled with the whole picture,
// and strokes paint the dark circles over it.
class SpineLogic2_Ext : public SpineLogic {
    TOOLS_RUNTIME(SpineLogic2_Ext)
    ~SpineLogic2_Ext() override;
    void dataRefresh() override;
    void clearResults() override {}

private:
    std::string cachedSlot_;
};

}  // namespace tools
