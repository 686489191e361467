#pragma once

#include <string>

#include "engine/core/Ptr.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "framework/layers/CFLayer.h"

namespace engine {
class Sprite;
namespace ui {
class Timeline;
}
}  // namespace engine

namespace framework {

// A screen built from a layout file: the layout's root on the UI layer, every button and check box wired to the
// click handlers below, each widget's companion sound played after its click, and the layout's timeline kept,
// unplayed, for the screen to run its named animations.
class StudioLayer : public CFLayer {
public:
    using TouchCallback = engine::ui::Widget::TouchCallback;
    using CheckBoxCallback = engine::ui::CheckBox::SelectionCallback;

    static constexpr int kRootZ = 100;

    static StudioLayer* create(const std::string& path);
    static StudioLayer* createWithCSB(const std::string& path);

    // Both give true for a layout that cannot be loaded: the screen then has an empty UI layer.
    bool initWithCSBFile(const std::string& path);
    bool initWithFile(const std::string& path);

    // A further layout of the screen: sized to the visible area and laid out, on the UI layer at z, its buttons and
    // check boxes wired to the click handlers below and its timeline running on its root. Nothing when the file
    // cannot be loaded.
    engine::ui::LoadedLayout addLayout(const std::string& path, int z);

    void setBackground(const std::string& path);
    engine::Node* getRootNode() const { return root_.get(); }
    engine::ui::Timeline* getTimeline() const { return timeline_.get(); }
    engine::Sprite* getBackgroundSprite() const { return background_.get(); }

    // The root itself or its first descendant of that name, as a T; a widget found gets the callback, when one is
    // given, in place of onClick.
    template <typename T>
    T* findViewByName(engine::Node* root, const std::string& name, TouchCallback callback = {}) const {
        if (!root) return nullptr;
        T* found = dynamic_cast<T*>(root->seekByName(name));
        if (auto* widget = dynamic_cast<engine::ui::Widget*>(found); widget && callback) {
            widget->addTouchEventListener(std::move(callback));
        }
        return found;
    }

    void setClickForBtns(engine::Node* node, TouchCallback callback = {});
    void setClickForCheckBoxs(engine::Node* node, CheckBoxCallback callback = {});
    void setBtnClickCall(engine::Node* node, TouchCallback callback);
    void setMusicClick(const std::string& name);
    void setMusicClick(const std::string& name, const std::string& sound);

    virtual void onClick(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void onCBClick(engine::Ref* sender, engine::ui::CheckBoxEventType type);
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void onCheckBoxClick(engine::Ref* sender, engine::ui::CheckBoxEventType type);

    // The companion sound of a layout widget, when sound is on.
    void playEffectByNode(engine::Node* node);

protected:
    StudioLayer();
    ~StudioLayer() override;

private:
    void wireMusicBox(const std::string& name, std::function<void(engine::Node* sender)> afterSwitch);

    engine::Ptr<engine::Node> root_;
    engine::Ptr<engine::Sprite> background_;
    engine::Ptr<engine::ui::Timeline> timeline_;
};

}  // namespace framework
