#pragma once

#include <optional>
#include <vector>

#include "scribble/ScribbleTouchNode.h"

namespace engine {
class ArmatureBone;
}

namespace scribble {

// A touch canvas shown as the display of an armature bone, so that paint shows where the bone's picture was.
// World points are first divided out of the armature's translation and scale (no turn), then go through the
// canvas's usual conversion, which the bone's transform takes part in.
class ScribbleArmatureNode : public ScribbleTouchNode {
public:
    // The bone display's own placement, as the armature file gives it (skews in radians).
    struct SkinData {
        float x = 0, y = 0;
        int zOrder = 0;
        float skewX = 0, skewY = 0;
        float scaleX = 1, scaleY = 1;
        float tweenRotate = 0;
        bool isUseColorInfo = false;
        int a = 255, r = 255, g = 255, b = 255;
    };

    static ScribbleArmatureNode* create(const engine::Size& size);
    bool init(const engine::Size& size) override;

    void setArmatureTransform(const engine::AffineTransform& transform) { armatureTransform_ = transform; }
    const engine::AffineTransform& getArmatureTransform() const { return armatureTransform_; }
    // Nothing when the armature's transform has no scale to divide by.
    std::optional<engine::Vec2> positionInArmature(engine::Vec2 p) const;

    void paint(engine::Vec2 point) override;
    void paint(engine::Vec2 from, engine::Vec2 to) override;
    void paint(const std::vector<engine::Vec2>& points) override;
    using ScribbleNode::paint;

    virtual void setSkinData(const SkinData& data);
    virtual const SkinData& getSkinData() const { return skinData_; }
    // Applies no skin placement.
    virtual void setBone(engine::ArmatureBone* bone);
    virtual engine::ArmatureBone* getBone() const { return bone_; }

    void updateArmatureTransform();
    // The armature's matrix is not used: the bone's own transform is.
    void setAdditionalTransform(const engine::AffineTransform* ignored);
    // Position and turn read from the node's transform; a hidden canvas gets scale 0.
    void updateTransform();

    // With a bone, the node's transform is the bone's onto the armature after the skin placement.
    engine::AffineTransform getNodeToParentTransform() const override;
    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform,
               uint32_t parentFlags) override;

protected:
    ScribbleArmatureNode() = default;

private:
    engine::AffineTransform armatureTransform_;
    SkinData skinData_;
    engine::ArmatureBone* bone_ = nullptr;
    engine::AffineTransform skinTransform_;
    bool hasBoneTransform_ = false;
};

}  // namespace scribble
