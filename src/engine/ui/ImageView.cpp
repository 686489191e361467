/*
 * Draws one Sprite as a widget: loading a picture sets the widget's size, and each size change
 * stretches the sprite to match. The sprite gets its colour, opacity and transform by hand from
 * here, so init must have created it before draw runs.
 */
#include "engine/ui/ImageView.h"

#include "engine/graphics/Sprite.h"
#include "engine/ui/WidgetPictures.h"

namespace engine::ui {

ImageView::ImageView() = default;
ImageView::~ImageView() = default;

ImageView* ImageView::create(const std::string& path) {
    ImageView* view = create();
    if (view) view->loadTexture(path);
    return view;
}

bool ImageView::init() {
    if (!Widget::init()) return false;
    picture_ = Sprite::create();
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void ImageView::loadTexture(const std::string& path) {
    if (WidgetPictures::load(picture_, path)) setContentSize(picture_->getTextureRect().size);
}

void ImageView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    WidgetPictures::stretch(picture_, size);
}

void ImageView::onDisplayedColorChanged() {
    // The picture is null until init creates it, so an earlier colour change is ignored.
    if (!picture_) return;
    picture_->setColor(getDisplayedColor());
    picture_->setOpacity(getDisplayedOpacity());
}

void ImageView::draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) {
    picture_->visit(renderer, transform, flags);
}

}  // namespace engine::ui
