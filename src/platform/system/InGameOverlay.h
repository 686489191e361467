#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "platform/system/SystemOverlay.h"

namespace engine {
class EventListenerTouchOneByOne;
class Sprite;
}  // namespace engine

namespace platform {

// A card over the running scene in the game's look: a dimmed backdrop, a panel with a picture (the more-games page
// shows its icons) and a close button in the panel's corner. It keeps every touch from the scene below until it is
// closed. A toast is only the panel, low on the screen; it lets touches through and goes by itself.
class InGameOverlay : public engine::Layer {
public:
    static InGameOverlay* create(OverlayKind kind, const std::vector<std::string>& pictures);
    // Adds one over the running scene; nothing when no scene runs.
    static InGameOverlay* showOverRunningScene(OverlayKind kind, const std::vector<std::string>& pictures);

    static constexpr int kOverlayZ = 0x7FFFFF00;
    static constexpr float kToastSeconds = 2.0f;
    static constexpr const char* kPanelPicture = "ui/kit/dialog_frame.png";
    static constexpr const char* kClosePicture = "ui/kit/btn_close.png";
    static constexpr const char* kRatingPicture = "desktop/rating.png";
    static constexpr const char* kAlertPicture = "desktop/alert.png";
    // Words the game says often are lettered in the pack, one picture each, named by the words themselves.
    static constexpr const char* kWordsFolder = "desktop/words/";

    // The lettered picture of the words, or "" when the pack has none.
    static std::string wordsPicture(const std::string& text);

    OverlayKind getKind() const { return kind_; }
    engine::Node* getPanel() const { return panel_; }
    engine::Node* getCloseButton() const { return closeButton_; }
    // Removes it, and tells the Java part once.
    void close();

    void onExit() override;

protected:
    InGameOverlay() = default;
    bool init(OverlayKind kind, const std::vector<std::string>& pictures);

private:
    void addBackdrop();
    void addPanel();
    void addContent(const std::vector<std::string>& pictures);
    void addIcons(const std::vector<std::string>& pictures);
    void addCloseButton();
    void listenForTouches();
    bool hitsClose(const engine::Vec2& worldPoint) const;
    void reportClosed();

    OverlayKind kind_ = OverlayKind::Alert;
    engine::Node* panel_ = nullptr;
    engine::Node* closeButton_ = nullptr;
    bool reported_ = false;
};

// The overlay the game shows unless another is installed.
class InGameOverlayPresenter : public SystemOverlay {
public:
    void show(OverlayKind kind, const std::string& text, const std::vector<std::string>& pictures) override;
};

}  // namespace platform
