#pragma once

#include <functional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"
#include "framework/layers/StudioLayer.h"

namespace engine {
class Scene;
class SkeletonNode;
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

namespace navigation {
class UIButtonLayer;
}

namespace scenes {

// The story's last activity, a show on a stage. The compere walks in and introduces it, the child votes five times
// between two contestants (first her own dressed model against a girl of the show, then two girls drawn at
// random), a ranking board shows her name plate climbing from third to first, and a closing picture ends the
// story. The votes decide nothing: the show is one timed road, and the child only closes the guide, presses the
// compere's button, casts the votes and closes the picture, which records the story as finished and goes back to
// the map. A missing picture, figure or widget leaves its part out and the road goes on.
class VotingScene : public framework::StudioLayer {
public:
    static constexpr const char* kLayout = "ui/2.csb";
    static constexpr const char* kBackground = "content/bg/1.jpg";
    static constexpr const char* kMusic = "sound/bgm/photo and voting.mp3";
    static constexpr const char* kClickSound = "sound/ui/button_common.mp3";
    static constexpr const char* kPlatePicture = "content/vote/%s.png";
    static constexpr const char* kYouPicture = "content/vote/you.png";
    static constexpr const char* kContestantPicture = "content/vote/p%d.png";
    // The plates top to bottom as the board comes in; the last is the child's.
    static constexpr const char* kPlateNames[] = {"Alisa", "Tina", "katty"};
    static constexpr int kPlateCount = 3;
    static constexpr int kVotes = 5;
    static constexpr int kContestants = 5;
    // Both speeches hang from this design point.
    static constexpr engine::Vec2 kSpeechPlace{320, 600};
    // The buttons the show makes itself, by name.
    static constexpr const char* kGoOnName = "vote_go_on";
    static constexpr const char* kStoryCloseName = "vote_story_close";

    // The road's timing, in seconds.
    static constexpr float kGuideSeconds = 7.0f;
    static constexpr float kCompereWalkSeconds = 0.8f;
    static constexpr float kPopSeconds = 0.5f;
    static constexpr float kWelcomeSeconds = 5.0f;
    static constexpr float kWalkSeconds = 1.0f;
    static constexpr float kTallySeconds = 0.3f;
    static constexpr float kResultSeconds = 4.0f;
    static constexpr float kBoardSeconds = 0.8f;
    static constexpr float kRankSeconds = 1.8f;
    static constexpr float kStoryDelay = 1.0f;
    static constexpr float kLeaveSeconds = 0.5f;
    static constexpr float kStorySeconds = 5.0f;

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(VotingScene)

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) override;

    // The steps of the show, in the order the road calls them.
    void enterCheck();
    void showDialog();
    void beginVote();
    void beginRank();
    void rank(float);
    void showStory();

    // A new sprite holding the sprite's picture drawn at that scale, upright and smoothly sampled.
    engine::Sprite* getScaleSprite(engine::Sprite* sprite, float scale);

    engine::SkeletonNode* getModel() const { return model.get(); }
    engine::SkeletonNode* getCompere() const { return compere.get(); }
    navigation::UIButtonLayer* getButtonBar() const { return buttonBar.get(); }
    engine::Sprite* getBoard() const { return board.get(); }
    engine::Sprite* getLeftContestant() const { return leftContestant.get(); }
    engine::Sprite* getRightContestant() const { return rightContestant.get(); }
    engine::Sprite* getSpeech() const { return speech.get(); }
    engine::Sprite* getBadge() const { return badge.get(); }
    const std::vector<engine::Ptr<engine::Sprite>>& getPlates() const { return plates; }
    int getVoteCounter() const { return voteCounter; }
    int getRankIndex() const { return rankIndex; }

protected:
    VotingScene();
    ~VotingScene() override;

private:
    engine::SkeletonNode* addFigure(const char* skeleton, const char* atlas, engine::Vec2 place);
    void dressModel();
    void compereEnters();
    void goOn();
    void allowVotes(bool allowed);
    engine::ui::Button* voteButton(const char* name) const;
    bool hasVoteButton() const;
    void nextPair();
    void endVoting();
    void addBoard();
    void closeStory(engine::ui::Button* close);
    static void talk(engine::SkeletonNode* figure, const char* animation);
    // Moves the node by that much, then calls on; a missing node only keeps the time, so the road goes on.
    void walk(engine::Node* node, float seconds, engine::Vec2 by, std::function<void()> then = {});

    engine::Ptr<engine::SkeletonNode> model;
    engine::Ptr<engine::SkeletonNode> compere;
    engine::Ptr<navigation::UIButtonLayer> buttonBar;
    engine::Ptr<engine::Sprite> board;
    engine::Ptr<engine::Sprite> rightContestant;
    engine::Ptr<engine::Sprite> leftContestant;
    int voteCounter = 1;
    int rankIndex = kPlateCount - 1;
    engine::Ptr<engine::Sprite> speech;
    engine::Ptr<engine::Sprite> badge;
    std::vector<engine::Ptr<engine::Sprite>> plates;
    engine::Ptr<engine::ui::Button> speechButton;
};

}  // namespace scenes
