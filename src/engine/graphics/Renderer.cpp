/*
 * Takes drawing requests for a stack of targets, with the screen at the bottom, and turns them
 * into batched GL calls. Requests go into the RenderQueue; flushTarget() then binds a target,
 * applies its pending clear and plays its queue through execute(), which joins neighbouring
 * triangles of one material until flushBatch() uploads them. exec_ holds the clip state of the
 * running flush and is saved around nested ones. useMaterial() skips GL calls by remembering what
 * is bound, so code that changes GL state behind its back must invalidate that cache. Before
 * init() queued commands are dropped, not drawn.
 */
#include "engine/graphics/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/graphics/GLContextLife.h"
#include "engine/graphics/GLProgram.h"
#include "engine/graphics/GLProgramCache.h"
#include "engine/graphics/GLProgramState.h"
#include "engine/graphics/GLView.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/LinkedProgram.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
// Two triangles share the edge between vertices 1 and 2, so four vertices make a quad.
constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 3, 2, 1};
// The batch is indexed with 16 bits, which caps how many vertices one draw call can reach.
constexpr std::size_t kMaxBatchVertices = UINT16_MAX;

struct PixelRect {
    GLint x, y;
    GLsizei width, height;
};

PixelRect roundedPixels(const Rect& r) {
    // Rounds the edges, not the size, so that adjoining rectangles stay adjoining: 0.4 to 10.4 and
    // 10.4 to 20.4 become 0 to 10 and 10 to 20. Sizes are held at 0 or more, as GL rejects
    // negative ones.
    auto x0 = static_cast<GLint>(std::lround(r.getMinX())), y0 = static_cast<GLint>(std::lround(r.getMinY()));
    auto x1 = static_cast<GLint>(std::lround(r.getMaxX())), y1 = static_cast<GLint>(std::lround(r.getMaxY()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Maps world points [0, w] x [0, h] onto the target, column-major.
void orthographic(const Size& size, float out[16]) {
    std::fill(out, out + 16, 0.0f);
    // Scale on the diagonal, translation in elements 12 and 13. With a width of 200, x = 150 maps
    // to 150 * 0.01 - 1 = 0.5.
    out[0] = 2.0f / size.width;
    out[5] = 2.0f / size.height;
    out[10] = -1.0f;
    out[12] = -1.0f;
    out[13] = -1.0f;
    out[15] = 1.0f;
}
}  // namespace

Renderer::Renderer() {
    // The screen target exists before init(), so targets_.back() is valid from the start.
    Target screen;
    screen.isScreen = true;
    pushTarget(screen);
}

Renderer::~Renderer() {
    if (!ready_) return;
    // GL objects go while their context still counts as alive; ending its life comes last.
    programCache_.reset();
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
    if (warmUpFramebuffer_) glDeleteFramebuffers(1, &warmUpFramebuffer_);
    if (warmUpTexture_) glDeleteTextures(1, &warmUpTexture_);
    GLContextLife::end();
}

void Renderer::init() {
    if (ready_) return;
    ready_ = true;
    // Begun before the first GL objects are made, since holders such as RenderTexture tie theirs
    // to the current context.
    GLContextLife::begin();
    programCache_ = std::make_unique<GLProgramCache>(*this);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
}

GLView* Renderer::view() const {
    return Director::getInstance()->getOpenGLView();
}

GLProgramState* Renderer::defaultState() {
    // Looked up on first use and then kept. It stays null until init() has built the cache.
    if (!defaultState_ && programCache_) {
        defaultState_ = programCache_->getProgramState(GLProgram::kShaderPositionTextureColor);
    }
    return defaultState_;
}

Renderer::Material Renderer::drawnMaterial() {
    Material material = batchMaterial_;
    // An opaque white vertex colour multiplies by 1, so such a batch can use the plain state.
    // Batches with another state or no texture keep their own, and so does everything until
    // plainState_ has been made.
    if (material.state != defaultState() || !plainState_ || !material.texture) return material;
    bool white = std::all_of(batchVertices_.begin(), batchVertices_.end(), [](const Vertex2D& vertex) {
        return vertex.color.r == 255 && vertex.color.g == 255 && vertex.color.b == 255 && vertex.color.a == 255;
    });
    if (white) material.state = plainState_;
    return material;
}

// --- Frames ---------------------------------------------------------------------------------------

void Renderer::beginScreenFrame(const Color4F& clearColor, bool toScreen) {
    while (targets_.size() > 1) {
        // Flushes and pops abandoned targets, so that the screen is both the first and the last
        // entry below.
        ENGINE_WARN("a render texture was begun and never ended");
        popRenderTarget();
    }
    Target& screen = targets_.front();
    queue_.clear(screen.mark);
    drawCalls_ = 0;
    // With toScreen false the scene may still queue as usual, but flushTarget() throws the
    // commands away.
    screen.rasterize = toScreen && ready_ && view();
    if (!screen.rasterize) return;
    screen.size = view()->getDesignResolutionSize();
    clearRenderTarget(clearColor, true, true, 0);
    // Made once the window shows its first picture, so that the launch waits for one program less.
    if (!plainState_ && shownFrame_ && programCache_) {
        plainState_ = programCache_->getProgramState(GLProgram::kShaderPositionTexture);
    }
}

void Renderer::endScreenFrame() {
    shownFrame_ = shownFrame_ || targets_.front().rasterize;
    flushTarget(0);
    // The screen is drawn only between the two frame calls; a flush at another time empties its
    // queue.
    targets_.front().rasterize = false;
}

// --- Queueing -------------------------------------------------------------------------------------

void Renderer::addTriangles(unsigned texture, GLProgramState* state, const BlendFunc& blend,
                            const Triangles2D& triangles, const AffineTransform& transform, float globalZ) {
    // Chosen at queueing time, so a later change of the override leaves queued commands alone.
    // Draws without a texture keep their state.
    if (override_ && texture) state = override_;
    queue_.addTriangles(texture, state, blend, triangles, transform, globalZ);
}

void Renderer::addQuad(unsigned texture, GLProgramState* state, const BlendFunc& blend, const Quad2D& quad,
                       const AffineTransform& transform, float globalZ) {
    // Reads four vertices from topLeft onwards, so the corners of Quad2D must lie next to each
    // other in memory.
    Triangles2D triangles{&quad.topLeft, 4, kQuadIndices, 6};
    addTriangles(texture, state, blend, triangles, transform, globalZ);
}

bool Renderer::drawsNothing(const Texture2D& texture, GLProgramState* state, const BlendFunc& blend) {
    // Skipping is right only with the default state: another program could put out colour even
    // where the texture is clear.
    if (override_ || !texture.isClear() || !blend.keepsTargetUnderClear()) return false;
    return !state || state == defaultState();
}

void Renderer::addCustom(float globalZ, std::function<void()> callback) {
    queue_.addCustom(globalZ, std::move(callback));
}

void Renderer::addScissorBegin(const Rect& worldRect) {
    queue_.addClip(RenderCommand::Kind::ScissorBegin, worldRect);
}

void Renderer::addScissorEnd() {
    queue_.addClip(RenderCommand::Kind::ScissorEnd);
}

void Renderer::addStencilBegin(bool inverted) {
    queue_.addClip(RenderCommand::Kind::StencilBegin, {}, inverted);
}

void Renderer::addStencilContent() {
    queue_.addClip(RenderCommand::Kind::StencilContent);
}

void Renderer::addStencilEnd() {
    queue_.addClip(RenderCommand::Kind::StencilEnd);
}

void Renderer::pushGroup(float globalZ) {
    queue_.pushGroup(globalZ);
}

void Renderer::popGroup() {
    queue_.popGroup(targets_.back().mark);
}

void Renderer::render() {
    // Flushing empties the target's queues, which would pull an open group away from the caller
    // still filling it.
    if (queue_.hasOpenGroup(targets_.back().mark)) return;
    flushTarget(targets_.size() - 1);
}

bool Renderer::isCulled(const Rect& worldBox) const {
    // The visible rectangle describes the screen, so it says nothing about what an off-screen
    // target can show.
    if (!isDrawingToScreen() || !view()) return false;
    return !view()->getVisibleRect().intersectsRect(worldBox);
}

// --- Targets --------------------------------------------------------------------------------------

void Renderer::pushTarget(Target target) {
    // A fresh serial for each push lets useMaterial() tell two targets apart even if they take the
    // same place in the stack.
    target.serial = nextSerial_++;
    target.mark = queue_.open();
    targets_.push_back(target);
}

void Renderer::pushRenderTarget(unsigned framebuffer, int width, int height, bool hasStencil) {
    Target target;
    target.framebuffer = framebuffer;
    target.size = {static_cast<float>(width), static_cast<float>(height)};
    target.hasStencil = hasStencil;
    // Unlike the screen, an off-screen target may be drawn at any time, inside a frame or not.
    target.rasterize = true;
    pushTarget(target);
}

void Renderer::popRenderTarget() {
    if (targets_.size() <= 1) {
        ENGINE_ASSERT(false, "render target stack underflow");
        return;
    }
    // The flush needs the queue and the stack entry, so both are given up only after it.
    flushTarget(targets_.size() - 1);
    queue_.close(targets_.back().mark);
    targets_.pop_back();
}

void Renderer::clearRenderTarget(const Color4F& color, bool clearColor, bool clearStencil, int stencil) {
    Target& target = targets_.back();
    // Requests add up until the next flush, and the last value of each kind wins. The clear runs
    // ahead of the queue, even if it was asked for after some drawing.
    target.clearColor = target.clearColor || clearColor;
    if (clearColor) target.color = color;
    target.clearStencil = target.clearStencil || clearStencil;
    if (clearStencil) target.stencil = stencil;
}

void Renderer::bindTarget(const Target& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    Rect viewport{Vec2{}, target.size};
    // Design coordinates are mapped to the window for the screen; elsewhere one point is one
    // pixel.
    if (target.isScreen && view()) viewport = view()->designToDrawable(viewport);
    PixelRect pixels = roundedPixels(viewport);
    glViewport(pixels.x, pixels.y, pixels.width, pixels.height);
}

void Renderer::applyPendingClear(Target& target) {
    if (!target.clearColor && !target.clearStencil) return;
    GLbitfield mask = 0;
    if (target.clearColor) {
        glClearColor(target.color.r, target.color.g, target.color.b, target.color.a);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    // A target without a stencil buffer skips this part. Depth is cleared along with the stencil.
    if (target.clearStencil && (target.hasStencil || target.isScreen)) {
        glClearStencil(target.stencil);
        glStencilMask(0xFF);
        mask |= GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    }
    // glClear obeys the scissor and the write masks, so leftovers from earlier drawing would limit
    // it.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (mask) glClear(mask);
    // Dropped even if nothing was cleared, so a stencil request that can't be met doesn't linger.
    target.clearColor = target.clearStencil = false;
}

Rect Renderer::toTargetPixels(const Target& target, const Rect& worldRect) const {
    if (target.isScreen && view()) return view()->designToDrawable(worldRect);
    return worldRect;
}

// --- Drawing a target's queue ---------------------------------------------------------------------

void Renderer::flushTarget(std::size_t index) {
    Target& target = targets_[index];
    if (!ready_ || !target.rasterize) {
        queue_.clear(target.mark);
        return;
    }
    // A custom command may draw into a render texture while this target is being drawn: keep our place.
    ExecState outer = exec_;
    bool nested = flushDepth_ > 0;
    // Triangles already batched belong to the outer target, so they must be drawn while exec_ and
    // the bound framebuffer are still its own.
    flushBatch();
    ++flushDepth_;
    // Starts without clips: those of the outer target don't reach into this one.
    exec_ = ExecState{};
    exec_.target = index;
    bindTarget(target);
    applyPendingClear(target);
    resetDrawState();
    queue_.forEachInOrder(target.mark.root, [this](const RenderCommand& command) { execute(command); });
    flushBatch();
    resetDrawState();
    --flushDepth_;
    // Looked up again by index, because a callback may have pushed targets and moved the vector,
    // which would leave `target` dangling.
    queue_.clear(targets_[index].mark);
    exec_ = outer;
    if (nested) {
        // Gives the interrupted flush its framebuffer, scissor and stencil test back. The cache is
        // invalidated since this flush bound its own program, texture and projection.
        bindTarget(targets_[exec_.target]);
        applyScissor();
        if (exec_.stencilDepth > exec_.skippedStencils) applyStencilContentTest();
        invalidateStateCache();
    }
}

void Renderer::resetDrawState() {
    // GL dithers by default; the game compares and saves pixels, which must come out exact.
    glDisable(GL_DITHER);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    invalidateStateCache();
}

void Renderer::invalidateStateCache() {
    // Values that match no real program, texture or blend, so the next useMaterial() sets
    // everything anew.
    boundProgram_ = ~0u;
    appliedState_ = nullptr;
    boundTexture_ = ~0u;
    boundBlend_ = {~0u, ~0u};
    projectedTarget_ = 0;
}

void Renderer::execute(const RenderCommand& command) {
    switch (command.kind) {
        case RenderCommand::Kind::ScissorBegin:
            return pushScissor(command.clip);
        case RenderCommand::Kind::ScissorEnd:
            return popScissor();
        case RenderCommand::Kind::StencilBegin:
            return beginStencilClip(command.inverted);
        case RenderCommand::Kind::StencilContent:
            return drawStencilContent();
        case RenderCommand::Kind::StencilEnd:
            return endStencilClip();
        default:
            break;
    }
    if (command.kind == RenderCommand::Kind::Custom) {
        // Earlier triangles must reach GL before the callback draws, or the order would change.
        flushBatch();
        // Copied: the callback may queue more and move the list it lives in.
        std::function<void()> callback = queue_.custom(command.index);
        if (callback) callback();
        // It may have bound other framebuffers, programs or textures.
        bindTarget(targets_[exec_.target]);
        invalidateStateCache();
        return;
    }
    Material material{command.texture, command.state ? command.state : defaultState(), command.blend};
    // Without any program there is nothing to draw with, as when the default state isn't
    // available.
    if (!material.state) return;
    // The batch goes on while texture, state and blend match and the indices still fit. With 65533
    // vertices waiting, a quad would make 65537, so it starts a new batch. A single command fits
    // an empty batch, since RenderQueue turns larger ones away.
    if (!batchVertices_.empty() &&
        (!(material == batchMaterial_) || batchVertices_.size() + command.vertexCount > kMaxBatchVertices)) {
        flushBatch();
    }
    batchMaterial_ = material;
    auto base = static_cast<uint16_t>(batchVertices_.size());
    const Vertex2D* vertices = queue_.vertices() + command.firstVertex;
    batchVertices_.insert(batchVertices_.end(), vertices, vertices + command.vertexCount);
    const uint16_t* indices = queue_.indices() + command.firstIndex;
    // With 8 vertices already in the batch, index 3 of this command becomes 11.
    for (uint32_t i = 0; i < command.indexCount; ++i) batchIndices_.push_back(static_cast<uint16_t>(base + indices[i]));
}

void Renderer::useMaterial(const Material& material) {
    GLProgram* program = material.state->getGLProgram();
    const LinkedProgram* linked = program->linked();
    const Target& target = targets_[exec_.target];
    bool programChanged = linked->name() != boundProgram_;
    if (programChanged) {
        glUseProgram(linked->name());
        boundProgram_ = linked->name();
    }
    // Uniforms belong to a program, so a change of either program or state applies the state
    // again. Clearing projectedTarget_ makes the projection go out again too.
    if (programChanged || material.state != appliedState_) {
        material.state->apply();
        appliedState_ = material.state;
        if (linked->samplerLocation() >= 0) glUniform1i(linked->samplerLocation(), 0);
        projectedTarget_ = 0;
    }
    // The matrix depends on the target's size, so it is sent once for each target and program in
    // use.
    if (projectedTarget_ != target.serial && linked->mvpLocation() >= 0) {
        float projection[16];
        orthographic(target.size, projection);
        glUniformMatrix4fv(linked->mvpLocation(), 1, GL_FALSE, projection);
        projectedTarget_ = target.serial;
    }
    if (material.texture != boundTexture_) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, material.texture);
        // Unit 0 is the one the sampler was pointed at above.
        boundTexture_ = material.texture;
    }
    if (!(material.blend == boundBlend_)) {
        if (material.blend.isDisabled()) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            glBlendFunc(material.blend.src, material.blend.dst);
        }
        boundBlend_ = material.blend;
    }
}

