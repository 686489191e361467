// The nail design panel over the salon's background, as a nail tap on the hand opens it: the bar back on the
// bottles after its entrance, a bottle's row of patterns, a pattern painted on the nail by a drag, a sticker on
// the nail, and the sticker page of the bar.
#include "GameSetup.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "scenes/nail/FingerLayer.h"
#include "scenes/nail/NailController.h"
#include "scenes/nail/NailDesignLayer.h"
#include "support/Player.h"
#include "widgets/grid/GridView.h"
#include "widgets/pages/PageViewer.h"

namespace lab {

namespace {

using scenes::FingerLayer;
using scenes::NailController;
using scenes::NailDesignLayer;

constexpr FingerLayer::FingerType kFinger = FingerLayer::Index;
constexpr float kEntrance = NailDesignLayer::kEntranceDelay + NailDesignLayer::kEntranceScroll + 0.3f;
// The designs come in, their last six hop and the row slides back to its start.
constexpr float kRowIn = NailDesignLayer::kPanelDelay + NailDesignLayer::kPanelSettle + 2.2f;

NailDesignLayer* panel() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? dynamic_cast<NailDesignLayer*>(scene->seekByName("nail_design")) : nullptr;
}

engine::Vec2 worldMiddle(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

engine::Scene* buildDesign() {
    prepareLikeTheGame();
    NailDesignLayer::_isFirstTips = true;
    NailController* registry = NailController::getInstance();
    registry->clearData();
    registry->loadData();
    engine::Scene* scene = engine::Scene::create();
    if (NailDesignLayer* layer = NailDesignLayer::create(kFinger)) {
        layer->setBackground(NailDesignLayer::kBackground);
        scene->addChild(layer);
    }
    return scene;
}

// A tool tapped where the bar shows it.
Step pick(const char* tool) {
    return [tool](support::Player& player) {
        steps::tap(tool)(player);
        steps::wait(kRowIn)(player);
    };
}

Step tapDesign(long index) {
    return [index](support::Player& player) {
        NailDesignLayer* layer = panel();
        engine::Node* cell = layer && layer->getGridView() ? layer->getGridView()->getItemNode(index) : nullptr;
        if (cell) steps::tap(worldMiddle(cell))(player);
        steps::wait(0.3f)(player);
    };
}

// Down the nail and back up beside it, twice over.
Step paintNail() {
    return [](support::Player& player) {
        FingerLayer* finger = NailController::getInstance()->findFingerLayer(kFinger);
        if (!finger) return;
        const engine::Rect nail = finger->getNailRect();
        for (float dx : {-50.0f, 0.0f, 50.0f}) {
            steps::drag({nail.getMidX() + dx, nail.getMaxY() - 40}, {nail.getMidX() + dx, nail.getMinY() + 40})(player);
        }
        steps::wait(0.2f)(player);
    };
}

// A swipe leftwards over the tool bar, to its second page.
Step toStickerPage() {
    return [](support::Player& player) {
        NailDesignLayer* layer = panel();
        if (!layer || !layer->getPageViewer()) return;
        engine::Vec2 middle = worldMiddle(layer->getPageViewer());
        steps::drag(middle + engine::Vec2{150, 0}, middle - engine::Vec2{150, 0})(player);
        steps::wait(0.5f)(player);
    };
}

[[maybe_unused]] const bool registered = ScreenRegistry::add(
    {"nail-design",
     buildDesign,
     {{"start", {steps::wait(kEntrance)}},
      {"bottle", {steps::wait(kEntrance), pick(NailDesignLayer::kBottle1)}},
      {"painted", {steps::wait(kEntrance), pick(NailDesignLayer::kBottle1), tapDesign(2), paintNail()}},
      {"sticker",
       {steps::wait(kEntrance), pick(NailDesignLayer::kBottle2), tapDesign(3), paintNail(), toStickerPage(),
        pick(NailDesignLayer::kSticker), tapDesign(2)}},
      {"sticker-page", {steps::wait(kEntrance), toStickerPage()}}}});

}  // namespace

}  // namespace lab
