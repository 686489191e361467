#pragma once

#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "scribble/Adopt.h"
#include "scribble/Scribble.h"

namespace engine {
class RenderTexture;
class Sprite;
}  // namespace engine

namespace scribble {

// A node holding an off-screen canvas and a brush, with named target images. It paints into the canvas a whole
// sprite or picture, one dab, the dabs of a segment or a list of dabs. The canvas is centred on the node.
class ScribbleNode : public engine::Node {
public:
    static ScribbleNode* create(const engine::Size& size);
    virtual bool init(const engine::Size& size);

    engine::RenderTexture* getCanvas() const { return canvas_.get(); }
    const engine::Size& getCanvasSize() const { return canvasSize_; }
    Scribble* getScribble() const { return scribble_.get(); }

    void antiAliasing();
    void disAntiAliasing();
    void setAntiAliasingBrush(bool antiAliasing);
    bool setBrushSolid(bool solid, float rate);
    void setBrushAlphaTestValue(float value);

    // Loads the brush picture, re-rendered at `scale` when that is not 1, and sets the blend; false, with
    // brush, blend and type as they were, when the path is empty or the picture does not load.
    bool useBrush(const std::string& path, Scribble::BrushType type, float scale = 1.0f);
    // Only switches the blend: the cheap call between strokes.
    bool useBrush(Scribble::BrushType type);

    // Keeps a target picture under its path, placed at `position` (canvas coordinates) the first time only;
    // false when the picture does not load.
    bool addTarget(const std::string& path, engine::Vec2 position);
    bool addTarget(const std::string& path);
    // The stored target moved to `position` becomes the brush's target.
    bool useTarget(const std::string& path, engine::Vec2 position);
    // The stored target, where it stands (the canvas centre when new), becomes the brush's target.
    bool useTarget(const std::string& path);
    bool useTarget(engine::Sprite* target, engine::Vec2 position);
    bool useTarget(engine::Sprite* target);

    // Raised by every paint and reset: what measures the canvas counts again only when this has moved.
    unsigned getCanvasRevision() const { return canvasRevision_; }

    // Full opacity and a white tint for the canvas, then a transparent canvas.
    bool resetCanvas();

    // Draws the sprite into the canvas with its own transform: no brush, no dabs.
    virtual bool paint(engine::Sprite* sprite);
    // The picture with its bottom-left corner on the canvas's; false when it does not load.
    virtual bool paint(const std::string& path);
    // Dabs at world points.
    virtual void paint(engine::Vec2 point);
    virtual void paint(engine::Vec2 from, engine::Vec2 to);
    virtual void paint(const std::vector<engine::Vec2>& points);

protected:
    ScribbleNode();
    ~ScribbleNode() override;

    // A new brush around an empty sprite, with its program, the Paint type and a solid fill.
    static void prepareBrush(Scribble& brush);
    void replaceScribble(std::unique_ptr<Scribble> scribble) { scribble_ = std::move(scribble); }

private:
    using Node::init;

    std::map<std::string, engine::Ptr<engine::Sprite>> targets_;
    engine::Ptr<engine::RenderTexture> canvas_;
    engine::Size canvasSize_;
    std::unique_ptr<Scribble> scribble_;
    unsigned canvasRevision_ = 0;
};

}  // namespace scribble
