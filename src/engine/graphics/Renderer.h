#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/graphics/BlendFunc.h"
#include "engine/graphics/RenderQueue.h"
#include "engine/graphics/Vertex2D.h"

namespace engine {

class GLProgramCache;
class GLProgramState;
class GLView;
class Image;
class Texture2D;

// Draws what a drawing pass queues. Nodes queue triangles in world points during visit(); commands that share
// texture, program state and blend are merged into one draw call. Commands with a global z other than 0 go
// by that z before the tree order applies, within their group (a clipping node is one group).
//
// Targets nest: the screen, begun and ended by the director, and render textures. The screen maps design
// points through the view; a render texture maps one point to one pixel. A target's commands are drawn when
// it is popped, or at render(). With the screen pass not rasterised, screen commands are dropped unseen while
// render textures still draw for real.
//
// Scissor and stencil calls are made by custom commands, while the queue is drawn.
class Renderer {
public:
    static constexpr int kMaxScissorDepth = 16;
    static constexpr int kStencilLayers = 8;  // one stencil bit each
    static constexpr int kMaxStencilNesting = 16;

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Called once a GL context exists.
    void init();
    bool isReady() const { return ready_; }
    // With `toScreen` false the pass runs but nothing reaches the screen.
    void beginScreenFrame(const Color4F& clearColor, bool toScreen);
    void endScreenFrame();

    // --- Queueing, from visit() and draw() ----------------------------------------------------
    // A texture of 0 draws untextured. A null state draws with the built-in textured program.
    void addTriangles(unsigned texture, GLProgramState* state, const BlendFunc& blend, const Triangles2D& triangles,
                      const AffineTransform& transform, float globalZ);
    void addQuad(unsigned texture, GLProgramState* state, const BlendFunc& blend, const Quad2D& quad,
                 const AffineTransform& transform, float globalZ);
    // Runs `callback` in drawing order, with everything queued before it already drawn.
    void addCustom(float globalZ, std::function<void()> callback);
    // True when drawing `texture` this way would change no pixel: a clear texture through the plain program (or
    // none of the node's own), blended so that a clear pixel keeps what is under it. Not worth queueing.
    bool drawsNothing(const Texture2D& texture, GLProgramState* state, const BlendFunc& blend);
    // Clips, queued in drawing order; a clipping node puts them and what they clip in a group of its own.
    // A scissor clip is a rectangle in world points; see beginStencilClip() for stencil clips.
    void addScissorBegin(const Rect& worldRect);
    void addScissorEnd();
    void addStencilBegin(bool inverted);
    void addStencilContent();
    void addStencilEnd();
    // Commands queued until popGroup() are ordered among themselves and drawn where the group stands.
    void pushGroup(float globalZ);
    void popGroup();
    // While set, textured commands are queued with this state instead of their own (stencil drawing).
    void setProgramOverride(GLProgramState* state) { override_ = state; }
    GLProgramState* getProgramOverride() const { return override_; }
    // Draws what the current target has queued, now. Deferred to the end of the group when one is open.
    void render();

    // True when `worldBox` is off the visible screen: only the screen pass culls.
    bool isCulled(const Rect& worldBox) const;
    bool isDrawingToScreen() const { return targets_.size() == 1; }

    // --- Render targets ---------------------------------------------------------------------------
    void pushRenderTarget(unsigned framebuffer, int width, int height, bool hasStencil);
    // Draws what the target queued into it, then returns to the target below.
    void popRenderTarget();
    // Clears the current render target before anything queued into it is drawn.
    void clearRenderTarget(const Color4F& color, bool clearColor, bool clearStencil, int stencil);

