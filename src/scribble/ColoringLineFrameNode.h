#pragma once

#include <string>

#include "engine/core/Ptr.h"
#include "scribble/ColoringNode.h"
#include "scribble/PatternLoadDelegate.h"

namespace scribble {

class Pattern;

// A colouring node whose template is a labelled line drawing; it can draw into another node's canvas.
class ColoringLineFrameNode : public ColoringNode, public PatternLoadDelegate {
public:
    static constexpr const char* kDebugFile = "pattern_debug.png";

    static ColoringLineFrameNode* create(const std::string& path);
    // Template and line frame both of the picture; the template's areas come with a pattern.
    bool init(const std::string& path);
    // Draws into `canvas`, which stays its owner's too; no template until a pattern is given.
    static ColoringLineFrameNode* createWithCanvas(engine::RenderTexture* canvas);
    bool init(engine::RenderTexture* canvas);

    void loadPercent(Pattern* pattern, float progress) override;
    void loadEnded(Pattern* pattern) override;
    virtual Pattern* getPatternNode() const { return patternNode_.get(); }
    // Drops the old node's report to this one.
    virtual void setPatternNode(Pattern* pattern);
    void initPattern(const std::string& templatePath) override;

    // Labels the drawing on the worker; its line art becomes the template. False when it does not load.
    bool setPattern(const std::string& path, int tolerance);
    // Takes a node that someone else labels; its line art becomes the template.
    void setPattern(Pattern* pattern);
    // The labelled picture becomes the template's areas.
    void updatePattern();
    void debugPattern(bool on);
    bool isDebugging() const { return debug_; }
    void setDelegate(PatternLoadDelegate* delegate) { delegate_ = delegate; }
    PatternLoadDelegate* getDelegate() const { return delegate_; }

protected:
    ColoringLineFrameNode();
    ~ColoringLineFrameNode() override;

private:
    engine::Ptr<Pattern> patternNode_;
    PatternLoadDelegate* delegate_ = nullptr;
    bool debug_ = false;
};

}  // namespace scribble
