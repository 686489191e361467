#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "scribble/BoundaryFillNode.h"

namespace engine {
class Image;
}

namespace scribble {

class PatternLoadDelegate;

// Labels every closed area of a line drawing with a colour of its own, on a worker thread, telling its delegate
// of the progress every frame and of the end once. The labelled picture is the region map of the line-frame
// canvases and the colouring nodes.
class Pattern : public BoundaryFillNode {
public:
    static constexpr engine::Color3B _patternStartColor{10, 10, 10};
    static constexpr engine::Color3B _patternEndColor{250, 250, 250};
    static constexpr int _patternColorStep = 5;

    static Pattern* create(const std::string& path);
    bool init(const std::string& path) override;

    // The label colours: blue outermost, red fastest, 49 steps each.
    static const std::vector<engine::Color4B>& palette();

    // Labels on a worker, which owns the pixels until the engine thread takes the result back at a frame; the
    // node stays alive until then. A second call during a run does nothing.
    void fillPatternAsync();
    // Labels here and now; the texture and the delegate hear of it at the next frame.
    void fillPattern();
    bool isLabelling() const { return run_ != nullptr; }
    bool isAsync() const { return async_; }
    int getFillCount() const { return fillCount_; }
    float getProgress() const { return progress_; }

    // A new picture of the pixels (autoreleased); null during a run.
    engine::Image* getPatternImage() const;
    // Saved without alpha.
    bool savePattern(const std::string& path) const;

    void loadPercent(float dt);
    void refreshPatternData();
    void setDelegate(PatternLoadDelegate* delegate) { delegate_ = delegate; }
    PatternLoadDelegate* getDelegate() const { return delegate_; }

protected:
    Pattern();
    ~Pattern() override;

private:
    struct Run;
    void takeBack(Run& run);
    void logStart() const;
    void logEnd() const;

    int fillCount_ = 0;
    float progress_ = 0;
    bool async_ = false;
    PatternLoadDelegate* delegate_ = nullptr;
    std::shared_ptr<Run> run_;
};

}  // namespace scribble
