#pragma once

#include "engine/core/Ptr.h"
#include "framework/layers/StudioLayer.h"

namespace engine {
class Scene;
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

namespace scenes {

// One page of the opening story: a caption slides up, the narration starts a second later, and the page moves on
// by itself or when the player skips. Pages 1 and 2 fade into the next page, page 3 into the map.
class StoryScene : public framework::StudioLayer {
public:
    static constexpr const char* kLayout = "ui/empty.csb";
    static constexpr int kPages = 3;
    static constexpr float kNarrationDelay = 1.0f;
    static constexpr float kFadeSeconds = 1.0f;

    // The page to show next, 1 to kPages.
    static int m_pIndex;

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(StoryScene)
    // How long a page stays when nobody skips it.
    static float secondsOnScreen(int page);

    bool init() override;
    void onEnter() override;
    virtual void onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType type);
    void toNext();

protected:
    StoryScene();
    ~StoryScene() override;

private:
    void addCaption();
    void addSkipButton();
    void startNarration();
    void replaceWithNext();

    unsigned narrationId_ = 0;
    engine::Ptr<engine::ui::Button> skipButton_;
    engine::Ptr<engine::Sprite> storyPicture_;
};

}  // namespace scenes
