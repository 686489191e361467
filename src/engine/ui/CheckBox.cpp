/*
 * Keeps a selected flag and shows it with five stacked sprites: three backgrounds, of which one is
 * visible at a time, and two crosses, of which at most one is. updateLook derives visibility, tint
 * and grey from the flag, the press and enabled state and the pictures loaded so far. Loads and
 * size changes reach it through fitPictures; a release toggles the flag through setSelected.
 */
#include "engine/ui/CheckBox.h"

#include "engine/graphics/Sprite.h"
#include "engine/ui/WidgetPictures.h"

namespace engine::ui {

CheckBox::CheckBox() = default;
CheckBox::~CheckBox() = default;

namespace {
// The texture itself is the test, so no separate flags have to follow the loads.
bool hasPicture(const Sprite* sprite) {
    return sprite->getTexture() != nullptr;
}

// Grey until a picture of its own for the disabled look says otherwise.
void setGrey(Sprite* sprite, bool grey) {
    if (!grey) {
        sprite->setGLProgramState(nullptr);
    } else if (!sprite->getGLProgramState()) {
        // Once a program is set it stays until the grey ends, so repeated calls from draw do not
        // look it up again.
        sprite->setGLProgramState(WidgetPictures::greyProgram());
    }
}
}  // namespace

CheckBox* CheckBox::create(const std::string& background, const std::string& backgroundSelected,
                           const std::string& cross, const std::string& backgroundDisabled,
                           const std::string& crossDisabled) {
    CheckBox* box = create();
    if (!box) return nullptr;
    box->loadTextureBackground(background);
    box->loadTextureBackgroundSelected(backgroundSelected);
    box->loadTextureFrontCross(cross);
    box->loadTextureBackgroundDisabled(backgroundDisabled);
    box->loadTextureFrontCrossDisabled(crossDisabled);
    return box;
}

bool CheckBox::init() {
    if (!Widget::init()) return false;
    display_ = Node::create();
    background_ = Sprite::create();
    backgroundSelected_ = Sprite::create();
    backgroundDisabled_ = Sprite::create();
    cross_ = Sprite::create();
    crossDisabled_ = Sprite::create();
    // Backgrounds first: the cross is drawn over them.
    for (Sprite* sprite : {background_.get(), backgroundSelected_.get(), backgroundDisabled_.get(), cross_.get(),
                           crossDisabled_.get()}) {
        display_->addChild(sprite);
    }
    setAnchorPoint({0.5f, 0.5f});
    setTouchEnabled(true);
    updateLook();
    return true;
}

void CheckBox::loadTextureBackground(const std::string& path) {
    // The background's size becomes the box's, which stretches the other four pictures to match.
    if (WidgetPictures::load(background_, path)) setContentSize(background_->getTextureRect().size);
}

void CheckBox::loadTextureBackgroundSelected(const std::string& path) {
    if (WidgetPictures::load(backgroundSelected_, path)) fitPictures();
}

void CheckBox::loadTextureFrontCross(const std::string& path) {
    if (WidgetPictures::load(cross_, path)) fitPictures();
}

void CheckBox::loadTextureBackgroundDisabled(const std::string& path) {
    if (WidgetPictures::load(backgroundDisabled_, path)) fitPictures();
}

void CheckBox::loadTextureFrontCrossDisabled(const std::string& path) {
    if (WidgetPictures::load(crossDisabled_, path)) fitPictures();
}

void CheckBox::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    updateLook();
}

void CheckBox::releaseUpEvent() {
    // The callbacks below may drop the last other reference to the box; this one keeps it alive
    // until the method returns.
    Ptr<CheckBox> keep(this);
    Widget::releaseUpEvent();
    // Toggles whatever the touch callback left: if that selects an unselected box, this unselects
    // it again and Unselected is reported.
    setSelected(!selected_);
    if (!selectionCallback_) return;
    // The copy stays valid if the callback installs another listener while it runs.
    SelectionCallback callback = selectionCallback_;
    callback(this, selected_ ? CheckBoxEventType::Selected : CheckBoxEventType::Unselected);
}

void CheckBox::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    fitPictures();
}

void CheckBox::fitPictures() {
    if (!display_) return;
    const Size& size = getContentSize();
    for (Sprite* sprite : {background_.get(), backgroundSelected_.get(), backgroundDisabled_.get(), cross_.get(),
                           crossDisabled_.get()}) {
        WidgetPictures::stretch(sprite, size);
    }
    updateLook();
}

void CheckBox::updateLook() {
    if (!display_) return;
    bool enabled = isEnabled();
    // Without a selected background the press is not shown here, and the plain background stays.
    bool pressedLook = enabled && isHighlighted() && hasPicture(backgroundSelected_);
    bool disabledBackground = !enabled && hasPicture(backgroundDisabled_);
    // Background and cross fall back separately. Disabled and selected with just a disabled
    // background loaded, the box shows that background without grey, while the plain cross shows
    // in grey.
    bool disabledCross = !enabled && hasPicture(crossDisabled_);
    background_->setVisible(!pressedLook && !disabledBackground);
    backgroundSelected_->setVisible(pressedLook);
    backgroundDisabled_->setVisible(disabledBackground);
    cross_->setVisible(selected_ && !disabledCross);
    crossDisabled_->setVisible(selected_ && disabledCross);
    for (Sprite* sprite : {background_.get(), backgroundSelected_.get(), backgroundDisabled_.get(), cross_.get(),
                           crossDisabled_.get()}) {
        sprite->setColor(getDisplayedColor());
        sprite->setOpacity(getDisplayedOpacity());
    }
    greyBackground_ = !enabled && !disabledBackground;
    greyCross_ = !enabled && !disabledCross;
    applyGrey();
}

void CheckBox::applyGrey() {
    setGrey(background_, greyBackground_);
    setGrey(cross_, greyCross_);
}

void CheckBox::draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) {
    // The grey program may have been missing at the last update, so it is asked for again before
    // drawing.
    if (greyBackground_ || greyCross_) applyGrey();
    display_->visit(renderer, transform, flags);
}

}  // namespace engine::ui
