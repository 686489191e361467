#pragma once

#include <functional>
#include <string>

#include "engine/core/Ptr.h"
#include "engine/graphics/LayerColor.h"

namespace engine {
class Event;
class EventListener;
class Sprite;
class Touch;
}  // namespace engine

namespace framework {

// The narration overlay an activity opens with: the screen dimmed, a story picture in the middle with a close
// button on its top-right corner, and a narration. It shrinks away after the given time or when closed, and
// takes every touch while it is visible.
class GuideLayer : public engine::LayerColor {
public:
    static constexpr unsigned kNoNarration = 0xFFFFFFFF;
    static constexpr float kHideSeconds = 0.4f;
    static constexpr const char* kCloseButtonPicture = "ui/studio_ui/story/xx.png";
    static constexpr const char* kHideSound = "sound/Sounds/story_out.mp3";

    static GuideLayer* create(const std::string& image);
    using LayerColor::init;
    virtual bool init(const std::string& image);

    void showWithScale(float duration);
    void HideWithScale(float duration);
    void showWithMove(float duration);
    void HideWithMove(float duration);
    void playGuideEffect(const std::string& path, float delay);
    void stopGuideEffect(float elapsed);
    bool touchBegan(engine::Touch* touch, engine::Event* event);

    void setPopTouchCall(std::function<void(GuideLayer*)> callback) { touchCall_ = std::move(callback); }
    void setPopCloseCall(std::function<void()> callback) { closeCall_ = std::move(callback); }

    engine::Sprite* getPicture() const { return picture_.get(); }
    unsigned getNarrationId() const { return narrationId_; }

protected:
    GuideLayer() = default;
    ~GuideLayer() override;

private:
    void listenToTouches();
    void addPicture(const std::string& image);
    void addCloseButton();
    void closeNow();
    void runCloseCall();

    engine::Ptr<engine::EventListener> listener_;
    engine::Ptr<engine::Sprite> picture_;
    engine::Size size_;
    bool moveReady_ = true;
    bool hiding_ = false;
    std::function<void(GuideLayer*)> touchCall_;
    std::function<void()> closeCall_;
    unsigned narrationId_ = kNoNarration;
};

}  // namespace framework
