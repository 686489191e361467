#pragma once

#include <map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"
#include "engine/scene/Node.h"

namespace widgets {

// The response rectangles of a touch sprite, in world space, each with the node it was taken from when there
// was one. A rectangle's id is its index, so removing one renumbers the nodes above it. Nodes are not kept
// alive: one that has gone reads as none.
class ResponseRects {
public:
    static constexpr int kNone = -1;

    bool contains(const engine::Rect& rect) const;
    // False, adding nothing, when an equal rectangle is there already.
    bool add(const engine::Rect& rect);
    // The node's box in world space, kept with the node under its id.
    bool addNode(engine::Node* node);
    // An id that is no index changes nothing.
    void removeById(int id);
    void removeAll();
    engine::Node* nodeById(int id) const;
    void forgetNode(int id);
    // The first rectangle holding the point, edges included, or kNone.
    int indexHolding(engine::Vec2 point) const;

    const std::vector<engine::Rect>& rects() const { return rects_; }

private:
    std::vector<engine::Rect> rects_;
    std::map<int, engine::WeakPtr<engine::Node>> nodes_;
};

}  // namespace widgets
