#pragma once

#include <functional>
#include <string>

#include "engine/core/Ptr.h"
#include "framework/dialogs/OverlayLayer.h"

namespace engine {
class Sprite;
}

namespace framework {

// The narration overlay an activity opens with: the screen dimmed, a story picture in the middle with a close
// button on its top-right corner, and a narration. It shrinks away after the given time or when closed, and
// takes every touch while it is visible.
class GuideLayer : public OverlayLayer {
public:
    static constexpr unsigned kNoNarration = 0xFFFFFFFF;
    static constexpr float kHideSeconds = 0.4f;
    static constexpr const char* kCloseButtonPicture = "ui/studio_ui/story/xx.png";
    static constexpr const char* kHideSound = "sound/Sounds/story_out.mp3";

    static GuideLayer* create(const std::string& image);
    using OverlayLayer::init;
    virtual bool init(const std::string& image);

    void HideWithScale(float duration);
    void playGuideEffect(const std::string& path, float delay);
    void stopGuideEffect(float elapsed);

    void setPopTouchCall(std::function<void(GuideLayer*)> callback) { touchCall_ = std::move(callback); }
    void setPopCloseCall(std::function<void()> callback) { closeCall_ = std::move(callback); }

    engine::Sprite* getPicture() const { return picture_.get(); }
    unsigned getNarrationId() const { return narrationId_; }

protected:
    GuideLayer() = default;
    ~GuideLayer() override;

    void tellTouch() override;
    void slidOut() override;

private:
    void addPicture(const std::string& image);
    void addCloseButton();
    void closeNow();
    void runCloseCall();

    engine::Ptr<engine::Sprite> picture_;
    bool hiding_ = false;
    std::function<void(GuideLayer*)> touchCall_;
    std::function<void()> closeCall_;
    unsigned narrationId_ = kNoNarration;
};

}  // namespace framework
