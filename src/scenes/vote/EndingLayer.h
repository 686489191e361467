#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/graphics/LayerColor.h"
#include "scenes/common/RankClimb.h"

namespace engine {
class Sprite;
}

namespace scenes {

// A ranking show that runs by itself over whatever scene it is laid on: a stage strip scrolling for ever, three
// rank pictures parading across, two voiced lines rising from the bottom edge, and a podium on which the last of
// four contestants climbs to the top. Then it calls its end callback and takes itself away. While it is on stage
// no touch reaches what lies beneath.
class EndingLayer : public engine::LayerColor {
public:
    static constexpr const char* kStrip = "content/bg/BGlianxi.jpg";
    static constexpr const char* kRankPicture = "content/rank/%d.png";
    static constexpr const char* kPodium = "content/rank/diban.png";
    static constexpr const char* kContestant = "content/rank/%s.png";
    static constexpr const char* kNames[] = {"vivien", "emma", "doreen", "talisha"};
    static constexpr const char* kPlaces[] = {"1st", "2nd", "3rd", "4th"};
    static constexpr const char* kFirstLine = "content/practice/t1.png";
    static constexpr const char* kSecondLine = "content/practice/t2.png";
    static constexpr const char* kVoice = "sound/show/t%d.mp3";
    static constexpr const char* kStepSound = "sound/tool/menu_come_in.mp3";
    static constexpr float kParadeSeconds = 15;
    static constexpr float kStripSeconds = 4;
    static constexpr float kStepInterval = 1.8f;
    static constexpr float kLastStepToEnd = 3.5f;
    static constexpr float kLineRise = 500;

    static EndingLayer* create();

    bool init() override;
    void initThings();
    void startAnimation();
    void showText(int line);
    void showRank();
    void beginRank(float);

    std::function<void()> getEndFunction() const { return endFunction_; }
    void setEndFunction(std::function<void()> callback) { endFunction_ = std::move(callback); }

    // The contestants on the podium, top to bottom, as they stand now.
    const RankClimb::Plates& getNames() const { return names_; }
    const std::vector<engine::Ptr<engine::Sprite>>& getPlaces() const { return places_; }
    engine::Sprite* getPodium() const { return podium_.get(); }
    engine::Sprite* getTextLine() const { return textLine_.get(); }
    engine::Sprite* getParade() const { return parade_.get(); }
    int getRankIndex() const { return rankIndex_; }

protected:
    EndingLayer() = default;

private:
    void finish();

    std::function<void()> endFunction_;
    RankClimb::Plates names_;
    std::vector<engine::Ptr<engine::Sprite>> places_;
    engine::Ptr<engine::Sprite> podium_;
    engine::Ptr<engine::Sprite> strip_;
    engine::Ptr<engine::Sprite> parade_;
    engine::Ptr<engine::Sprite> textLine_;
    int rankIndex_ = 3;
};

}  // namespace scenes
