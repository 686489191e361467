#pragma once

#include <string>

namespace engine {
class Armature;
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
};

}  // namespace framework
