// The nail hand: the hand as it opens with the middle finger's design on every nail, a nail tapped with its
// design panel open, a sticker on the thumb's nail alone, a new nail form on all five, and a ring on.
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

namespace lab {

namespace {
using scenes::FingerLayer;
using scenes::NailController;
using scenes::NailPresetScene;

constexpr float kEntrance = 1.0f;
constexpr float kPanelOpens = 1.0f;
constexpr const char* kSticker = "content/nailpreset/sticker/1.png";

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

bool addNailHand() {
    std::vector<ScreenState> states{
        {"start", {steps::wait(kEntrance)}},
        {"nail-tapped", {steps::wait(kEntrance), tapNail(3), steps::wait(kPanelOpens)}},
        {"thumb-sticker", {steps::wait(kEntrance), stickerOnThumb(), steps::wait(0.2f)}},
        {"form-changed", {steps::wait(kEntrance), stickerOnThumb(), choose("nail_file", 3), steps::wait(0.2f)}},
        {"ring-on", {steps::wait(kEntrance), choose("ring", 5), steps::wait(0.2f)}},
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
