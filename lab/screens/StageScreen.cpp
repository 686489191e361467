// The concert stage: the empty stage with its faded outlines and the narration, the instruments dragged onto it,
// the decoration grid with balloons, lights and a floor chosen, and the stage picture that Next writes.
// Each state plays the scene by touch from its start, as a child would.
#include "GameSetup.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "scenes/stage/StageScene.h"
#include "state/GameData.h"
#include "support/Player.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolPageControl.h"
#include "widgets/grid/GridView.h"

namespace lab {

namespace {
using scenes::StageScene;

constexpr float kEntrance = 2.6f;  // the screen lock, the band and the tray's roll to its first page
constexpr float kSettle = 0.8f;
constexpr float kPanelLeaves = 1.5f;

engine::Vec2 centreOf(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

// The instrument's tool dragged from the tray onto its outline.
Step place(const std::string& instrument) {
    return [instrument](support::Player& player) {
        StageScene* stage = player.waitFor<StageScene>();
        tools::ToolPageControl* tray = stage ? stage->getInstrumentTray() : nullptr;
        if (!tray) return;
        for (const auto& page : tray->getTools()) {
            for (const auto& tool : page) {
                if (StageScene::instrumentOf(tool->getBoneName()) != instrument) continue;
                for (const auto& outline : stage->getInstrumentSprites()) {
                    if (outline->getName() != instrument) continue;
                    player.drag(centreOf(tool->getNormalSprite()), centreOf(outline.get()), 0.5f);
                    player.wait(kSettle);
                    return;
                }
            }
        }
    };
}

Step pick(const std::string& category, long index) {
    return [category, index](support::Player& player) {
        if (auto* tab = player.find<engine::ui::CheckBox>(category)) player.tap(centreOf(tab));
        player.wait(kSettle);
        StageScene* stage = player.waitFor<StageScene>();
        widgets::GridView* grid = stage ? stage->getGridView() : nullptr;
        if (engine::Node* cell = grid && grid->isVisible() ? grid->getItemNode(index) : nullptr) {
            player.tap(centreOf(cell));
        }
        player.wait(kSettle);
    };
}

// Shows the written stage picture alone, as the later screens would get it.
Step showPicture() {
    return [](support::Player& player) {
        if (auto* next = player.find<engine::ui::Button>("btn_next")) player.tap(centreOf(next));
        player.wait(0.2f);
        engine::Sprite* picture = state::GameData::getInstance()->getStageSprite();
        if (!picture) return;
        engine::Scene* shown = engine::Scene::create();
        engine::Size size = engine::Director::getInstance()->getVisibleSize();
        picture->removeFromParent();
        picture->setPosition({size.width / 2, size.height / 2});
        shown->addChild(picture);
        engine::Director::getInstance()->replaceScene(shown);
        player.wait(0.5f);
    };
}

std::vector<Step> then(std::vector<Step> first, std::vector<Step> more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

std::vector<Step> entered() {
    return {steps::wait(kEntrance), steps::tap(engine::Vec2{320, 700}), steps::wait(kSettle)};
}

std::vector<Step> allPlaced() {
    return then(entered(),
                {place("guitar"), place("box"), place("kit"), place("microphone"), steps::wait(kPanelLeaves)});
}

std::vector<Step> decorated() {
    return then(allPlaced(), {pick("balloon", 2), pick("light", 3), pick("stage", 2), pick("bglight", 2)});
}

// The rating request waits for another entry: the guide comes at once.
engine::Scene* buildStage() {
    prepareLikeTheGame();
    state::GameData::getInstance()->setRateUsTime(1);
    return StageScene::scene();
}

bool addStage() {
    bool added =
        ScreenRegistry::add({"stage", buildStage, {{"guide", {steps::wait(kEntrance)}}, {"empty", entered()}}});
    added &= ScreenRegistry::add(
        {"stage-instruments",
         buildStage,
         {{"two-placed", then(entered(), {place("guitar"), place("kit")})}, {"all-placed", allPlaced()}}});
    added &= ScreenRegistry::add(
        {"stage-decorate",
         buildStage,
         {{"balloons", then(allPlaced(), {pick("balloon", 2)})}, {"lights-and-floor", decorated()}}});
    added &= ScreenRegistry::add({"stage-done", buildStage, {{"picture", then(decorated(), {showPicture()})}}});
    return added;
}

[[maybe_unused]] const bool registered = addStage();
}  // namespace

}  // namespace lab
