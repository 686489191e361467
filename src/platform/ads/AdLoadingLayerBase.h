#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "platform/ads/AdsManagerDelegate.h"

namespace engine {
class Action;
class EventListenerTouchOneByOne;
}  // namespace engine

namespace platform {

// A cover that asks for a full-screen ad and waits: at least the shortest time, at most the longest, and while the
// ad is open until it closes. Then it runs the done function and takes itself away. It holds every touch meanwhile.
class AdLoadingLayerBase : public engine::Layer, public AdsManagerDelegate {
public:
    static AdLoadingLayerBase* s_currentInstance;
    static engine::Action* s_adShowAction;
    static std::function<void()> loadingDoneCallback;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void onAdsLoaded(ADS_TYPE type) override;
    void onAdsLoadFailed(std::string message, ADS_TYPE type) override;
    void onAdsExpanded(ADS_TYPE type) override;
    void onAdsCollapsed(ADS_TYPE type) override;

    virtual void _timeCheckSchedule(float dt);
    virtual void _adLoadInTime();
    virtual void _adLoadTimeOut();
    virtual void _taskDone();
    virtual float getLoadingMaxTime() const { return LoadingMaxTime; }
    virtual void setLoadingMaxTime(float seconds) { LoadingMaxTime = seconds; }
    virtual float getLoadingMinTime() const { return LoadingMinTime; }
    virtual void setLoadingMinTime(float seconds) { LoadingMinTime = seconds; }

    void setSwallowTouch(bool swallow);
    // With true nothing happens; with false the full-screen ad is asked for and the wait begins.
    void loadAd(bool flag);

protected:
    AdLoadingLayerBase() = default;
    ~AdLoadingLayerBase() override;

    float LoadingMaxTime = 5.0f;
    float LoadingMinTime = 0.0f;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    double startTime = 0;
    ADS_TYPE adType = INTERSTITIAL;
    bool adShowing = false;
    bool showPending = false;
    bool closePending = false;
    bool adAnswered = false;

private:
    bool matches(ADS_TYPE type) const { return type == adType; }
    void finishOrWaitForClose();

    // The check counts from the request: before one there is nothing to wait for.
    bool adRequested_ = false;
};

}  // namespace platform
