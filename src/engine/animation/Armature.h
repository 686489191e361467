#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class ArmatureAnimation;
class ArmatureBone;
class ArmatureData;

// An armature on stage, made by name from the data the game added to the data manager. Its bones are posed,
// their transforms valid, as soon as it is made; it draws each bone's display, the bones in order of their z.
class Armature : public Node {
public:
    // Null, logged, when no armature of that name is known.
    static Armature* create(const std::string& name);
    bool initWithName(const std::string& name);

    ArmatureBone* getBone(const std::string& name) const;
    // By name, in the order of the names.
    const std::map<std::string, ArmatureBone*>& getBoneMap() const { return boneMap_; }
    // Root first, each after its parent.
    const std::vector<std::unique_ptr<ArmatureBone>>& getBones() const { return bones_; }
    ArmatureAnimation* getAnimation() const { return animation_.get(); }
    ArmatureData* getArmatureData() const { return data_.get(); }
    const std::string& getArmatureName() const;

    // Brings every bone's world up to date.
    void updateBones();
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    Armature();
    ~Armature() override;

private:
    void makeBones();
    void makeDisplays(ArmatureBone& bone);

    Ptr<ArmatureData> data_;
    std::vector<std::unique_ptr<ArmatureBone>> bones_;
    std::map<std::string, ArmatureBone*> boneMap_;
    std::vector<ArmatureBone*> drawOrder_;
    std::unique_ptr<ArmatureAnimation> animation_;
};

}  // namespace engine
