#pragma once

#include <vector>

#include "engine/animation/ArmatureBoneData.h"
#include "engine/animation/Bone.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/BlendFunc.h"

namespace engine {

class Armature;
class Node;

// A bone of an armature with its display list. Any node can be a display; it has no parent, so its world is
// the armature's space, and the armature draws it at the bone's world times the display's own transform.
class ArmatureBone : public Bone {
public:
    ArmatureBone(const ArmatureBoneData& data, ArmatureBone* parent, Armature& armature);
    ~ArmatureBone() override;

    const ArmatureBoneData& getBoneData() const { return boneData_; }
    Armature& getArmature() const { return armature_; }
    int getZ() const { return boneData_.z; }

    // Replaces the display at `index`, or appends it when the index lies past the end.
    void addDisplay(Node* display, int index);
    // -1 hides the bone; an index out of range logs and changes nothing.
    void changeDisplayWithIndex(int index);
    int getDisplayIndex() const { return displayIndex_; }
    std::size_t getDisplayCount() const { return displays_.size(); }
    Node* getDisplay(int index) const;
    // The display shown now, or null.
    Node* getDisplayRenderNode() const { return getDisplay(displayIndex_); }

    // Every picture the bone shows, now and once added later, draws with it; until then each keeps its own.
    void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return blend_; }

    // The bone's space onto the armature's.
    const AffineTransform& getNodeToArmatureTransform() const { return getWorldTransform(); }
    AffineTransform getNodeToWorldTransform() const;

private:
    const ArmatureBoneData& boneData_;
    Armature& armature_;
    std::vector<Ptr<Node>> displays_;
    int displayIndex_ = ArmatureBoneData::kHidden;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    bool blendSet_ = false;
};

}  // namespace engine
