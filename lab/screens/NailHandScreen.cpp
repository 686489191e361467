// The nail hand: the hand as it opens with the middle finger's design on every nail, a nail tapped with its
// design panel open, a sticker on the thumb's nail alone, a new nail form on all five, and a ring on; then the
// picker's item bar with the forms and with the rings, a ring on each of its other fingers by touch, and the
// photo panel showing the hand.
#include <string>
#include <vector>

#include "GameSetup.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "scenes/nail/NailController.h"
#include "scenes/nail/NailPresetScene.h"
#include "support/Player.h"
#include "widgets/grid/GridView.h"

namespace lab {

namespace {
using scenes::FingerLayer;
using scenes::NailController;
using scenes::NailPresetScene;

constexpr float kEntrance = 1.0f;
constexpr float kPanelOpens = 1.0f;
constexpr const char* kSticker = "content/nailpreset/sticker/1.png";
// The item bar opens, the icons hop in and the grid slides back to its start; and the bar's way out.
constexpr float kItemBarIn = 0.6f + 1.8f;
constexpr float kItemBarOut = 0.6f;
constexpr float kPhotoUp = 0.6f;

NailPresetScene* hand() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? dynamic_cast<NailPresetScene*>(scene->getChildByName("NailPreset")) : nullptr;
}

// A tap on the middle of the nail's touch area.
Step tapNail(int nail) {
    return [nail](support::Player& player) {
        NailPresetScene* scene = hand();
        engine::Node* area = scene ? scene->getUILayer()->getChildByName("f_nail_" + std::to_string(nail)) : nullptr;
        if (area) player.tap(area->getPosition());
    };
}

// The thumb's nail designed as the panel would hand it back: a sticker on the thumb alone.
Step stickerOnThumb() {
    return [](support::Player& player) {
        NailPresetScene* scene = hand();
        if (!scene) return;
        NailController* nails = NailController::getInstance();
        nails->setFingerStickerSkin(FingerLayer::Thumb, kSticker);
        scene->nailDesignCallBack(FingerLayer::Thumb, nails->renderDesignNail(FingerLayer::Thumb), false);
        player.step();
    };
}

// An item chosen in the picker's category, as its grid reports it.
Step choose(const char* category, long index) {
    return [category, index](support::Player& player) {
        NailPresetScene* scene = hand();
        if (!scene) return;
        scene->prepareItemData(category);
        scene->itemClick(scene->getGridView(), index);
        player.step();
    };
}

// The item of that number tapped where the grid shows it; chosen as the grid would report it when it is
// scrolled out of sight.
Step pickCell(long item) {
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

// The rings' bar opened by its box, a ring chosen and the bar closed again.
std::vector<Step> ringByTouch(long ring) {
    return {steps::wait(kEntrance), steps::tap("ring"), steps::wait(kItemBarIn),
            pickCell(ring),         steps::tap("ring"), steps::wait(kItemBarOut)};
}

std::vector<Step> photo() {
    std::vector<Step> script = ringByTouch(2);
    script.push_back(steps::tap("btn_photo"));
    script.push_back(steps::wait(kPhotoUp));
    return script;
}

bool addNailHand() {
    std::vector<ScreenState> states{
        {"start", {steps::wait(kEntrance)}},
        {"nail-tapped", {steps::wait(kEntrance), tapNail(3), steps::wait(kPanelOpens)}},
        {"thumb-sticker", {steps::wait(kEntrance), stickerOnThumb(), steps::wait(0.2f)}},
        {"form-changed", {steps::wait(kEntrance), stickerOnThumb(), choose("nail_file", 3), steps::wait(0.2f)}},
        {"ring-on", {steps::wait(kEntrance), choose("ring", 5), steps::wait(0.2f)}},
        {"forms", {steps::wait(kEntrance), steps::tap("nail_file"), steps::wait(kItemBarIn)}},
        {"rings", {steps::wait(kEntrance), steps::tap("ring"), steps::wait(kItemBarIn)}},
        {"ring-1", ringByTouch(1)},
        {"ring-9", ringByTouch(9)},
        {"photo", photo()},
    };
    return ScreenRegistry::add({"nail-hand",
                                [] {
                                    prepareLikeTheGame();
                                    return NailPresetScene::scene();
                                },
                                std::move(states)});
}

[[maybe_unused]] const bool registered = addNailHand();
}  // namespace

}  // namespace lab
