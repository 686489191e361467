#pragma once

#include <functional>
#include <string>

#include "engine/core/Ptr.h"
#include "scribble/Scribble.h"

namespace engine {
class SkeletonNode;
class Slot;
}  // namespace engine
namespace scribble {
class ScribbleSpineNode;
}

namespace tools {

class OperateLogic;
struct ToolBean;

// What the skeleton paint logics share: the slot canvas they paint in, kept in the canvas cache under the slot's
// name, so that every tool of a scene on that slot paints into one canvas. The first logic set up on a slot
// makes the canvas at its target picture's size; the others find it.
class SlotPaint {
public:
    using Step = std::function<void(scribble::ScribbleSpineNode*)>;

    // How a logic sets up its slot; the unset steps are the reference paint logic's.
    struct Recipe {
        bool armCached = true;  // a cached canvas takes this logic's target and brush
        bool quietWithoutSlot = false;
        scribble::Scribble::BrushType brush = scribble::Scribble::Paint;
        Step beforeShowing;  // on a new canvas, before it is in the scene
        Step afterShowing;
        int z = -1000;  // behind the model
    };

    std::string targetPath;
    engine::SkeletonNode* skeleton = nullptr;
    engine::WeakPtr<scribble::ScribbleSpineNode> canvas;

    // The bean's skeleton and slot, each logged when missing; null without either.
    engine::Slot* findSlot(const ToolBean* bean, bool quietWithoutSlot = false);
    // Finds or makes the slot canvas; `targetPath` must be set first.
    void setUp(const ToolBean* bean, const Recipe& recipe);
    // A stroke begins: the canvas takes this logic's target, blend and solid paint again, and counts among the
    // logic's results.
    void rearm(OperateLogic& logic, scribble::Scribble::BrushType type, const std::string& reloadBrush = {});
    void paint(const engine::Vec2& previous, const engine::Vec2& current) const;
    void retarget() const;
    // The paint fades to black and out; the canvas stays on the slot, empty.
    void fadeAway() const;

    // A picture path from a pattern of one "%s" and one "%ld", or of one "%ld" alone.
    static std::string format(const char* pattern, const std::string& text, long index);
    static std::string format(const char* pattern, long index);

private:
    scribble::ScribbleSpineNode* create(const ToolBean* bean, engine::Slot* slot, const Recipe& recipe);
};

}  // namespace tools