void Renderer::flushBatch() {
    if (batchVertices_.empty()) return;
    // Decided at this point because the colour test needs every vertex of the finished batch.
    useMaterial(drawnMaterial());
    std::size_t vertexBytes = batchVertices_.size() * sizeof(Vertex2D);
    std::size_t indexBytes = batchIndices_.size() * sizeof(uint16_t);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    // Grown, never shrunk: a settled game uploads into buffers it already has.
    if (vertexBytes > vertexBufferBytes_) {
        // At least doubles, so a slowly growing scene reallocates rarely: 1200 bytes asked of a
        // 1000-byte buffer give 2000. The null data only reserves space; the upload follows.
        vertexBufferBytes_ = std::max(vertexBytes, vertexBufferBytes_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBufferBytes_), nullptr, GL_DYNAMIC_DRAW);
    }
    if (indexBytes > indexBufferBytes_) {
        indexBufferBytes_ = std::max(indexBytes, indexBufferBytes_ * 2);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBufferBytes_), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), batchVertices_.data());
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), batchIndices_.data());
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex2D));
    glEnableVertexAttribArray(GLProgram::kAttributeIndexPosition);
    glEnableVertexAttribArray(GLProgram::kAttributeIndexColor);
    glEnableVertexAttribArray(GLProgram::kAttributeIndexTexCoord);
    glVertexAttribPointer(GLProgram::kAttributeIndexPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex2D, position)));
    // Normalised, so colour bytes 0 to 255 arrive in the shader as 0 to 1. With a buffer bound,
    // the pointer arguments are offsets into it.
    glVertexAttribPointer(GLProgram::kAttributeIndexColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex2D, color)));
    glVertexAttribPointer(GLProgram::kAttributeIndexTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex2D, texCoord)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batchIndices_.size()), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
    batchVertices_.clear();
    batchIndices_.clear();
}

