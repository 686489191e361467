// The nail hand's forms and rings picker and its photo: the form icons in the item bar, a form on all five
// nails, the ring icons, a ring on each of its three fingers, and the photo panel showing the hand.
#include <vector>

#include "GameSetup.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "scenes/nail/NailPresetScene.h"
#include "support/Player.h"
#include "widgets/grid/GridView.h"

namespace lab {

namespace {

using scenes::NailPresetScene;

constexpr float kEntrance = 1.0f;
// The panel opens, the icons hop in and the grid slides back to its start.
constexpr float kPanelIn = 0.6f + 1.8f;
constexpr float kPanelOut = 0.6f;
constexpr float kPhotoUp = 0.6f;

NailPresetScene* hand() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? dynamic_cast<NailPresetScene*>(scene->seekByName("NailPreset")) : nullptr;
}

// The item of that number chosen: tapped where the grid shows it, or chosen as a tap would when it is scrolled
// out of sight.
Step choose(long item) {
    return [item](support::Player& player) {
        NailPresetScene* scene = hand();
        widgets::GridView* grid = scene ? scene->getGridView() : nullptr;
        engine::Node* cell = grid ? grid->getItemNode(item) : nullptr;
        if (!cell) return;
        const engine::Size& size = cell->getContentSize();
        engine::Vec2 middle = cell->convertToWorldSpace({size.width / 2, size.height / 2});
        if (grid->getViewRect().containsPoint(middle)) {
            player.tap(middle);
        } else {
            scene->itemClick(grid, item);
        }
        player.wait(0.3f);
    };
}

std::vector<Step> entered(std::vector<Step> more) {
    std::vector<Step> steps{steps::wait(kEntrance)};
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

std::vector<Step> ringOn(long ring) {
    return entered(
        {steps::tap("ring"), steps::wait(kPanelIn), choose(ring), steps::tap("ring"), steps::wait(kPanelOut)});
}

bool addNailHandPicker() {
    std::vector<ScreenState> states{
        {"forms", entered({steps::tap("nail_file"), steps::wait(kPanelIn)})},
        {"form-3", entered({steps::tap("nail_file"), steps::wait(kPanelIn), choose(3)})},
        {"rings", entered({steps::tap("ring"), steps::wait(kPanelIn)})},
        {"ring-1", ringOn(1)},
        {"ring-5", ringOn(5)},
        {"ring-9", ringOn(9)},
        {"photo", entered({steps::tap("ring"), steps::wait(kPanelIn), choose(2), steps::tap("ring"),
                           steps::wait(kPanelOut), steps::tap("btn_photo"), steps::wait(kPhotoUp)})},
    };
    return ScreenRegistry::add({"nail-hand-picker",
                                [] {
                                    prepareLikeTheGame();
                                    return NailPresetScene::scene();
                                },
                                std::move(states)});
}

[[maybe_unused]] const bool registered = addNailHandPicker();
}  // namespace

}  // namespace lab
