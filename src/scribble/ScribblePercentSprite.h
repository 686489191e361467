#pragma once

#include <functional>
#include <string>

#include "scribble/ScribbleTouchNode.h"

namespace engine {
class Image;
}

namespace scribble {

// A touch canvas that measures how much of its target has been painted (or is left after erasing) and tells
// its owner at the end of every touch whether the work is done. A pixel counts when none of its four bytes is
// zero, in the target and on the canvas alike.
class ScribblePercentSprite : public ScribbleTouchNode {
public:
    using DoneCallback = std::function<void(bool done, ScribblePercentSprite* self)>;
    using BeganCallback = std::function<void()>;

    static ScribblePercentSprite* create(const engine::Size& size);

    // Counts the target's pixels once, then puts it at the canvas centre; false, changing nothing, when the
    // picture does not load.
    bool useTarget(const std::string& path);
    using ScribbleNode::useTarget;
    // The type also chooses the done test: Paint is done at the threshold or above, MaskErase at it or below,
    // other types report nothing.
    bool useBrush(const std::string& path, Scribble::BrushType type);

    int calculatePixcel(const engine::Image* image) const;
    // Visible canvas pixels over the target's; 0 while the target has none. The canvas is read back and counted
    // once for each change made through this node, however often it is asked.
    float getScribblePercent();
    // Whether the canvas pixel under canvas point `p` is visible; false off the canvas.
    bool isRGBAVisible(engine::Vec2 p);

    // Runs the began callback even when disabled.
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;

    virtual float getPercentage() const { return percentage_; }
    virtual void setPercentage(float percentage) { percentage_ = percentage; }
    virtual DoneCallback getScribbleDone() const { return scribbleDone_; }
    virtual void setScribbleDone(DoneCallback callback) { scribbleDone_ = std::move(callback); }
    virtual BeganCallback getTouchBegan() const { return touchBeganCallback_; }
    virtual void setTouchBegan(BeganCallback callback) { touchBeganCallback_ = std::move(callback); }

    int getTargetPixelCount() const { return targetPixelCount_; }

protected:
    ScribblePercentSprite() = default;

private:
    void reportDone();

    float percentage_ = 0;
    DoneCallback scribbleDone_;
    BeganCallback touchBeganCallback_;
    int targetPixelCount_ = 0;
    Scribble::BrushType brushType_ = Scribble::Paint;
    int canvasPixelCount_ = 0;
    unsigned countedRevision_ = ~0u;
};

}  // namespace scribble
