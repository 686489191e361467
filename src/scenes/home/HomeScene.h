#pragma once

#include <string>

#include "framework/layers/StudioLayer.h"

namespace engine {
class Scene;
namespace ui {
class Button;
class Widget;
}  // namespace ui
}  // namespace engine

namespace scenes {

// The title screen. Building it starts the story afresh; it shows the heroine and her friends, a pulsing play button,
// the rating, more-games and privacy buttons and a title logo that speaks, and asks before quitting on the back key.
class HomeScene : public framework::StudioLayer {
public:
    static constexpr const char* kLayout = "studio/ui/empty.csb";
    static constexpr const char* kPrivacyKey = "privacy_policy_url";
    static constexpr const char* kPrivacyPage = "content/privacy/privacy.html";
    static constexpr float kSecondsBeforeStory = 1.0f;
    static constexpr float kTitleVoiceLockSeconds = 3.0f;

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(HomeScene)

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onBackKeyDown() override;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) override;

    void gotoNextScene();
    void clickedMoreGameButton();

    // Where the privacy button leads: the stored address, or our own page in the pack.
    static std::string privacyPolicyAddress();

protected:
    HomeScene();
    ~HomeScene() override;

private:
    void startNewStory();
    void addMoreGamesButton();
    void addModels();
    void addBlinkingFriend();
    void addPlayButton();
    void addRatingButton();
    void addTitleLogo();
    void addPrivacyButton();
    engine::ui::Button* addButton(const std::string& picture, const std::string& name, int z);

    void onPlayReleased(engine::ui::Widget* button);
    void onRatingReleased();
    void onTitleLogoReleased();
    void playTimelineEntrance();

    bool titleVoiceLocked_ = false;
};

}  // namespace scenes
