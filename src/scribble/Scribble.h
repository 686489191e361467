#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"

namespace engine {
class GLProgramState;
class RenderTexture;
class Sprite;
class Texture2D;
}  // namespace engine

namespace scribble {

// The brush: stamps dabs of its sprite into a canvas. A dab's colour is not the brush picture's: the brush
// program samples the target image under the dab, so painting uncovers the target stroke by stroke. The brush
// picture gives the dab its shape; the type chooses how a dab meets the canvas.
class Scribble {
public:
    enum BrushType : int {
        Paint = 0,       // replaces the canvas (premultiplied "over" when anti-aliasing was on as the type was set)
        Blend = 1,       // premultiplied "over"
        AlphaBlend = 2,  // straight-alpha "over"
        MaskErase = 3,   // multiplies the canvas by the dab's alpha
        Erase = 4,       // clears the canvas
    };

    explicit Scribble(engine::Sprite* brush);
    virtual ~Scribble();
    Scribble(const Scribble&) = delete;
    Scribble& operator=(const Scribble&) = delete;

    // Gives the brush a program of its own; the owner calls it right after construction.
    virtual void setBrushShader();
    virtual void setBrushType(BrushType type);
    // A sprite showing the target's texture already keeps the old one, position and all.
    virtual void setTarget(engine::Sprite* target);
    // The sprite that places dabs inside the target image.
    virtual engine::Sprite* getTarget() const { return target_.get(); }

    engine::Sprite* getBrush() const { return brush_.get(); }
    BrushType getBrushType() const { return brushType_; }
    bool isAntiAliasingBrush() const { return antiAliasingBrush_; }

    // The whole texture becomes the brush picture.
    void setBrush(engine::Texture2D* texture);
    void setBrushTexture();
    void setTargetTexture(engine::Sprite* target);
    void setTargetSolid(bool solid, float rate);
    void setBrushAlphaTestValue(float value);
    void setTargetAlphaTestValue(float value);
    // Leaves the blend alone: a Paint brush takes the new blend only when its type is set again.
    void setAntiAliasingBrush(bool antiAliasing);
    // Aims the target sampling at a dab centred on canvas point `p`; the sprite arguments are not used.
    void setPaintPosition(engine::Sprite* brush, engine::Sprite* target, engine::Vec2 p);

    // Points are in world space; the sprite argument is not used.
    void paint(engine::Sprite* unused, engine::RenderTexture* canvas, engine::Vec2 p);
    // The dabs of a segment, a quarter brush width apart, `to` left out.
    void paint(engine::Sprite* unused, engine::RenderTexture* canvas, engine::Vec2 from, engine::Vec2 to);
    void paint(engine::Sprite* unused, engine::RenderTexture* canvas, const std::vector<engine::Vec2>& points);

    void antiAliasing(engine::RenderTexture* canvas);
    void disAntiAliasing(engine::RenderTexture* canvas);
    // Our canvases never listen for the trips to the background, so there is nothing to stop listening to.
    void removeTargetObserver(engine::RenderTexture* canvas) {}

    // The distance between the dabs of a segment: a quarter of the brush's width at its x scale, at least 1.
    float segmentStep() const;

protected:
    engine::GLProgramState* programState() const;
    // Stores `sprite` in `held` unless it is null or shows the texture `held` already shows, so that the old
    // sprite stays, position and all; true when it was stored.
    static bool replaceSprite(engine::Ptr<engine::Sprite>& held, engine::Sprite* sprite);
    // Builds the brush program from the fragment source and puts it on the brush with default uniforms.
    void installProgram(const char* fragmentSource);
    // The top-left corner, in target pixels, of the target image under a dab centred on canvas point `q`;
    // false when there is no sprite to place it by.
    bool dabCorner(engine::Vec2 q, engine::Vec2& corner) const;

private:
    engine::Ptr<engine::Sprite> brush_;
    BrushType brushType_ = Paint;
    engine::Ptr<engine::Sprite> target_;
    bool antiAliasingBrush_ = false;
};

}  // namespace scribble
