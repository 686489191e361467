// The outfit step: its entrance, each tab open, a few outfits with their sparkles, and the question before leaving.
#include <string>
#include <utility>
#include <vector>

#include "GameSetup.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "scenes/dress/DressUpScene.h"
#include "support/Player.h"
#include "widgets/grid/GridView.h"

namespace lab {

namespace {
constexpr float kEntrance = 4.2f;    // the tabs come in after two seconds and the screen unlocks after four
constexpr float kBarPeeking = 2.3f;  // the bar's settings list peeks out as the tabs wait
constexpr float kTabsComing = 2.9f;
constexpr float kDrawerIn = 1.5f;
constexpr float kSparkling = 0.4f;
constexpr float kSettled = 2.2f;
constexpr float kDialogIn = 1.2f;

engine::Scene* buildDressUp() {
    prepareLikeTheGame();  // every shot starts from the outfit she comes in with
    return scenes::DressUpScene::scene();
}

// Taps the cell of that number in the item drawer, wherever the screen's shape has put it.
Step pickItem(long number) {
    return [number](support::Player& player) {
        auto* scene = player.waitFor<scenes::DressUpScene>(0);
        widgets::GridView* grid = scene ? scene->getGridView() : nullptr;
        engine::Node* cell = grid ? grid->getItemNode(number) : nullptr;
        if (!cell) return;
        const engine::Size& size = cell->getContentSize();
        player.tap(cell->convertToWorldSpace({size.width / 2, size.height / 2}));
    };
}

// Opens each tab of the list and picks its item, then waits for the last sparkle.
std::vector<Step> wear(const std::vector<std::pair<const char*, long>>& outfit, float after) {
    std::vector<Step> steps = {steps::wait(kEntrance)};
    for (const auto& [category, number] : outfit) {
        steps.push_back(steps::tap(category));
        steps.push_back(steps::wait(kDrawerIn));
        steps.push_back(pickItem(number));
        steps.push_back(steps::wait(kSettled));
    }
    steps.back() = steps::wait(after);
    return steps;
}

bool addDressUp() {
    std::vector<ScreenState> states = {
        {"bar-peeking", {steps::wait(kBarPeeking)}},
        {"tabs-coming", {steps::wait(kTabsComing)}},
        {"entered", {steps::wait(kEntrance)}},
        {"dress-sparkling", wear({{"dress", 3}}, kSparkling + 0.4f)},
        {"dress-settled", wear({{"dress", 3}}, kSettled)},
        {"top-skirt-bag", wear({{"top", 2}, {"botum", 4}, {"shoes", 3}, {"bag", 2}, {"necklace", 1}}, kSparkling)},
        {"top-after-dress", wear({{"botum", 5}, {"dress", 2}, {"top", 3}}, kSettled)},
        {"back-key", {steps::wait(kEntrance), steps::pressBack(), steps::wait(kDialogIn)}},
    };
    for (const char* category : scenes::DressUpScene::kCategories) {
        states.push_back(
            {std::string("tab-") + category, {steps::wait(kEntrance), steps::tap(category), steps::wait(kDrawerIn)}});
    }
    return ScreenRegistry::add({"dress-up", buildDressUp, std::move(states)});
}

[[maybe_unused]] const bool registered = addDressUp();
}  // namespace

}  // namespace lab