// --- Scissor and stencil --------------------------------------------------------------------------

void Renderer::pushScissor(const Rect& worldRect) {
    // Triangles batched so far belong to the clip in force before this one. The other clip methods
    // flush first for the same reason.
    flushBatch();
    if (exec_.scissorDepth >= kMaxScissorDepth) {
        ENGINE_ASSERT(false, "scissor clips nested too deep");
        return;
    }
    Rect clip = worldRect;
    if (exec_.scissorDepth > 0) {
        // A nested clip can only narrow the one around it. Rectangles that don't meet can yield a
        // negative size, which is made empty so that nothing shows.
        clip = exec_.scissors[exec_.scissorDepth - 1].intersection(worldRect);
        if (clip.size.width < 0 || clip.size.height < 0) clip.size = {0, 0};
    }
    exec_.scissors[exec_.scissorDepth++] = clip;
    applyScissor();
}

void Renderer::popScissor() {
    flushBatch();
    if (exec_.scissorDepth > 0) --exec_.scissorDepth;
    applyScissor();
}

Rect Renderer::getScissorRect() const {
    return exec_.scissorDepth > 0 ? exec_.scissors[exec_.scissorDepth - 1] : Rect{Vec2{}, targets_[exec_.target].size};
}

void Renderer::applyScissor() {
    if (exec_.scissorDepth == 0) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Worked out afresh from the stack and the target, which lets flushTarget() call this to
    // restore the clip after a nested flush.
    PixelRect pixels = roundedPixels(toTargetPixels(targets_[exec_.target], exec_.scissors[exec_.scissorDepth - 1]));
    glEnable(GL_SCISSOR_TEST);
    glScissor(pixels.x, pixels.y, pixels.width, pixels.height);
}

