// The make-up table from the heroine's bare face to the cafe: the preparation tray on entry, contour and
// highlight being laid on, the make-up tray with the blush colours open and a cheek done, the cafe ending, and the
// finished face as the outfit step shows it.
// Each state plays the scene by touch from its start, as a child would.
#include "GameSetup.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "ToolGrip.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "framework/helpers/CMVisibleRect.h"
#include "scenes/dress/DressUpScene.h"
#include "scenes/makeup/MakeUpScene.h"
#include "support/Player.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolPageControl.h"
#include "widgets/grid/GridView.h"

namespace lab {

namespace {
using scenes::MakeUpScene;

constexpr float kEntrance = 2.5f;
constexpr float kSettle = 0.6f;
constexpr float kFlyHome = 1.0f;  // a tool let go flies back to the tray before it can be taken again
const engine::Vec2 kForehead{250, 560};
const engine::Vec2 kCheek{150, 400};
const engine::Vec2 kBrow{180, 510};
const engine::Vec2 kLashLine{170, 470};
const engine::Vec2 kLips{251, 360};
constexpr float kDressUpEntrance = 4.2f;

engine::Vec2 onDesign(engine::Vec2 point) {
    return point + framework::CMVisibleRect::getDesignOffset();
}

engine::Vec2 centreOf(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

MakeUpScene* scene(support::Player& player) {
    return player.waitFor<MakeUpScene>();
}

tools::ToolPageControl* tray(support::Player& player) {
    MakeUpScene* makeUp = scene(player);
    if (!makeUp) return nullptr;
    return makeUp->isMakeupPhase() ? makeUp->getMakeupTray() : makeUp->getPrepTray();
}

// A swipe along the bottom of the tray, where no tool stands.
void turnTo(support::Player& player, int page) {
    for (int tries = 0; tries < 10; ++tries) {
        tools::ToolPageControl* pages = tray(player);
        if (!pages || pages->getCurPageIndex() == page) return;
        bool forward = pages->getCurPageIndex() < page;
        float y = centreOf(pages).y - 95;
        engine::Vec2 right{onDesign({600, 0}).x, y}, left{onDesign({40, 0}).x, y};
        player.drag(forward ? right : left, forward ? left : right, 0.3f);
        player.wait(0.5f);
    }
}

// The tool at (page, index) rubbed to and fro with its working point over the design point.
Step use(int page, int index, engine::Vec2 design) {
    return [=](support::Player& player) {
        turnTo(player, page);
        tools::ToolPageControl* pages = tray(player);
        tools::Tool* tool = pages ? pages->getTool(page, index) : nullptr;
        if (!tool) return;
        engine::Vec2 at = gripFor(tool, onDesign(design));
        player.drag(centreOf(tool->getNormalSprite()), at, 0.4f);
        player.wait(kFlyHome);
        player.drag(centreOf(tool->getNormalSprite()), at + engine::Vec2{60, 10}, 0.4f);
        player.wait(kSettle);
    };
}

Step pressNext() {
    return [](support::Player& player) {
        if (auto* next = player.find<engine::ui::Button>("btn_next"); next && next->isVisible()) {
            player.tap(centreOf(next));
        }
        player.wait(kEntrance);
    };
}

Step pickColour(long index) {
    return [index](support::Player& player) {
        MakeUpScene* makeUp = scene(player);
        widgets::GridView* grid = makeUp ? makeUp->getGridView() : nullptr;
        if (engine::Node* cell = grid && grid->isVisible() ? grid->getItemNode(index) : nullptr) {
            player.tap(centreOf(cell));
        }
        player.wait(kSettle);
    };
}

// The narration card holds every touch until it is closed.
std::vector<Step> entered() {
    return {steps::wait(kEntrance), steps::tap("guide_close"), steps::wait(kSettle)};
}

std::vector<Step> then(std::vector<Step> first, std::vector<Step> more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

std::vector<Step> preparation() {
    return then(entered(), {use(1, 1, kForehead), use(2, 1, kCheek), use(3, 1, kForehead), use(4, 1, kForehead)});
}

engine::Scene* buildMakeUp() {
    prepareLikeTheGame();
    return MakeUpScene::scene();
}

bool addMakeUp() {
    std::vector<Step> blush = then(preparation(), {pressNext(), use(5, 2, kCheek), pickColour(2)});
    std::vector<Step> madeUp =
        then(preparation(), {pressNext(), use(2, 1, kBrow), use(3, 1, kLashLine), use(4, 1, kLashLine),
                             use(5, 2, kCheek), use(6, 5, kLashLine), use(7, 3, kLips)});
    return ScreenRegistry::add(
        {"makeup",
         buildMakeUp,
         {{"before", {steps::wait(kEntrance)}},
          {"contour", then(entered(), {use(1, 1, kForehead), use(2, 1, kCheek)})},
          {"blush-grid", blush},
          {"cafe", then(blush, {[](support::Player& player) { turnTo(player, MakeUpScene::kLastPage); }, pressNext(),
                                steps::wait(2.0f)})},
          {"made-up", then(madeUp, {steps::wait(kSettle)})},
          // The face she leaves the table with, worn on the full-length model of the outfit step.
          {"worn-in-dress-up",
           then(madeUp,
                {[](support::Player& player) { turnTo(player, MakeUpScene::kLastPage); }, pressNext(),
                 [](support::Player&) { engine::Director::getInstance()->replaceScene(scenes::DressUpScene::scene()); },
                 steps::wait(kDressUpEntrance)})}}});
}

[[maybe_unused]] const bool registered = addMakeUp();
}  // namespace

}  // namespace lab
