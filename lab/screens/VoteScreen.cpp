// The voting show played by touch: its guide, the compere's welcome with its button, the second pair with two
// tally marks in, the ranking board as her plate passes the first, and the closing story picture.
#include <vector>

#include "GameSetup.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/ui/Button.h"
#include "navigation/UIButtonLayer.h"
#include "scenes/vote/VotingScene.h"
#include "state/GameData.h"
#include "support/Player.h"

namespace lab {

namespace {
using scenes::VotingScene;

constexpr float kGuideIn = 1.0f;
constexpr float kWelcomeUp = 9.5f;  // the guide goes after its narration and the compere has walked in
constexpr float kLongWait = 30;
constexpr float kPairIn = 0.5f;
constexpr float kBoardMidway = 0.5f;  // the first swap half done
constexpr float kStoryUp = 1.0f;

engine::Scene* buildShow() {
    prepareLikeTheGame();
    state::GameData* data = state::GameData::getInstance();
    data->setDressDataByName("hair", 2);
    data->setDressDataByName("dress", 3);
    data->setDressDataByName("necklace", 1);
    return VotingScene::scene();
}

// Waits until the named button has grown in and takes a touch.
Step waitForButton(const char* name) {
    return [name](support::Player& player) {
        player.waitUntil(
            [&] {
                auto* button = player.find<engine::ui::Button>(name);
                return button && button->isTouchEnabled() && button->getScale() >= 1.0f;
            },
            kLongWait);
    };
}

Step tapWhenOffered(const char* name) {
    return [name](support::Player& player) {
        waitForButton(name)(player);
        player.tap(name);
    };
}

Step waitForShow(bool (*ready)(VotingScene&)) {
    return [ready](support::Player& player) {
        player.waitUntil(
            [&] {
                auto* show = player.waitFor<VotingScene>(0);
                return show && ready(*show);
            },
            kLongWait);
    };
}

std::vector<Step> votes(int count) {
    std::vector<Step> steps = {steps::wait(kWelcomeUp), tapWhenOffered(VotingScene::kGoOnName)};
    for (int vote = 0; vote < count; ++vote) steps.push_back(tapWhenOffered(vote % 2 ? "Button_2" : "Button_1"));
    return steps;
}

bool addShow() {
    std::vector<Step> atPair = votes(2);
    atPair.push_back(steps::wait(VotingScene::kWalkSeconds * 2 + kPairIn));
    std::vector<Step> atBoard = votes(VotingScene::kVotes);
    atBoard.push_back(waitForShow([](VotingScene& show) { return show.getBoard() != nullptr; }));
    atBoard.push_back(steps::wait(VotingScene::kBoardSeconds + kBoardMidway));
    std::vector<Step> atStory = votes(VotingScene::kVotes);
    atStory.push_back(waitForShow([](VotingScene& show) { return show.getRankIndex() == 0; }));
    atStory.push_back(steps::wait(VotingScene::kStoryDelay + kStoryUp));
    return ScreenRegistry::add({"vote",
                                buildShow,
                                {
                                    {"guide", {steps::wait(kGuideIn)}},
                                    {"speech", {steps::wait(kWelcomeUp), waitForButton(VotingScene::kGoOnName)}},
                                    {"pair", atPair},
                                    {"board", atBoard},
                                    {"story", atStory},
                                }});
}

[[maybe_unused]] const bool registered = addShow();
}  // namespace

}  // namespace lab