void Renderer::beginStencilClip(bool inverted) {
    flushBatch();
    if (exec_.stencilDepth >= kMaxStencilNesting) {
        // Clips beyond the limit are only counted, so that endStencilClip() can pair their ends
        // without touching the stored ones.
        ++exec_.stencilOverflow;
        return;
    }
    const Target& target = targets_[exec_.target];
    // Each usable clip owns one stencil bit, and skipped ones take none: at depth 3 with one
    // skipped, the layer is 2 and its bit 4.
    int layer = exec_.stencilDepth - exec_.skippedStencils;
    bool usable = (target.hasStencil || target.isScreen) && layer < kStencilLayers;
    exec_.stencilSkipped[exec_.stencilDepth++] = !usable;
    if (!usable) {
        // GL state stays as it was, so what follows is drawn under the layers already in force.
        ++exec_.skippedStencils;
        ENGINE_LOG("stencil clip skipped: no stencil buffer, or no stencil bit left");
        return;
    }
    auto bit = static_cast<GLuint>(1u << layer);
    glEnable(GL_STENCIL_TEST);
    // Confines both the clear and the marks to this layer's bit; the bits of the outer clips
    // survive.
    glStencilMask(bit);
    // An inverted layer starts all set and the stencil clears its marks; the content test is the same.
    glClearStencil(inverted ? 0xFF : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // Every pixel fails the test, so the fail operation, GL_REPLACE, writes the reference wherever
    // the shape is drawn. No colour is written meanwhile.
    glStencilFunc(GL_NEVER, inverted ? 0 : 0xFF, bit);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
}

void Renderer::drawStencilContent() {
    flushBatch();
    // Overflowed and skipped clips never changed the masks or the test, so there is nothing to
    // switch.
    if (exec_.stencilOverflow > 0 || exec_.stencilDepth == 0 || exec_.stencilSkipped[exec_.stencilDepth - 1]) return;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    applyStencilContentTest();
}

void Renderer::applyStencilContentTest() {
    int layers = exec_.stencilDepth - exec_.skippedStencils;
    if (layers <= 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    // A pixel must lie inside all open layers. Three layers give mask 7, and the test passes only
    // where the low three bits are all set.
    auto mask = static_cast<GLuint>((1u << layers) - 1);
    glEnable(GL_STENCIL_TEST);
    // Content must not disturb the marks it is tested against.
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(mask), mask);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::endStencilClip() {
    flushBatch();
    if (exec_.stencilOverflow > 0) {
        --exec_.stencilOverflow;
        return;
    }
    if (exec_.stencilDepth == 0) return;
    // Lowers the depth first, then reads the flag of the clip being closed.
    if (exec_.stencilSkipped[--exec_.stencilDepth]) {
        --exec_.skippedStencils;
        return;
    }
    // Colour may still be masked if the content step never came. The test then falls back to the
    // outer layers, or is switched off when none is left.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    applyStencilContentTest();
}

// --- Loading and tests ----------------------------------------------------------------------------

void Renderer::warmUp(GLProgramState* state, const BlendFunc& blend) {
    if (!ready_ || !state) return;
    // One white pixel and its framebuffer are made on first use and kept for later calls.
    if (!warmUpFramebuffer_) {
        const uint8_t white[4] = {255, 255, 255, 255};
        glGenTextures(1, &warmUpTexture_);
        glBindTexture(GL_TEXTURE_2D, warmUpTexture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        // The default filter expects mipmaps, without which the texture would count as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glGenFramebuffers(1, &warmUpFramebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, warmUpFramebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, warmUpTexture_, 0);
    }
    Quad2D quad;
    quad.topLeft = {{0, 1}, {255, 255, 255, 255}, {0, 1}};
    quad.bottomLeft = {{0, 0}, {255, 255, 255, 255}, {0, 0}};
    quad.topRight = {{1, 1}, {255, 255, 255, 255}, {1, 1}};
    quad.bottomRight = {{1, 0}, {255, 255, 255, 255}, {1, 0}};
    // Saved and put back, so warming up doesn't show in the frame's count of draw calls.
    unsigned drawCalls = drawCalls_;
    pushRenderTarget(warmUpFramebuffer_, 1, 1, false);
    addQuad(warmUpTexture_, state, blend, quad, AffineTransform::identity(), 0);
    // Popping flushes the target, which issues the draw right away.
    popRenderTarget();
    drawCalls_ = drawCalls;
    // The shader is built when the draw is carried out, not when it is asked for.
    glFinish();
}

bool Renderer::readPixels(unsigned framebuffer, int x, int y, int width, int height, uint8_t* rgba) {
    if (!ready_ || width <= 0 || height <= 0 || !rgba) return false;
    // Triangles merged but not yet drawn would otherwise be absent from the pixels.
    flushBatch();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Inside a flush, drawing goes on afterwards and needs its framebuffer back; otherwise the
    // next flush binds its own.
    if (flushDepth_ > 0) bindTarget(targets_[exec_.target]);
    return true;
}

Image* Renderer::readScreenPixels(const Rect& designRect) {
    if (!ready_ || !view()) return nullptr;
    PixelRect pixels = roundedPixels(view()->designToDrawable(designRect));
    std::vector<uint8_t> rows(static_cast<std::size_t>(pixels.width) * pixels.height * 4);
    // Framebuffer 0 is the window's own. A rectangle that rounds to no pixels makes the read fail,
    // and the result is null.
    if (!readPixels(0, pixels.x, pixels.y, pixels.width, pixels.height, rows.data())) return nullptr;
    std::vector<uint8_t> upright(rows.size());
    std::size_t stride = static_cast<std::size_t>(pixels.width) * 4;
    for (GLsizei row = 0; row < pixels.height; ++row) {
        // GL delivers the bottom row first, so the rows are copied in reverse order.
        std::copy_n(rows.data() + row * stride, stride, upright.data() + (pixels.height - 1 - row) * stride);
    }
    Image* image = Image::create();
    if (!image->initWithRawData(upright.data(), upright.size(), pixels.width, pixels.height)) return nullptr;
    return image;
}

}  // namespace engine
