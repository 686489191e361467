/*
 * Sets a bone's world to its parent's world times its own pose, or to the pose alone at a root.
 */
#include "engine/animation/Bone.h"

namespace engine {

void Bone::updateWorldTransform() {
    AffineTransform local = pose_.toTransform();
    world_ = parent_ ? parent_->getWorldTransform() * local : local;
}

}  // namespace engine
