#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class LayerColor;
class Sprite;
}  // namespace engine

namespace engine::ui {

// A container: an optional background colour and picture (stretched over its size), and optionally its
// children clipped to its rectangle. It takes no touches unless told to, and swallows none even then.
class Panel : public Widget {
public:
    ENGINE_CREATE_FUNC(Panel)
    bool init() override;

    void setBackgroundColor(const Color4B& colour);
    void removeBackgroundColor();
    // A missing file keeps the picture there was.
    void setBackgroundImage(const std::string& path);
    void removeBackgroundImage();
    void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const { return clipping_; }
    bool clipsChildren() const override { return clipping_; }

    void setContentSize(const Size& size) override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;
    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    Panel();
    ~Panel() override;

    void onDisplayedColorChanged() override;

private:
    Ptr<LayerColor> colour_;
    Color4B backgroundColour_;
    Ptr<Sprite> picture_;
    bool clipping_ = false;
};

}  // namespace engine::ui
