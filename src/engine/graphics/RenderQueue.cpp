/*
 * Records the commands of nested drawing targets and plays them back in z order. Vertices, indices
 * and callbacks lie in shared arrays that commands refer to by position, so the arrays may grow
 * and move. The top of groups_ names the queue that takes new commands; a group is a command in
 * its parent queue that points to a child queue, entered during playback. Marks restore state by
 * cutting the arrays back, so targets must be closed in the reverse order of opening.
 */
#include "engine/graphics/RenderQueue.h"

#include <algorithm>

namespace engine {

namespace {
// Stable, and without the buffer std::stable_sort asks the heap for: the runs it sorts are short.
void insertionSortByZ(RenderCommand* first, RenderCommand* last) {
    // The strict comparison stops at an equal z, which is what keeps the sort stable.
    for (RenderCommand* i = first + 1; i < last; ++i) {
        RenderCommand moving = *i;
        RenderCommand* j = i;
        for (; j > first && (j - 1)->globalZ > moving.globalZ; --j) *j = *(j - 1);
        *j = moving;
    }
}
}  // namespace

uint32_t RenderQueue::newQueue() {
    // Queues past usedQueues_ are spare and get reused with their capacity. Adding one may move
    // the others.
    if (usedQueues_ == queues_.size()) queues_.emplace_back();
    queues_[usedQueues_].clear();
    return usedQueues_++;
}

RenderQueue::Mark RenderQueue::open() {
    Mark mark{vertices_.size(), indices_.size(), customs_.size(), newQueue(), groups_.size()};
    groups_.push_back(mark.root);
    return mark;
}

void RenderQueue::close(const Mark& mark) {
    // clear() keeps the root queue and its group entry; the two lines after it give those up as
    // well.
    clear(mark);
    groups_.resize(mark.groupDepth);
    usedQueues_ = mark.root;
}

void RenderQueue::clear(const Mark& mark) {
    vertices_.resize(mark.vertices);
    indices_.resize(mark.indices);
    customs_.resize(mark.customs);
    queues_[mark.root].clear();
    usedQueues_ = mark.root + 1;
    groups_.resize(mark.groupDepth + 1);
}

void RenderQueue::addTriangles(unsigned texture, GLProgramState* state, const BlendFunc& blend,
                               const Triangles2D& triangles, const AffineTransform& transform, float globalZ) {
    // Indices are 16-bit, so a larger mesh is dropped whole rather than split.
    if (triangles.vertexCount == 0 || triangles.indexCount == 0 || triangles.vertexCount > UINT16_MAX) return;
    RenderCommand command;
    command.kind = RenderCommand::Kind::Triangles;
    command.globalZ = globalZ;
    command.texture = texture;
    command.state = state;
    command.blend = blend;
    command.firstVertex = static_cast<uint32_t>(vertices_.size());
    command.vertexCount = triangles.vertexCount;
    command.firstIndex = static_cast<uint32_t>(indices_.size());
    command.indexCount = triangles.indexCount;
    for (uint32_t i = 0; i < triangles.vertexCount; ++i) {
        Vertex2D vertex = triangles.vertices[i];
        vertex.position = transform.apply(vertex.position);
        vertices_.push_back(vertex);
    }
    // Indices stay relative to the command's own first vertex; the renderer shifts them when it
    // batches.
    indices_.insert(indices_.end(), triangles.indices, triangles.indices + triangles.indexCount);
    current().push_back(command);
}

void RenderQueue::addCustom(float globalZ, std::function<void()> callback) {
    RenderCommand command;
    command.kind = RenderCommand::Kind::Custom;
    command.globalZ = globalZ;
    command.index = static_cast<uint32_t>(customs_.size());
    customs_.push_back(std::move(callback));
    current().push_back(command);
}

void RenderQueue::addClip(RenderCommand::Kind kind, const Rect& clip, bool inverted) {
    RenderCommand command;
    command.kind = kind;
    command.clip = clip;
    command.inverted = inverted;
    // Clips keep z 0. A neighbour with another z is sorted out from between begin and end, so
    // clipped content needs z 0 in this queue or a z 0 group.
    current().push_back(command);
}

void RenderQueue::pushGroup(float globalZ) {
    RenderCommand command;
    command.kind = RenderCommand::Kind::Group;
    command.globalZ = globalZ;
    // Taken before current(), since a new queue may move the vector that current() refers into.
    command.index = newQueue();
    current().push_back(command);
    groups_.push_back(command.index);
}

void RenderQueue::popGroup(const Mark& mark) {
    // The target's root queue stays, whatever surplus calls come in.
    if (hasOpenGroup(mark)) groups_.pop_back();
}

void RenderQueue::sortQueue(std::vector<RenderCommand>& queue) {
    auto nonZero = [](const RenderCommand& c) { return c.globalZ != 0; };
    if (std::none_of(queue.begin(), queue.end(), nonZero)) return;
    // Splits by sign in arrival order, so only the two outer parts need sorting: 1, 0, -2, 0, -3
    // becomes -3, -2, 0, 0, 1.
    scratch_.clear();
    for (const auto& c : queue) {
        if (c.globalZ < 0) scratch_.push_back(c);
    }
    std::size_t negatives = scratch_.size();
    for (const auto& c : queue) {
        if (c.globalZ == 0) scratch_.push_back(c);
    }
    std::size_t zeros = scratch_.size();
    for (const auto& c : queue) {
        if (c.globalZ > 0) scratch_.push_back(c);
    }
    insertionSortByZ(scratch_.data(), scratch_.data() + negatives);
    insertionSortByZ(scratch_.data() + zeros, scratch_.data() + scratch_.size());
    std::copy(scratch_.begin(), scratch_.end(), queue.begin());
}

void RenderQueue::forEachInOrder(uint32_t root, const std::function<void(const RenderCommand&)>& visit) {
    // Each queue is sorted on entry, so a group's z places it among its siblings and the z values
    // inside it count only there.
    sortQueue(queues_[root]);
    // By index: a custom callback may queue more, and the queues may move.
    for (std::size_t i = 0; i < queues_[root].size(); ++i) {
        RenderCommand command = queues_[root][i];
        if (command.kind == RenderCommand::Kind::Group) {
            forEachInOrder(command.index, visit);
        } else {
            visit(command);
        }
    }
}

}  // namespace engine
