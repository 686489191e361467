#pragma once

#include "navigation/RouteTable.h"
#include "state/SingleTon.h"

namespace navigation {

// A second way of switching scene, always through the loading screen with a white fade and, when asked, an
// interstitial. Each factory first asks for music with no path. Several entries lead nowhere yet: their loading
// screen ends with whatever factory the controller holds then, or is popped.
class GameController : public state::SingleTon<GameController> {
public:
    static constexpr float kWhiteFadeSeconds = 0.5f;

    void enterMainScene(bool withAd);
    void enterHomeScene(bool withAd);
    void enterMapScene(bool withAd);
    void enterDressupScene(bool withAd);
    // Never with an interstitial, whatever the flag says.
    void enterPhotoScene(bool withAd);
    void enterHairStyleScene(bool withAd);
    void enterHairDyeScene(bool withAd);
    void enterHairSpaScene(bool withAd);
    void enterCrownScene(bool withAd);
    // These three leave the controller's factory as it is.
    void enterMakeUpScene(bool withAd);
    void enterStoryScene(bool withAd);
    void enterSpaScene(bool withAd);
    // Does nothing.
    void enterMixScene(bool withAd);

private:
    static SceneFactory whiteFadeInto(Route route);
    static SceneFactory nowhere();
    void enterRoute(Route route, bool withAd);
    // The loading screen, then a factory that gives no scene: the loading scene is popped.
    void enterNowhere(bool withAd);
    void showLoading(bool withAd);
};

}  // namespace navigation
