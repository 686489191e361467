#pragma once

#include <functional>
#include <string>

#include "framework/layers/StudioLayer.h"

namespace navigation {

// The bar of standard buttons on the map and in every activity: home and map (both ask first), Next, more games,
// the rating request, the music switch and a settings list that opens and closes. What a scene wants of it goes
// through the delegate, which hears every released button after the bar has done its own part.
class UIButtonLayer : public framework::StudioLayer {
public:
    using Delegate = std::function<bool(engine::Ref* sender, engine::ui::TouchEventType type)>;

    static constexpr const char* kOpen = "open";
    static constexpr const char* kClose = "close";
    static constexpr float kPeekSeconds = 0.3f;

    // The flag has no effect.
    static UIButtonLayer* create(const std::string& layout, bool flag);
    using StudioLayer::init;
    virtual bool init(const std::string& layout, bool flag);

    bool onBackKeyDown() override { return false; }
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) override;
    void onCheckBoxClick(engine::Ref* sender, engine::ui::CheckBoxEventType type) override;

    // Next goes to the map when true, else only to the delegate.
    virtual bool getGoMap() { return goMap_; }
    virtual void setGoMap(bool goMap) { goMap_ = goMap; }
    // Its result is not used.
    void setDelegate(Delegate delegate) { delegate_ = std::move(delegate); }
    void setNextBtnVisable(bool visible);
    void setMapBtnVisable(bool visible);

    void playUIAction(const std::string& animation, bool loop);
    // The settings list peeks out and back; the check box and the open flag stay as they are.
    void playEnterAction();
    bool isSettingOpen() const { return settingOpen_; }
    // Not a click: the check box's handler does not run.
    void closeSetting();

    bool getMoreGame() { return true; }
    void addAdsAndDelegate(float) {}
    void removeAdsSchadul();

    // Run each time the settings list opens.
    std::function<void()> settingOpenCall;

protected:
    UIButtonLayer() = default;

private:
    void addMoreGamesIcon();
    void showMusicSwitch();
    void askForRating();
    void tellDelegate(engine::Ref* sender, engine::ui::TouchEventType type);
    engine::ui::Widget* widget(const std::string& name);

    bool goMap_ = true;
    Delegate delegate_;
    bool settingOpen_ = false;
};

}  // namespace navigation
