#pragma once

#include "engine/core/Ref.h"
#include "navigation/RouteTable.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace navigation {

// Runs the wait of a loading screen: it keeps the factory of the scene that follows, looks four times a second
// whether the loading screen may be left, and then replaces it with that scene. The screen stays at least the
// minimum time, and until a requested interstitial has closed or failed; an interstitial that never came on
// screen is given up after the maximum time. Times count whole seconds of the wall clock.
class SceneController : public engine::Ref {
public:
    static constexpr float kCheckInterval = 0.25f;
    static constexpr float kWhiteFadeSeconds = 0.5f;
    static constexpr const char* kCheckKey = "controller";

    // Made on first use and kept for the whole run.
    static SceneController* getInstance();

    virtual void pushLoaing(engine::Node* layer);
    virtual void replaceLoaing(engine::Node* layer);
    virtual engine::Scene* getLoadingScene(engine::Node* layer);
    // Does nothing while a transition or a loading scene runs.
    virtual void pushScene(engine::Scene* scene);
    virtual void replaceScene(engine::Scene* scene);
    // Builds a new scene with the stored factory; null when none is stored.
    virtual engine::Scene* getNextScene();
    virtual void setNextScene(SceneFactory factory);
    virtual void timeCheckSchedule(float dt);
    virtual float getLoadingMaxTime();
    virtual void setLoadingMaxTime(float seconds);
    virtual float getLoadingMinTime();
    virtual void setLoadingMinTime(float seconds);
    virtual bool gotoNextScene();
    virtual void checkGotoNext();

    void loadingComplete() { resourcesLoaded_ = true; }
    void resLoading() { resourcesLoaded_ = false; }
    void setAdClose(bool closed) { adClosed_ = closed; }
    void setAdsShow() { adShowing_ = true; }
    // A collapsed interstitial is off screen again, so the maximum time applies once more.
    void clearAdsShow() { adShowing_ = false; }
    void enterLoading() { inLoading_ = true; }
    void exitLoading() { inLoading_ = false; }
    bool isInloading() const { return inLoading_; }
    bool isEnterBackground() const { return enteredBackground_; }
    void enterForeground() { enteredBackground_ = false; }

    // Ends a pending wait without leaving: a direct switch has taken the screen over.
    void stopWaiting();

    bool isResourcesLoaded() const { return resourcesLoaded_; }

private:
    SceneController() = default;
    ~SceneController() override = default;
    void startWaiting();
    double elapsedWholeSeconds() const;

    float loadingMaxTime_ = 5.0f;
    float loadingMinTime_ = 2.0f;
    SceneFactory nextScene_;
    bool resourcesLoaded_ = false;
    bool minTimeReached_ = false;
    bool adClosed_ = false;
    bool adShowing_ = false;
    bool enteredBackground_ = false;
    bool inLoading_ = false;
    double startSeconds_ = 0;
    bool done_ = false;
};

}  // namespace navigation
