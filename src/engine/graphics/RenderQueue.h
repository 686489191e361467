#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/graphics/BlendFunc.h"
#include "engine/graphics/Vertex2D.h"

namespace engine {

class GLProgramState;

// One thing to draw or do, in the order a drawing pass asked for it.
struct RenderCommand {
    // Clip commands are kinds of their own: they come every frame, and a callback holding a rectangle
    // would cost an allocation each time.
    enum class Kind : uint8_t {
        Triangles,
        Custom,
        Group,
        ScissorBegin,
        ScissorEnd,
        StencilBegin,
        StencilContent,
        StencilEnd
    };
    Kind kind = Kind::Triangles;
    bool inverted = false;  // of a stencil clip
    Rect clip;              // of a scissor clip, in world points
    float globalZ = 0;
    unsigned texture = 0;
    GLProgramState* state = nullptr;
    BlendFunc blend;
    uint32_t firstVertex = 0, vertexCount = 0;
    uint32_t firstIndex = 0, indexCount = 0;
    uint32_t index = 0;  // the group's queue, or the custom callback
};

// The commands of a drawing pass: vertices already in world space, and queues that groups nest.
// Within a queue, commands with a global z other than 0 go by that z; equal z keep the order they came in.
// Targets nest like a stack, so everything a target queued lies after its mark and is dropped back to it.
class RenderQueue {
public:
    struct Mark {
        std::size_t vertices = 0, indices = 0, customs = 0;
        uint32_t root = 0;
        std::size_t groupDepth = 0;
    };

    // A root queue for a new target.
    Mark open();
    // Forgets what was queued since `mark`, the root queue included.
    void close(const Mark& mark);
    // Empties the root queue of `mark`, which stays open.
    void clear(const Mark& mark);
    bool hasOpenGroup(const Mark& mark) const { return groups_.size() > mark.groupDepth + 1; }

    void addTriangles(unsigned texture, GLProgramState* state, const BlendFunc& blend, const Triangles2D& triangles,
                      const AffineTransform& transform, float globalZ);
    void addCustom(float globalZ, std::function<void()> callback);
    void addClip(RenderCommand::Kind kind, const Rect& clip = {}, bool inverted = false);
    void pushGroup(float globalZ);
    void popGroup(const Mark& mark);

    // Calls `visit` for every triangles and custom command under `root`, in drawing order.
    void forEachInOrder(uint32_t root, const std::function<void(const RenderCommand&)>& visit);

    const Vertex2D* vertices() const { return vertices_.data(); }
    const uint16_t* indices() const { return indices_.data(); }
    const std::function<void()>& custom(uint32_t index) const { return customs_[index]; }

private:
    std::vector<RenderCommand>& current() { return queues_[groups_.back()]; }
    uint32_t newQueue();
    void sortQueue(std::vector<RenderCommand>& queue);

    std::vector<std::vector<RenderCommand>> queues_;
    uint32_t usedQueues_ = 0;
    std::vector<uint32_t> groups_;
    std::vector<Vertex2D> vertices_;
    std::vector<uint16_t> indices_;
    std::vector<std::function<void()>> customs_;
    std::vector<RenderCommand> scratch_;
};

}  // namespace engine
