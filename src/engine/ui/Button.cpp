/*
 * Draws one of three stacked sprites according to the press and enabled state. The sprites hang on
 * a display node that is not added as a child of the button; draw visits it itself. Loading a
 * picture or changing the size leads through fitPictures to updateLook, which sets visibility,
 * zoom, colour and grey together, and the state hooks call updateLook directly.
 */
#include "engine/ui/Button.h"

#include "engine/graphics/Sprite.h"
#include "engine/ui/WidgetPictures.h"

namespace engine::ui {

Button::Button() = default;
Button::~Button() = default;

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    auto* button = new Button();
    if (!button->init(normal, pressed, disabled)) {
        button->release();
        return nullptr;
    }
    button->autorelease();
    return button;
}

bool Button::init() {
    if (!Widget::init()) return false;
    display_ = Node::create();
    display_->setAnchorPoint({0.5f, 0.5f});
    normal_ = Sprite::create();
    pressed_ = Sprite::create();
    disabled_ = Sprite::create();
    for (Sprite* sprite : {normal_.get(), pressed_.get(), disabled_.get()}) display_->addChild(sprite);
    setAnchorPoint({0.5f, 0.5f});
    setTouchEnabled(true);
    updateLook();
    return true;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    if (!init()) return false;
    loadTextures(normal, pressed, disabled);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(const std::string& path) {
    if (!WidgetPictures::load(normal_, path)) return;
    // Goes on to fitPictures, so a new normal picture resizes the other two as well and replaces a
    // size set earlier.
    setContentSize(normal_->getTextureRect().size);
}

void Button::loadTexturePressed(const std::string& path) {
    if (!WidgetPictures::load(pressed_, path)) return;
    // Set after a successful load; a later failed load leaves it set, since the old picture stays.
    hasPressed_ = true;
    fitPictures();
}

void Button::loadTextureDisabled(const std::string& path) {
    if (!WidgetPictures::load(disabled_, path)) return;
    hasDisabled_ = true;
    fitPictures();
}

void Button::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    fitPictures();
}

void Button::fitPictures() {
    if (!display_) return;
    const Size& size = getContentSize();
    display_->setContentSize(size);
    // Centred with a middle anchor, so the press zoom grows evenly: a width of 100 is drawn as
    // 110, 5 more on each side.
    display_->setPosition(size.width / 2, size.height / 2);
    for (Sprite* sprite : {normal_.get(), pressed_.get(), disabled_.get()}) WidgetPictures::stretch(sprite, size);
    updateLook();
}

void Button::updateLook() {
    if (!display_) return;
    // A disabled button never shows the press, even while highlighted.
    bool pressed = isHighlighted() && isEnabled();
    bool showPressed = pressed && hasPressed_;
    bool showDisabled = !isEnabled() && hasDisabled_;
    normal_->setVisible(!showPressed && !showDisabled);
    pressed_->setVisible(showPressed);
    disabled_->setVisible(showDisabled);
    // Without a pressed picture the press shows as a darker, larger normal one.
    bool shade = pressed && !hasPressed_;
    display_->setScale(shade ? kPressedZoom : 1.0f);
    Color3B colour = getDisplayedColor();
    for (Sprite* sprite : {normal_.get(), pressed_.get(), disabled_.get()}) {
        sprite->setColor(colour);
        sprite->setOpacity(getDisplayedOpacity());
    }
    // Must follow the loop, which has just given the sprite the plain colour; the update after the
    // release brings that colour back the same way.
    if (shade) normal_->setColor(WidgetPictures::shaded(colour, kPressedShade));
    greyed_ = !isEnabled() && !hasDisabled_;
    applyGrey(greyed_);
}

void Button::applyGrey(bool grey) {
    if (!grey) {
        normal_->setGLProgramState(nullptr);
        return;
    }
    // The program exists only with a GL context, so it is looked for again until it is found.
    if (!normal_->getGLProgramState()) normal_->setGLProgramState(WidgetPictures::greyProgram());
}

void Button::draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) {
    // updateLook may have run before the program was available; trying at each draw lets the grey
    // appear without another state change.
    if (greyed_) applyGrey(true);
    display_->visit(renderer, transform, flags);
}

}  // namespace engine::ui
