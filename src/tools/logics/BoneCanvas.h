#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Armature;
class ArmatureBone;
}  // namespace engine

namespace scribble {
class ScribbleArmatureNode;
class ScribbleNode;
}  // namespace scribble

namespace tools {

struct ToolBean;

// What the armature logics share about the canvases they paint on bones: a bone canvas is the bone's display
// and is found there again by any later logic on that bone.
class BoneCanvas {
public:
    static constexpr const char* kWrongModel = "传入数据与逻辑处理类所需数据不符...";
    static constexpr const char* kNoBone = "逻辑要操作的骨骼不存在：%s";

    // The bean's model when it is an armature; otherwise null, logged when `complain`.
    static engine::Armature* armatureOf(const ToolBean* bean, bool complain = true);
    // A point of what the bone shows, in the world. A bone's display has no parent: the armature draws it at the
    // bone's place, so its own transform alone would leave out the bone and the armature.
    static engine::Vec2 displayToWorld(engine::ArmatureBone* bone, engine::Vec2 point);
    // The canvas the bone shows now, if it shows one.
    static scribble::ScribbleArmatureNode* on(engine::ArmatureBone* bone);
    // The size of a picture, loaded through the texture cache; nothing when it does not load.
    static std::optional<engine::Size> pictureSize(const std::string& path);
    // Makes the canvas the bone's display 0 and shows it.
    static void showOn(scribble::ScribbleArmatureNode* canvas, engine::ArmatureBone* bone);
    // Smooth sampling of the canvas picture, so that the bone's scale does not show its pixels.
    static void smooth(scribble::ScribbleArmatureNode* canvas);
    // The paint fades to black and out in 0.3 s; then the canvas is empty and opaque again. A bone display is
    // outside the scene graph, so it is marked running for the fade only.
    static void fadeAway(scribble::ScribbleNode* canvas);
};

}  // namespace tools
