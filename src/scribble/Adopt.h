#pragma once

namespace scribble {

// Runs init(args...) on a newly allocated node and hands it to the autorelease pool; null when the allocation
// or the init fails (a node whose init failed is let go).
template <typename T, typename... Args>
T* adopt(T* node, const Args&... args) {
    if (!node) return nullptr;
    if (node->init(args...)) {
        node->autorelease();
        return node;
    }
    node->release();
    return nullptr;
}

}  // namespace scribble
