#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"
#include "engine/input/Touch.h"

namespace engine {

enum class ResolutionPolicy {
    EXACT_FIT,     // stretch the design resolution over the frame
    NO_BORDER,     // cover the frame, cutting off what does not fit
    SHOW_ALL,      // show all of the design resolution, with bands where it does not fit
    FIXED_HEIGHT,  // keep the height, widen or narrow the visible width
    FIXED_WIDTH,   // keep the width, make the visible height taller or shorter
};

struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
};

// The drawing surface. The frame is the surface's size in pixels when the game started; the scene is laid out
// in design points over it. A window that is resized later shows the same frame, scaled and centred in its
// drawable, so nothing the game placed ever moves.
class GLView : public Ref {
public:
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    virtual bool isOpenGLReady() = 0;
    virtual void swapBuffers() = 0;
    // Asks the platform to close the surface.
    virtual void end() = 0;
    virtual const std::string& getViewName() const { return viewName_; }

    const Size& getFrameSize() const { return frameSize_; }
    virtual void setFrameSize(float width, float height);
    // The drawable's size in pixels now; the frame is fitted into it with padding.
    void setDrawableSize(float width, float height);
    const Size& getDrawableSize() const { return drawableSize_; }
    // Where the frame lies in the drawable, in drawable pixels (bottom-left origin, as GL counts).
    Rect getFrameRectInDrawable() const;

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Rect getVisibleRect() const { return {getVisibleOrigin(), getVisibleSize()}; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // The design resolution's rectangle in frame pixels.
    const Rect& getViewPortRect() const { return viewPort_; }

    // Maps a design-point rectangle to drawable pixels: what glViewport and glScissor want for the screen.
    Rect designToDrawable(const Rect& designRect) const;

    // Touches in frame pixels, y down, from the top-left of the frame.
    void handleTouchesBegin(int count, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int count, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int count, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int count, const intptr_t ids[], const float xs[], const float ys[]);
    // Lifts every finger at once, as a cancel: the window lost focus, or the app went to the background.
    void cancelAllTouches();
    std::size_t activeTouchCount() const { return touches_.size(); }

    Vec2 frameToDesign(Vec2 framePoint) const;
    // A drawable pixel (y down) to frame pixels (y down), undoing the padding of a resized surface.
    Vec2 drawableToFrame(Vec2 drawablePoint) const;

protected:
    GLView() = default;
    ~GLView() override;
    std::string viewName_;

private:
    void updateDesignResolution();
    enum class Phase { Began, Moved, Ended, Cancelled };
    void dispatchTouches(Phase phase, int count, const intptr_t ids[], const float xs[], const float ys[]);

    Size frameSize_;
    Size drawableSize_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::NO_BORDER;
    float scaleX_ = 1, scaleY_ = 1;
    Rect viewPort_;
    std::map<intptr_t, Ptr<Touch>> touches_;
    int nextTouchId_ = 0;
};

}  // namespace engine
