#pragma once

#include <string>

#include "engine/core/Ptr.h"
#include "scribble/PatternLoadDelegate.h"
#include "scribble/ScribblePatternNode.h"

namespace scribble {

class Pattern;

// A pattern canvas that keeps paint inside the areas of a line drawing: it labels the drawing itself on the
// worker and, at each single-point paint, picks the area under the finger as the one to paint in. A stroke's
// later segments stay in the area of its first point.
class ScribbleLineFrameNode : public ScribblePatternNode, public PatternLoadDelegate {
public:
    static constexpr const char* kDebugFile = "pattern_debug.png";

    static ScribbleLineFrameNode* create(const engine::Size& size);

    void loadPercent(Pattern* pattern, float progress) override;
    void loadEnded(Pattern* pattern) override;
    virtual Pattern* getPatternNode() const { return patternNode_.get(); }
    // Drops the old node's report to this canvas.
    virtual void setPatternNode(Pattern* pattern);

    using ScribblePatternNode::setPattern;
    // Loads the drawing into a hidden labelling node; with `async` it is labelled on the worker, without it the
    // raw drawing is the pattern and the delegate hears of the end at once. False when it does not load.
    virtual bool setPattern(const std::string& path, bool async, int tolerance);
    void setLineFrame(engine::Node* node, engine::Vec2 position);
    engine::Node* getLineFrame() const { return lineFrame_.get(); }

    using ScribblePatternNode::paint;
    // Picks the area under the point, then paints there; nothing outside the drawing, without one, or while it
    // is being labelled.
    void paint(engine::Vec2 point) override;
    void paint(engine::Vec2 from, engine::Vec2 to) override;

    // On: the labelled drawing shows instead of the line art and the paint. Off changes nothing.
    void debugPattern(bool on);
    bool isDebugging() const { return debug_; }
    void setDelegate(PatternLoadDelegate* delegate) { delegate_ = delegate; }
    PatternLoadDelegate* getDelegate() const { return delegate_; }

protected:
    ScribbleLineFrameNode();
    ~ScribbleLineFrameNode() override;

private:
    engine::Ptr<Pattern> patternNode_;
    engine::Ptr<engine::Node> lineFrame_;
    PatternLoadDelegate* delegate_ = nullptr;
    bool debug_ = false;
};

}  // namespace scribble
