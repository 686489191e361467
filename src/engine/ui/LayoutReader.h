#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace engine::ui {

// What a layout file gives: its tree, its timeline (none when the file has no animations) and the size it
// was made for.
struct LoadedLayout {
    Ptr<Node> root;
    Ptr<Timeline> timeline;
    Size designSize;

    explicit operator bool() const { return root != nullptr; }
};

// Reads ".csb" layout files, found through the search paths. A missing file gives nothing, quietly; a damaged
// one (cut off, wrong types, unknown widget type, values out of range, absurd counts) logs the file and the
// reason and gives nothing either. The tree's "Node" widgets are plain widgets and its sprites LayoutSprites,
// so that the layout pass can pin every one; the root swallows no touches.
class LayoutReader {
public:
    static constexpr int kDeepestNesting = 64;
    static constexpr int kMostWidgets = 10000;
    static constexpr int kMostFrame = 60 * 600;
    static constexpr int kMostKeys = 10000;
    static constexpr int kMostChildren = 1000;
    static constexpr int kMostAnimations = 500;

    static LoadedLayout load(const std::string& path);
    // Only the tree, autoreleased.
    static Node* createNode(const std::string& path);
};

}  // namespace engine::ui
