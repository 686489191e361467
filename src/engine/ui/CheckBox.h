#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

// The numbers are the game's.
enum class CheckBoxEventType { Selected = 0, Unselected = 1 };

// A box that a tap selects and unselects. Its size is the background's and its anchor the middle; the cross is
// drawn over the background while selected, and the selected background replaces the background while pressed.
// A release inside calls the touch callback first, then toggles, then tells the selection callback.
// Selecting from code tells nobody. Disabled, it shows its disabled pictures, or its own ones in grey.
class CheckBox : public Widget {
public:
    using SelectionCallback = std::function<void(CheckBox* sender, CheckBoxEventType type)>;

    ENGINE_CREATE_FUNC(CheckBox)
    static CheckBox* create(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled = "",
                            const std::string& crossDisabled = "");
    bool init() override;

    // Each takes the new picture; a missing file keeps the old one. The background also gives the size.
    void loadTextureBackground(const std::string& path);
    void loadTextureBackgroundSelected(const std::string& path);
    void loadTextureFrontCross(const std::string& path);
    void loadTextureBackgroundDisabled(const std::string& path);
    void loadTextureFrontCrossDisabled(const std::string& path);

    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    // Replaces the one set before.
    void addEventListener(SelectionCallback callback) { selectionCallback_ = std::move(callback); }

    void setContentSize(const Size& size) override;
    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

    Sprite* getRendererBackground() const { return background_.get(); }
    Sprite* getRendererFrontCross() const { return cross_.get(); }

protected:
    CheckBox();
    ~CheckBox() override;

    void releaseUpEvent() override;
    void onPressStateChanged() override { updateLook(); }
    void onEnabledChanged() override { updateLook(); }
    void onDisplayedColorChanged() override { updateLook(); }

private:
    void fitPictures();
    void updateLook();
    void applyGrey();

    Ptr<Node> display_;
    Ptr<Sprite> background_, backgroundSelected_, cross_, backgroundDisabled_, crossDisabled_;
    bool selected_ = false;
    bool greyBackground_ = false, greyCross_ = false;
    SelectionCallback selectionCallback_;
};

}  // namespace engine::ui
