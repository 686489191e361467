#pragma once

#include <string>

#include "engine/core/Ptr.h"
#include "scribble/Scribble.h"
#include "tools/logics/Logic_MakeUp.h"

namespace engine {
class Armature;
class ArmatureBone;
}  // namespace engine
namespace scribble {
class ScribbleArmatureNode;
}

namespace tools {

// Paints the picture of the picked colour, "makeup/<target>/<index>.png", into a canvas on a bone. A new
// pick is taken up at the next down.
class Logic_10 : public Logic_MakeUp {
    TOOLS_RUNTIME(Logic_10)

    void dataRefresh() override;
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void clearResults() override;
    using Logic_MakeUp::updateIndex;
    void updateIndex(long index) override;

    const std::string& getTargetPath() const { return targetPath_; }

protected:
    // A canvas this logic makes starts with one dab of the target picture itself.
    void setUp(bool prepainted);
    // Target, blend and solid rate again, so that tools sharing the canvas each paint their own colour.
    void rearm(scribble::Scribble::BrushType type, float solidRate, bool reloadBrush);
    void retarget();

    engine::Armature* armature_ = nullptr;
    engine::WeakPtr<scribble::ScribbleArmatureNode> canvas_;
    std::string targetPath_;

private:
    void createCanvas(engine::ArmatureBone* bone, bool prepainted);
};

// Logic_10 whose new canvas starts with the target picture painted in.
class Logic_12 : public Logic_10 {
    TOOLS_RUNTIME(Logic_12)
    void dataRefresh() override;
};

// Colour picks through updateIndex(int) take effect at once, before the next down.
class MyLogic_4 : public Logic_10 {
    TOOLS_RUNTIME(MyLogic_4)
    using Logic_10::updateIndex;
    virtual void updateIndex(int index);
};

// As MyLogic_4, blending its colour over what is painted, a little at a time.
class MyLogic_4_s : public Logic_10 {
    TOOLS_RUNTIME(MyLogic_4_s)
    void touchDown(const engine::Vec2& point) override;
    using Logic_10::updateIndex;
    virtual void updateIndex(int index);
};

// As MyLogic_4_s with straight-alpha blending.
class MyLogic_4_s_alpha : public Logic_10 {
    TOOLS_RUNTIME(MyLogic_4_s_alpha)
    void touchDown(const engine::Vec2& point) override;
    using Logic_10::updateIndex;
    virtual void updateIndex(int index);
};

}  // namespace tools
