#pragma once

#include <functional>

#include "engine/graphics/Sprite.h"
#include "platform/moregames/QUVMoreGameDelegate.h"

namespace engine {
class ClippingNode;
class Event;
class Touch;
}  // namespace engine

namespace platform {

// The button that opens the more-games page. Its pictures come from the Java part: the full button shows the icon of
// another app in a round window and changes it every few seconds; the small one is a single picture. It stays hidden
// until its pictures are known, comes on with a little animation, greys while pressed, and calls its click function
// when a press is released on it.
class QUVMoreGameButton : public engine::Sprite, public QUVMoreGameDelegate {
public:
    static constexpr float kIconSeconds = 7.0f;
    static constexpr const char* kMaskPicture = "moregames/moregame_mask.png";

    static QUVMoreGameButton* create(bool small);

    bool init() override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void downloadImagesFinished() override;

    void setClickCall(std::function<void(QUVMoreGameButton*)> callback) { clickCall_ = std::move(callback); }
    const engine::Size& getButtonSize() const { return buttonSize_; }
    const engine::Size& getSmallButtonSize() const { return smallButtonSize_; }
    // A size of 0 x 0 puts the default back.
    void setButtonSize(const engine::Size& size);
    void setSmallButtonSize(const engine::Size& size);
    void setIconSize(const engine::Size& size);
    bool isLandscape() const;
    engine::Size getMarginSize(bool withBar);
    // Places the button at the lower right of `parent`, adding it there when it has no parent yet.
    void showButton(engine::Node* parent, bool withBar);

    void updateButtonInfo();
    void initButton();
    void showButton();
    void changeIcon(float dt);
    void repeatFunc(float) {}
    void showParticleEffect(float) {}

    engine::Sprite* getIcon() const { return icon_; }

protected:
    explicit QUVMoreGameButton(bool small) : small_(small) {}
    ~QUVMoreGameButton() override;

private:
    void initSmallButton();
    void initFullButton();
    void addIcon(const std::string& path);
    void fitTo(const engine::Size& size);
    void tint(const engine::Color3B& colour);
    bool hasPictures();
    bool isShownOnStage() const;
    bool contains(engine::Touch* touch) const;
    void initButtonNextFrame();

    std::function<void(QUVMoreGameButton*)> clickCall_;
    engine::Sprite* icon_ = nullptr;
    engine::ClippingNode* clip_ = nullptr;
    engine::Vec2 shownPosition_;
    bool small_ = false;
    bool iconShown_ = false;
    bool smallShown_ = false;
    engine::Size smallButtonSize_;
    engine::Size buttonSize_;
    engine::Size iconSize_;
};

}  // namespace platform
