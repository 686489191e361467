#pragma once

#include "navigation/RouteTable.h"
#include "state/SingleTon.h"

namespace engine {
class Node;
}

namespace navigation {

// The one way the screens change scene. Each enter function names a target and how to get there: a direct
// fade, or a fade into the loading screen, which waits there (and, when asked, for an interstitial) before
// fading into the target. Entering an activity counts towards the next rating request. A target that has no
// route yet is logged and nothing happens.
class SceneEnterController : public state::SingleTon<SceneEnterController> {
public:
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr float kPageTurnSeconds = 2.0f;

    void enterHomeWithCrossAndPageTurn();
    void enterHomeSceneWithCrossPromo();
    void enterHomeScene();
    void enterMapScene();
    void enterMapSceneWithAds();
    void enterStoryScene();
    void enterSpaSceneWithCross();
    void enterMakeUpSceneWithCross();
    void enterHairSceneWithCross();
    void enterPhotoSceneWithCross();
    void enterVoteSceneWithCross();
    void enterDressScene();
    void enterDressSceneWithCross();
    void enterSpaScene();
    void enterBathScene();
    void enterBathSceneWithCross();
    void enterMakeUpScene();
    void enterHairScene();
    void enterPhotoScene();
    void enterVoteScene();
    void enterFoodScene();
    void enterFoodSceneWithCross();
    void enterStageScene();
    void enterStageSceneWithCross();
    void enterNailScene();
    void enterNailSceneWithCross();
    void enterKnitScene();

    // Ask first, growing the question out of `origin`; yes switches directly.
    void dialogEnterHomeScene(engine::Node* origin);
    void dialogEnterMapScene(engine::Node* origin);

    // Directly: closes any dialog and fades into the factory's scene at once.
    void transitionScene(SceneFactory factory);
    // Through the loading screen; the number is not used, the flag asks for an interstitial.
    void transitionScene(SceneFactory factory, int unused, bool withAd);
    void transitionSceneWithCrossPromoAds(SceneFactory factory, int unused, bool withAd);

    // The fade into a new scene of the route, built only when called.
    static SceneFactory fadeInto(Route route);

private:
    enum class Way { Direct, Loading, LoadingWithAd };
    enum class Counted { No, Yes };

    void enter(Route route, Counted counted, Way way);
    void askBeforeEntering(Route route, const char* dialog, engine::Node* origin);
};

}  // namespace navigation
