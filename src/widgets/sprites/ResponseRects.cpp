/*
 * Keeps an ordered list of distinct rectangles and, beside it, a map from index to weak node
 * pointer. The two must change together: adding a node appends its box and keys the node by that
 * last index, and removing a rectangle shifts the keys above it.
 */
#include "widgets/sprites/ResponseRects.h"

#include <algorithm>

namespace widgets {

bool ResponseRects::contains(const engine::Rect& rect) const {
    return std::find(rects_.begin(), rects_.end(), rect) != rects_.end();
}

bool ResponseRects::add(const engine::Rect& rect) {
    if (contains(rect)) return false;
    rects_.push_back(rect);
    return true;
}

bool ResponseRects::addNode(engine::Node* node) {
    if (!node) return false;
    // The box is computed once, so later moves of the node do not change the stored rectangle.
    engine::Rect box = node->getNodeToWorldTransform().apply(engine::Rect{{0, 0}, node->getContentSize()});
    if (!add(box)) return false;
    nodes_.emplace(static_cast<int>(rects_.size()) - 1, node);
    return true;
}

void ResponseRects::removeById(int id) {
    if (id < 0 || id >= static_cast<int>(rects_.size())) return;
    rects_.erase(rects_.begin() + id);
    // Removing id 1 from 0, 1, 2 keeps key 0, drops 1 and turns 2 into 1.
    std::map<int, engine::WeakPtr<engine::Node>> renumbered;
    for (auto& [key, node] : nodes_) {
        if (key < id) renumbered.emplace(key, node);
        if (key > id) renumbered.emplace(key - 1, node);
    }
    nodes_ = std::move(renumbered);
}

void ResponseRects::removeAll() {
    rects_.clear();
    nodes_.clear();
}

engine::Node* ResponseRects::nodeById(int id) const {
    auto found = nodes_.find(id);
    return found == nodes_.end() ? nullptr : found->second.get();
}

// The rectangle stays and keeps its id.
void ResponseRects::forgetNode(int id) {
    nodes_.erase(id);
}

int ResponseRects::indexHolding(engine::Vec2 point) const {
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        if (rects_[i].containsPoint(point)) return static_cast<int>(i);
    }
    return kNone;
}

}  // namespace widgets
