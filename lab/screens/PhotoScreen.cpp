// The photo booth: the background tabs open, the first photo on its card, the decoration bar with a frame, stickers
// and texts on her, and the final card with its map, save and close buttons.
#include <string>
#include <utility>
#include <vector>

#include "GameSetup.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "scenes/photo/PhotoScene.h"
#include "support/Player.h"
#include "widgets/grid/GridView.h"

namespace lab {

namespace {
constexpr float kEntrance = 1.5f;
constexpr float kGuideGone = 0.6f;
constexpr float kTabsIn = 0.6f;
constexpr float kCardIn = 0.8f;
constexpr float kSwap = 0.7f;
constexpr float kBarIn = 0.8f;

engine::Scene* buildPhoto() {
    prepareLikeTheGame();
    return scenes::PhotoScene::scene();
}

// Taps the grid's cell of that number, wherever the screen's shape has put it; a grid without it is left alone.
Step pickItem(long number) {
    return [number](support::Player& player) {
        auto* scene = player.waitFor<scenes::PhotoScene>(0);
        widgets::GridView* grid = scene ? scene->getGridView() : nullptr;
        engine::Node* cell = grid ? grid->getItemNode(number) : nullptr;
        if (!cell) return;
        const engine::Size& size = cell->getContentSize();
        player.tap(cell->convertToWorldSpace({size.width / 2, size.height / 2}));
    };
}

std::vector<Step> entered() {
    return {steps::wait(kEntrance), steps::tap("guide_close"), steps::wait(kGuideGone)};
}

std::vector<Step> then(std::vector<Step> first, const std::vector<Step>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

std::vector<Step> photographed() {
    return then(entered(), {steps::tap("btn_photo"), steps::wait(kCardIn)});
}

std::vector<Step> decorated() {
    std::vector<Step> steps = then(photographed(), {steps::tap("photo_next"), steps::wait(kBarIn)});
    const std::vector<std::pair<const char*, std::vector<long>>> picks = {
        {"Button_8", {2}}, {"Button_9", {1, 4}}, {"Button_10", {3}}};
    for (const auto& [category, items] : picks) {
        steps.push_back(steps::tap(engine::Vec2{320, 700}));  // the category buttons come back
        steps.push_back(steps::wait(kSwap));
        steps.push_back(steps::tap(category));
        steps.push_back(steps::wait(kSwap));
        for (long item : items) steps.push_back(pickItem(item));
    }
    steps.push_back(steps::wait(0.5f));
    return steps;
}

bool addPhoto() {
    const std::vector<std::pair<const char*, std::vector<Step>>> screens = {
        {"photo", then(entered(), {steps::tap("bg"), steps::wait(kTabsIn)})},
        {"photo-preview", photographed()},
        {"photo-decorate", decorated()},
        {"photo-final", then(decorated(), {steps::tap("btn_next"), steps::wait(kCardIn)})},
    };
    for (const auto& [name, script] : screens) ScreenRegistry::add({name, buildPhoto, {{"shown", script}}});
    return true;
}

[[maybe_unused]] const bool registered = addPhoto();
}  // namespace

}  // namespace lab
