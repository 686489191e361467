// One finger of the nail design on its own, as the design panel shows it: the bare nail under its first form, a
// stroke of polish pattern, then a sticker and a gem on it. The pictures are the pack's; without the finger or the
// nail's frame the screen shows only its backdrop.
#include "Backdrop.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/scene/Scene.h"
#include "scenes/nail/FingerLayer.h"
#include "scenes/nail/NailController.h"
#include "support/Player.h"

namespace lab {

namespace {

using scenes::FingerLayer;
using scenes::NailController;

constexpr FingerLayer::FingerType kFinger = FingerLayer::Index;
constexpr const char* kPattern = "content/nailpreset/bottle_1/1.png";
constexpr const char* kSticker = "content/nailpreset/sticker/1.png";
constexpr const char* kGem = "content/nailpreset/bottle_2/icon/1.png";

engine::Scene* buildFinger() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(makeBackdrop({255, 236, 242}, {236, 228, 255}));
    NailController* registry = NailController::getInstance();
    registry->clearData();
    FingerLayer* finger = registry->findFingerLayer(kFinger);
    if (!finger) return scene;
    scene->addChild(finger);
    registry->setFingerUseBrush(kFinger, FingerLayer::kEraseBrush);
    registry->setFingerStickerScribble(kFinger, kPattern);
    registry->setPaintEnable(kFinger, true);
    return scene;
}

// Down the middle of the nail and back up beside it.
Step paintNail() {
    return [](support::Player& player) {
        FingerLayer* finger = NailController::getInstance()->findFingerLayer(kFinger);
        if (!finger) return;
        const engine::Rect nail = finger->getNailRect();
        const engine::Vec2 top{nail.getMidX() - 30, nail.getMaxY() - 40}, bottom{nail.getMidX(), nail.getMinY() + 40};
        steps::drag(top, bottom)(player);
        steps::drag(bottom + engine::Vec2{40, 0}, top + engine::Vec2{70, 0})(player);
    };
}

Step decorateNail() {
    return [](support::Player& player) {
        NailController* registry = NailController::getInstance();
        registry->setFingerStickerSkin(kFinger, kSticker);
        registry->addFingerGem(kFinger, kGem);
        steps::wait(0.4f)(player);
    };
}

[[maybe_unused]] const bool registered =
    ScreenRegistry::add({"nail-finger",
                         buildFinger,
                         {{"bare", {steps::wait(0.1f)}},
                          {"painted", {steps::wait(0.1f), paintNail()}},
                          {"decorated", {steps::wait(0.1f), paintNail(), decorateNail()}}}});

}  // namespace

}  // namespace lab
