#pragma once

#include <string>

#include "engine/animation/BoneData.h"
#include "engine/animation/BonePose.h"
#include "engine/core/Geometry.h"

namespace engine {

// A bone as it stands now: its pose in its parent, and its world, which maps the bone's space onto the space of
// the skeleton or armature. The world is brought up to date by updateWorldTransform(), parents before children.
class Bone {
public:
    Bone(const BoneData& data, Bone* parent) : data_(data), parent_(parent), pose_(data.setup) {}
    virtual ~Bone() = default;
    Bone(const Bone&) = delete;
    Bone& operator=(const Bone&) = delete;

    const BoneData& getData() const { return data_; }
    const std::string& getName() const { return data_.name; }
    Bone* getParent() const { return parent_; }

    const BonePose& getPose() const { return pose_; }
    BonePose& getPose() { return pose_; }
    void setPose(const BonePose& pose) { pose_ = pose; }
    float getX() const { return pose_.x; }
    float getY() const { return pose_.y; }
    float getRotation() const { return pose_.rotation; }
    float getScaleX() const { return pose_.scaleX; }
    float getScaleY() const { return pose_.scaleY; }
    void setPosition(float x, float y) { pose_.x = x, pose_.y = y; }
    void setRotation(float degrees) { pose_.rotation = degrees; }
    void setScale(float scaleX, float scaleY) { pose_.scaleX = scaleX, pose_.scaleY = scaleY; }
    void setToSetupPose() { pose_ = data_.setup; }

    void updateWorldTransform();
    // The bone's space onto the skeleton's or armature's, as of the last update.
    const AffineTransform& getWorldTransform() const { return world_; }
    Vec2 localToWorld(Vec2 local) const { return world_.apply(local); }
    float getWorldX() const { return world_.tx; }
    float getWorldY() const { return world_.ty; }

private:
    const BoneData& data_;
    Bone* parent_;
    BonePose pose_;
    AffineTransform world_;
};

}  // namespace engine
