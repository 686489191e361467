/*
 * Draws a widget's background, a colour layer under a picture, and optionally clips the widget to
 * its rectangle. The layer and the sprite are not children: setContentSize() sizes them,
 * onDisplayedColorChanged() tints them and draw() visits them, so each setter runs the first two
 * after a change.
 */
#include "engine/ui/Panel.h"

#include "engine/graphics/LayerColor.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/WidgetPictures.h"

namespace engine::ui {

// Defined here, where LayerColor and Sprite are complete types, since the header only declares
// them.
Panel::Panel() = default;
Panel::~Panel() = default;

bool Panel::init() {
    if (!Widget::init()) return false;
    setSwallowTouches(false);
    return true;
}

void Panel::setBackgroundColor(const Color4B& colour) {
    backgroundColour_ = colour;
    if (!colour_) colour_ = LayerColor::create(colour, 0, 0);
    setContentSize(getContentSize());
    onDisplayedColorChanged();
}

void Panel::removeBackgroundColor() {
    colour_ = nullptr;
}

void Panel::setBackgroundImage(const std::string& path) {
    // A new sprite becomes picture_ only once its load has succeeded.
    Ptr<Sprite> picture = picture_ ? picture_ : Ptr<Sprite>(Sprite::create());
    if (!WidgetPictures::load(picture, path)) return;
    picture_ = picture;
    setContentSize(getContentSize());
    onDisplayedColorChanged();
}

void Panel::removeBackgroundImage() {
    picture_ = nullptr;
}

void Panel::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    if (colour_) colour_->setContentSize(size);
    WidgetPictures::stretch(picture_, size);
}

void Panel::onDisplayedColorChanged() {
    Color3B tint = getDisplayedColor();
    // 255 stands for one: 200 under a tint of 128 gives 25600 / 255, cut down to 100.
    auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); };
    if (colour_) {
        colour_->setColor({times(backgroundColour_.r, tint.r), times(backgroundColour_.g, tint.g),
                           times(backgroundColour_.b, tint.b)});
        colour_->setOpacity(times(backgroundColour_.a, getDisplayedOpacity()));
    }
    if (picture_) {
        picture_->setColor(tint);
        picture_->setOpacity(getDisplayedOpacity());
    }
}

void Panel::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
    if (!isVisible()) return;
    if (!clipping_) {
        Widget::visit(renderer, parentTransform, parentFlags);
        return;
    }
    const Size& size = getContentSize();
    // Worked out for the scissor alone; Widget::visit() is given the parent's transform.
    AffineTransform world = parentTransform * getNodeToParentTransform();
    renderer.pushGroup(getGlobalZOrder());
    renderer.addScissorBegin(world.apply(Rect{0, 0, size.width, size.height}));
    Widget::visit(renderer, parentTransform, parentFlags);
    // Closed in the reverse order of opening, so the scissor ends inside its group.
    renderer.addScissorEnd();
    renderer.popGroup();
}

void Panel::draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) {
    if (colour_) colour_->visit(renderer, transform, flags);
    if (picture_) picture_->visit(renderer, transform, flags);
}

}  // namespace engine::ui
