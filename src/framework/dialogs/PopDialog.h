#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/layers/StudioLayer.h"

namespace framework {

// The game's one modal yes/no dialog. At most one is open in the whole game: asking for another while one is
// open gives the open one back, unchanged. A released button runs its callback first and closes the dialog
// after it.
class PopDialog : public StudioLayer {
public:
    static constexpr int kDialogZ = 300;
    static constexpr const char* kDefaultLayout = "ui/rateus.csb";

    static PopDialog* showInNode(engine::Node* parent, const std::string& name, std::function<void()> yes,
                                 engine::Node* origin = nullptr, std::function<void()> no = {},
                                 const std::string& layout = "");
    static void clearDialog();
    static PopDialog* getOpenDialog() { return m_pPopDialog; }
    static PopDialog* create(const std::string& layout, engine::Node* origin);

    using StudioLayer::init;
    virtual bool init(const std::string& layout, engine::Node* origin);

    void setYesBtnCall(std::function<void()> callback) { yesCall_ = std::move(callback); }
    void setNoBtnCall(std::function<void()> callback) { noCall_ = std::move(callback); }
    void dialogShow(const std::string& name);
    void setButtonVisibled(std::vector<std::string> names);
    void dialogClose(bool yes);

    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) override;
    // The dialog never takes the back key: it goes on to the screen under it.
    bool onBackKeyDown() override { return false; }

    const engine::Vec2& getOriginPoint() const { return originPoint_; }

    // The open dialog; it does not own it, its parent does.
    static PopDialog* m_pPopDialog;

protected:
    PopDialog() = default;
    ~PopDialog() override;

private:
    void swallowTouches();
    void showPictures(const std::string& name);

    engine::Vec2 originPoint_;
    std::function<void()> yesCall_;
    std::function<void()> noCall_;
};

}  // namespace framework
