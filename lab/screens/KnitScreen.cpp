// The jacket workshop: its entrance with the rating question or the guide, each tab's drawer, the jacket in
// every yarn colour and shape, and a finished jacket with the question before leaving.
#include <string>
#include <utility>
#include <vector>

#include "GameSetup.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "scenes/knit/KnitScene.h"
#include "state/GameData.h"
#include "support/Player.h"
#include "widgets/grid/GridView.h"

namespace lab {

namespace {
constexpr float kEntrance = 2.2f;  // the drawer is in and the screen takes touches
constexpr float kDrawerIn = 1.0f;
constexpr float kSettled = 0.6f;
constexpr float kDialogIn = 1.2f;
constexpr float kScrollStep = 240;
constexpr float kScrollSeconds = 0.5f;
constexpr float kScrollSettle = 0.8f;

// The first visit asks for a rating; any visit that is not a third one shows the guide at once.
constexpr int kAskingVisit = 0;
constexpr int kGuideVisit = 1;

engine::Scene* buildKnit(int visits) {
    prepareLikeTheGame();
    state::GameData::getInstance()->setRateUsTime(visits);
    return scenes::KnitScene::scene();
}

engine::Vec2 middleOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

// Taps the cell of that number in the item drawer, first scrolling the drawer up by finger until it shows.
Step pickItem(long number) {
    return [number](support::Player& player) {
        auto* scene = player.waitFor<scenes::KnitScene>(0);
        widgets::GridView* grid = scene ? scene->getGridView() : nullptr;
        engine::Node* cell = grid ? grid->getItemNode(number) : nullptr;
        if (!cell) return;
        engine::Vec2 drawer = middleOf(grid);
        float lowest = drawer.y - grid->getContentSize().height / 2 + cell->getContentSize().height / 2;
        for (int tries = 0; tries < 4 && middleOf(cell).y < lowest; ++tries) {
            player.drag(drawer, drawer + engine::Vec2{0, kScrollStep}, kScrollSeconds);
            player.wait(kScrollSettle);
        }
        player.tap(middleOf(cell));
    };
}

// The guide closed, then each tab of the list opened and its item picked.
std::vector<Step> design(const std::vector<std::pair<const char*, long>>& picks, float after) {
    std::vector<Step> steps = {steps::wait(kEntrance), steps::tap("guide_close"), steps::wait(kSettled)};
    if (picks.empty()) return steps;
    for (const auto& [category, number] : picks) {
        steps.push_back(steps::tap(category));
        steps.push_back(steps::wait(kDrawerIn));
        steps.push_back(pickItem(number));
        steps.push_back(steps::wait(kSettled));
    }
    steps.back() = steps::wait(after);
    return steps;
}

const std::vector<std::pair<const char*, long>> kFinished = {{"shape", 2}, {"collar", 1}, {"color", 7}, {"zipper", 2},
                                                             {"rivet", 2}, {"stamp", 3},  {"belt", 1}};

bool addKnit() {
    std::vector<ScreenState> states = {
        {"entering", {steps::wait(0.5f)}},
        {"guide", {steps::wait(kEntrance)}},
        {"entered", design({}, kSettled)},
    };
    for (const char* category : scenes::KnitScene::kCategories) {
        states.push_back({std::string("tab-") + category, design({{category, 1}}, kSettled)});
    }
    states.push_back({"belt-hint", design({{"belt", 2}}, 0.4f)});
    states.push_back({"stamp-hint", design({{"stamp", 1}}, 0.4f)});
    bool knit = ScreenRegistry::add({"knit", [] { return buildKnit(kGuideVisit); }, std::move(states)});

    std::vector<ScreenState> colours;
    for (long colour = 1; colour <= 8; ++colour) {
        long shape = (colour - 1) % 5 + 1;
        colours.push_back({"colour-" + std::to_string(colour) + "-shape-" + std::to_string(shape),
                           design({{"shape", shape}, {"color", colour}}, kSettled)});
    }
    bool knitColours = ScreenRegistry::add({"knit-colours", [] { return buildKnit(kGuideVisit); }, std::move(colours)});

    // The first visit: the rating question, a no to it, and the guide that follows.
    std::vector<Step> declined = {steps::wait(kEntrance), steps::tap("btn_notnow")};
    std::vector<Step> designed = declined;
    for (Step& step : design(kFinished, kSettled)) designed.push_back(std::move(step));
    std::vector<Step> asked = designed;
    asked.push_back(steps::tap("btn_next"));
    asked.push_back(steps::wait(kDialogIn));
    std::vector<ScreenState> done = {
        {"rating-question", {steps::wait(kEntrance)}},
        {"designed", designed},
        {"keep-it", asked},
    };
    bool knitDone = ScreenRegistry::add({"knit-done", [] { return buildKnit(kAskingVisit); }, std::move(done)});
    return knit && knitColours && knitDone;
}

[[maybe_unused]] const bool registered = addKnit();
}  // namespace

}  // namespace lab
