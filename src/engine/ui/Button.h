#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

// A picture that can be pressed. Its size is the normal picture's and its anchor the middle. While pressed it
// shows the pressed picture, or without one the normal picture darker and a little larger; disabled it shows the
// disabled picture, or the normal one in grey, and takes no touches. The pictures are drawn by an inner node of
// their own, so that a scale or a pulse set on the button from code is never disturbed by the press.
class Button : public Widget {
public:
    static constexpr float kPressedZoom = 1.1f;
    static constexpr float kPressedShade = 0.75f;

    ENGINE_CREATE_FUNC(Button)
    // Missing pictures leave the button without them (a missing normal picture: 0 x 0).
    static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "");
    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);

    // Each takes the new picture; a missing file keeps the old one. The normal picture also gives the size.
    void loadTextureNormal(const std::string& path);
    void loadTexturePressed(const std::string& path);
    void loadTextureDisabled(const std::string& path);
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);

    // The pictures stretch over the size.
    void setContentSize(const Size& size) override;
    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

    // What draws the button: the node that zooms and its three pictures.
    Node* getDisplayNode() const { return display_.get(); }
    Sprite* getRendererNormal() const { return normal_.get(); }
    Sprite* getRendererPressed() const { return pressed_.get(); }
    Sprite* getRendererDisabled() const { return disabled_.get(); }

protected:
    Button();
    ~Button() override;

    void onPressStateChanged() override { updateLook(); }
    void onEnabledChanged() override { updateLook(); }
    void onDisplayedColorChanged() override { updateLook(); }

private:
    bool loadInto(Sprite* sprite, const std::string& path);
    void fitPictures();
    void updateLook();
    void applyGrey(bool grey);

    Ptr<Node> display_;
    Ptr<Sprite> normal_, pressed_, disabled_;
    bool hasPressed_ = false, hasDisabled_ = false;
    bool greyed_ = false;
};

}  // namespace engine::ui
