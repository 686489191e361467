#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

// A picture as a widget: anchored in the middle, as large as its picture, which stretches when the size is
// set. It takes no touches unless told to.
class ImageView : public Widget {
public:
    ENGINE_CREATE_FUNC(ImageView)
    // An image view without a picture when the file is missing.
    static ImageView* create(const std::string& path);
    bool init() override;

    // Takes the picture and its size; a missing file keeps the old one.
    void loadTexture(const std::string& path);
    Sprite* getRenderer() const { return picture_.get(); }

    void setContentSize(const Size& size) override;
    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    ImageView();
    ~ImageView() override;

    void onDisplayedColorChanged() override;

private:
    Ptr<Sprite> picture_;
};

}  // namespace engine::ui