    // --- While drawing: scissor and stencil, for custom commands ---------------------------------
    // Clips to `worldRect` (world points), within any clip already in force.
    void pushScissor(const Rect& worldRect);
    void popScissor();
    bool isScissorEnabled() const { return exec_.scissorDepth > 0; }
    // The clip in force, in world points.
    Rect getScissorRect() const;
    // Starts a stencil layer: what is drawn next marks the stencil (nothing shows) until drawStencilContent();
    // then only what falls inside the marks (outside, when inverted) shows, until endStencilClip().
    void beginStencilClip(bool inverted);
    void drawStencilContent();
    void endStencilClip();

    // --- Loading and tests ------------------------------------------------------------------------
    // Draws once, off screen, with this state and blend: pays shader compilation while a scene loads.
    void warmUp(GLProgramState* state, const BlendFunc& blend);
    // The screen's pixels under `designRect` (design points), at drawable resolution, row 0 on top,
    // bytes as they are. Read it before the frame is swapped.
    Image* readScreenPixels(const Rect& designRect);
    // Rows bottom-up, as GL reads them; false when nothing can be read.
    bool readPixels(unsigned framebuffer, int x, int y, int width, int height, uint8_t* rgba);
    GLProgramCache* getProgramCache() { return programCache_.get(); }
    // Draw calls made since the last beginScreenFrame().
    unsigned getDrawCallCount() const { return drawCalls_; }

private:
    struct Target {
        unsigned framebuffer = 0;
        Size size;  // in world points
        bool hasStencil = false;
        bool isScreen = false;
        bool rasterize = false;
        bool clearColor = false, clearStencil = false;
        Color4F color;
        int stencil = 0;
        uint32_t serial = 0;
        RenderQueue::Mark mark;
    };
    struct ExecState {
        std::size_t target = 0;  // index in targets_
        Rect scissors[kMaxScissorDepth];
        int scissorDepth = 0;
        int stencilDepth = 0;  // clips begun and not ended, skipped ones included
        bool stencilSkipped[kMaxStencilNesting] = {};
        int skippedStencils = 0;
        int stencilOverflow = 0;
    };
    struct Material {
        unsigned texture = 0;
        GLProgramState* state = nullptr;
        BlendFunc blend;
        bool operator==(const Material&) const = default;
    };

    void flushTarget(std::size_t index);
    void execute(const RenderCommand& command);
    void flushBatch();
    void useMaterial(const Material& material);
    void bindTarget(const Target& target);
    void applyPendingClear(Target& target);
    void pushTarget(Target target);
    void applyScissor();
    void applyStencilContentTest();
    void resetDrawState();
    void invalidateStateCache();
    Rect toTargetPixels(const Target& target, const Rect& worldRect) const;
    GLView* view() const;
    GLProgramState* defaultState();
    // The batch's material, with the default program traded for the plain one when every corner is white.
    Material drawnMaterial();

    bool ready_ = false;
    std::unique_ptr<GLProgramCache> programCache_;
    RenderQueue queue_;
    std::vector<Target> targets_;
    ExecState exec_;
    int flushDepth_ = 0;
    GLProgramState* override_ = nullptr;
    GLProgramState* defaultState_ = nullptr;
    GLProgramState* plainState_ = nullptr;
    bool shownFrame_ = false;

    std::vector<Vertex2D> batchVertices_;
    std::vector<uint16_t> batchIndices_;
    Material batchMaterial_;
    unsigned vertexBuffer_ = 0, indexBuffer_ = 0;
    std::size_t vertexBufferBytes_ = 0, indexBufferBytes_ = 0;

    // What GL has now, so that unchanged state is not sent again; reset whenever others may have touched it.
    unsigned boundProgram_ = ~0u;
    const GLProgramState* appliedState_ = nullptr;
    unsigned boundTexture_ = ~0u;
    BlendFunc boundBlend_{~0u, ~0u};
    uint32_t projectedTarget_ = 0;  // serial of the target whose projection was sent
    uint32_t nextSerial_ = 1;

    unsigned warmUpTexture_ = 0, warmUpFramebuffer_ = 0;
    unsigned drawCalls_ = 0;
};

}  // namespace engine
