/*
 * Draws a subtree through a mask. visit() records the stencil begin, the stencil node's own
 * drawing, the content mark, the children and the stencil end into one renderer group, and these
 * calls must stay in that order. The stencil is held beside the children, so each lifecycle
 * override passes its event on by hand.
 */
#include "engine/graphics/ClippingNode.h"

#include "engine/graphics/GLProgram.h"
#include "engine/graphics/GLProgramCache.h"
#include "engine/graphics/GLProgramState.h"
#include "engine/graphics/Renderer.h"

namespace engine {

ClippingNode::ClippingNode() = default;
ClippingNode::~ClippingNode() = default;

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = create();
    if (node) node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(Node* stencil) {
    // Setting the same node again must not send it through onExit() and onEnter().
    if (stencil == stencil_) return;
    if (stencil_ && isRunning()) stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && isRunning()) {
        stencil_->onEnter();
        stencil_->onEnterTransitionDidFinish();
    }
}

void ClippingNode::setAlphaThreshold(float threshold) {
    alphaThreshold_ = threshold;
    // Before the state exists the threshold is only remembered; visit() calls this again after
    // trying to create the state, so an earlier value still reaches the uniform.
    if (alphaTest_) alphaTest_->setUniformFloat(GLProgram::kUniformAlphaThreshold, threshold);
}

// The stencil runs its actions while the clipping node is on stage.
void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    // Leaving mirrors entering: the stencil goes first, then the node itself.
    if (stencil_) stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::visitChildren(Renderer& renderer, uint32_t flags) {
    sortAllChildren();
    const AffineTransform& world = getModelViewTransform();
    std::size_t i = 0;
    // Sorting puts negative orders first. With orders -1, 0 and 2 this loop stops at index 1, the
    // node draws itself, and the second loop visits the other two.
    for (; i < children_.size() && children_[i]->getLocalZOrder() < 0; ++i) children_[i]->visit(renderer, world, flags);
    draw(renderer, world, flags);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world, flags);
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
    if (!isVisible()) return;
    uint32_t flags = processParentFlags(parentTransform, parentFlags);
    if (!stencil_ || !stencil_->isVisible()) {
        // Nothing marks the stencil: everything is outside it.
        if (inverted_) visitChildren(renderer, flags);
        return;
    }
    if (alphaThreshold_ < 1 && !alphaTest_) {
        GLProgramCache* cache = renderer.getProgramCache();
        GLProgram* program = cache ? cache->getGLProgram(GLProgram::kShaderPositionTextureColorAlphaTest) : nullptr;
        if (program) alphaTest_ = GLProgramState::create(program);
        setAlphaThreshold(alphaThreshold_);
    }
    renderer.pushGroup(getGlobalZOrder());
    renderer.addStencilBegin(inverted_);
    GLProgramState* previous = renderer.getProgramOverride();
    // A null override, at threshold 1 or when the program could not be built, lets the whole shape
    // count. The previous override returns before the children are visited, so the alpha test
    // touches the stencil alone.
    renderer.setProgramOverride(alphaThreshold_ < 1 ? alphaTest_.get() : nullptr);
    stencil_->visit(renderer, getModelViewTransform(), flags);
    renderer.setProgramOverride(previous);
    renderer.addStencilContent();
    visitChildren(renderer, flags);
    renderer.addStencilEnd();
    renderer.popGroup();
}

}  // namespace engine
