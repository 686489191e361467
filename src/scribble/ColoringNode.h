#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"
#include "engine/scene/Node.h"
#include "scribble/Adopt.h"

namespace engine {
class GLProgramState;
class Image;
class RenderTexture;
class Sprite;
class Texture2D;
}  // namespace engine

namespace scribble {

// Tap-to-colour: a template picture splits the drawing into areas of distinct flat colours, and a tap paints
// every pixel of the tapped area's colour into the canvas at once, flat or as a gradient across the area.
class ColoringNode : public engine::Node {
public:
    enum ColoringMode : int {
        kColorModelPlat = 0,
        kColorModelSmoothH = 1,
        kColorModelSmoothV = 2,
        kColorModelSmoothP = 3,
    };
    // An area's first and last column and row, rows counted from the top.
    struct ColoringArea {
        int minX, maxX, minY, maxY;
    };
    static constexpr int kBoundsSide = 256;

    static ColoringNode* create(const std::string& templatePath, const std::string& lineFramePath);
    // False when either picture does not load.
    bool init(const std::string& templatePath, const std::string& lineFramePath);

    virtual void setBrushShader();
    // Colours the area under the world point; false when there is none, it is outside, or it was the last one.
    virtual bool coloring(engine::Vec2 worldPoint);
    virtual void uploadRenderPara();
    virtual void initCanvas(const engine::Size& size);
    virtual void initRenderPara();
    virtual void initPattern(const std::string& templatePath);
    virtual engine::Sprite* getTemplate() const { return template_.get(); }
    virtual void setTemplate(engine::Sprite* sprite);
    virtual engine::RenderTexture* getCanvas() const { return canvas_.get(); }

    void setColoringMode(ColoringMode mode);
    ColoringMode getColoringMode() const { return coloringMode_; }
    void setStartColor(engine::Color4B colour);
    engine::Color4B getStartColor() const { return startColor_; }
    engine::Color4B getTouchedColor() const { return touchedColor_; }
    // False on the background: the colour of any of the template's corners.
    bool insideLineframe(engine::Vec2 worldPoint) const;
    // Paints the template's black pixels in the current mode.
    void drawLineFrame();
    void reset();
    engine::Sprite* getLineFrame() const { return lineFrame_.get(); }
    engine::Image* getTemplateImage() const { return templateImage_.get(); }
    engine::Texture2D* getShapeBoundsTexture() const { return shapeBounds_.get(); }

    // A 256 x 256 lookup keyed by the area colours' red and green: each area's bounds as shares of the picture.
    static engine::Texture2D* getShapeBounds(const engine::Image* image);

protected:
    ColoringNode();
    ~ColoringNode() override;

    engine::GLProgramState* programState() const;
    void setCanvas(engine::RenderTexture* canvas);
    // The template's pictures for the program: its texture, size and area bounds.
    void useTemplatePicture(engine::Image* image);
    // A swallowing listener that colours the tapped area and claims the touch only then; with `ignoreOutside`
    // true at the time, taps on the background are left to others.
    void listenForTaps(std::function<bool()> ignoreOutside);

private:
    using Node::init;
    void drawTemplate();

    engine::Ptr<engine::Sprite> template_;
    engine::Ptr<engine::Sprite> lineFrame_;
    engine::Ptr<engine::RenderTexture> canvas_;
    ColoringMode coloringMode_ = kColorModelPlat;
    engine::Color4B startColor_{0, 0, 0, 0};
    engine::Color4B endColor_{0, 0, 0, 0};
    engine::Ptr<engine::Texture2D> shapeBounds_;
    engine::Ptr<engine::Image> templateImage_;
    engine::Color4F clearColor_{1, 1, 1, 1};
    engine::Color4B touchedColor_{0, 0, 0, 255};
};

}  // namespace scribble
