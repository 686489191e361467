// The story map at three moments of the story, with its button bar, its question before going home and its
// request for a rating.
#include <string>

#include "GameSetup.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/core/UserDefault.h"
#include "scenes/map/MapScene.h"
#include "state/GameData.h"

namespace lab {

namespace {
constexpr float kEntrance = 1.0f;
constexpr float kDialogIn = 1.2f;
constexpr float kAskAgain = 1.7f;  // the second request comes half a second after the first has gone
constexpr int kRatingDue = 3;

struct Progress {
    int openPoints = 1;
    bool finished = false;
    int lastPlayed = 0;
    int activitiesEntered = 0;
};

engine::Scene* buildMap(Progress progress) {
    prepareLikeTheGame();
    auto* settings = engine::UserDefault::getInstance();
    for (int point = 1; point <= progress.openPoints; ++point)
        settings->setBoolForKey(state::GameData::kMapLevelKeys[point - 1], true);
    settings->setBoolForKey(state::GameData::kMapLevelKeys[5], progress.finished);
    // The game state outlives each shot's engine, so every map says where it stands.
    state::GameData::getInstance()->setLeveltag(progress.lastPlayed);
    state::GameData::getInstance()->setRateUsTime(progress.activitiesEntered);
    return scenes::MapScene::scene();
}

bool addMaps() {
    bool fresh = ScreenRegistry::add(
        {"map-fresh",
         [] { return buildMap({}); },
         {{"entered", {steps::wait(kEntrance)}},
          {"settings-open", {steps::wait(kEntrance), steps::tap("public_btn_list"), steps::wait(0.6f)}},
          {"title1", {steps::wait(kEntrance), steps::pressBack(), steps::wait(kDialogIn)}}}});
    bool midStory = ScreenRegistry::add(
        {"map-mid-story", [] { return buildMap({.openPoints = 3}); }, {{"entered", {steps::wait(kEntrance)}}}});
    bool finished = ScreenRegistry::add({"map-finished",
                                         [] { return buildMap({.openPoints = 5, .finished = true, .lastPlayed = 2}); },
                                         {{"entered", {steps::wait(kEntrance)}}}});
    bool rating =
        ScreenRegistry::add({"map-rating",
                             [] { return buildMap({.openPoints = 2, .activitiesEntered = kRatingDue}); },
                             {{"rate1", {steps::wait(kDialogIn)}},
                              {"rate2", {steps::wait(kDialogIn), steps::tap("btn_notnow"), steps::wait(kAskAgain)}}}});
    return fresh && midStory && finished && rating;
}

[[maybe_unused]] const bool registered = addMaps();
}  // namespace

}  // namespace lab
