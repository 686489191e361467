#pragma once

#include "engine/scene/Node.h"

namespace engine {

class GLProgramState;

// Shows its children only where its stencil node draws (or only where it does not, when inverted).
// With an alpha threshold below 1, stencil pixels whose alpha is at or below the threshold do not count;
// at 1 the stencil's whole shape counts. Works inside render textures that have a stencil buffer.
class ClippingNode : public Node {
public:
    ENGINE_CREATE_FUNC(ClippingNode)
    static ClippingNode* create(Node* stencil);

    // The stencil is drawn in this node's space; it is not a child.
    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_.get(); }
    void setAlphaThreshold(float threshold);
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

protected:
    ClippingNode();
    ~ClippingNode() override;

private:
    void visitChildren(Renderer& renderer, uint32_t flags);

    Ptr<Node> stencil_;
    Ptr<GLProgramState> alphaTest_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace engine
