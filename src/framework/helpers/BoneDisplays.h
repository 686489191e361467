#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Armature;
class ArmatureBone;
class Node;
}  // namespace engine

namespace framework {

// What the helpers do to armature bones alike.
class BoneDisplays {
public:
    // Every bone blends premultiplied alpha.
    static void setPremultipliedBlend(engine::Armature* armature);
    // Shows the node as the bone's display 0, placed at (x, y) of the bone's setup times (1 - scale), and with
    // `scaleNode` scaled to it. False, after a warning, for a missing bone; the node is then left alone.
    static bool dressWithScale(engine::Armature* armature, const std::string& boneName, engine::Node* node, float scale,
                               bool scaleNode);
    // The world point of the middle of the bone's display. A display is no child of the armature: it is drawn
    // through its bone, so its own world is the bone's.
    static engine::Vec2 displayCentreInWorld(const engine::ArmatureBone& bone);
};

}  // namespace framework
