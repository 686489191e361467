// The face spa from the grubby face to the clean one: the guide, the tray on its first page, the foam, a spot's
// close-up, the fruit game at each of its stages, the mask setting under the clock, and the clean face with
// Next pulsing.
#include <functional>
#include <vector>

#include "GameSetup.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "ToolGrip.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "scenes/spa/GameLayer.h"
#include "scenes/spa/SpaScene.h"
#include "support/Player.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolPageControl.h"
#include "widgets/sprites/MoveSprite.h"

namespace lab {

namespace {
// Plays the spa by touch and registers two screens, whose states stop the play at different
// points. Steps are built once at program start, so they hold no scene objects; each looks up the
// running spa, its tray or its mini-game when it runs, and logs an error if that is not there.
// Tools are dragged from the tray to points worked out from slots of the face model. The step
// lists are chained with join, later states repeating the steps of earlier ones, so their order
// matters.
constexpr float kGuideGone = 11.5f;
constexpr float kTrayBack = 1.5f;
// Runs 0.6 seconds past the scene's own mask time, and follows it if that changes.
constexpr float kMaskSeconds = scenes::SpaScene::kMaskSeconds + 0.6f;

// Looks only at the running scene's direct children, and gives null when there is no scene or no
// spa among them.
scenes::SpaScene* runningSpa() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    for (const auto& child : scene ? scene->getChildren() : std::vector<engine::Ptr<engine::Node>>{}) {
        if (auto* spa = dynamic_cast<scenes::SpaScene*>(child.get())) return spa;
    }
    return nullptr;
}

// Goes through the node's own space, so the result takes in the position and scale of the node and
// its parents.
engine::Vec2 centreOf(const engine::Node* node) {
    engine::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

// A step that needs the spa, and does nothing but log when something it needs is not there.
Step withSpa(const char* what, std::function<void(support::Player&, scenes::SpaScene&)> step) {
    // The text is kept as a bare pointer until the step runs, so pass a string literal. Steps
    // wrapped here may use the spa and its page control without checking them again.
    return [what, step](support::Player& player) {
        scenes::SpaScene* spa = runningSpa();
        if (!spa || !spa->getPageControl()) {
            ENGINE_ERROR("no spa with a tray to %s", what);
            return;
        }
        step(player, *spa);
    };
}

Step turnTo(int page) {
    return withSpa("turn the pages", [page](support::Player& player, scenes::SpaScene& spa) {
        tools::ToolPageControl* tray = spa.getPageControl();
        engine::Vec2 right = tray->convertToWorldSpace({tray->getContentSize().width - 40, 30});
        engine::Vec2 left = tray->convertToWorldSpace({40, 30});
        // The page is read again after each swipe, so a swipe that does not turn it is simply
        // repeated. Twelve tries bound the loop, and reaching the limit is not logged.
        for (int swipe = 0; swipe < 12 && tray->getCurPageIndex() != page; ++swipe) {
            bool forward = tray->getCurPageIndex() < page;
            // Dragging from right to left goes to a higher page, left to right to a lower one.
            player.drag(forward ? right : left, forward ? left : right, 0.2f);
            player.wait(0.4f);
        }
    });
}

// The tool taken straight up from the tray, then across so that its working point passes each point in turn.
Step useTool(int page, int index, std::function<std::vector<engine::Vec2>(scenes::SpaScene&)> path,
             float seconds = 0.6f) {
    return withSpa("use a tool", [=](support::Player& player, scenes::SpaScene& spa) {
        tools::Tool* tool = spa.getPageControl()->getTool(page, index);
        if (!tool) return ENGINE_ERROR("no tool %d,%d", page, index);
        engine::Vec2 from = centreOf(tool->getNormalSprite());
        // The path is worked out only now, because the slots have a place on screen only once the
        // scene is up.
        for (engine::Vec2 target : path(spa)) {
            // The finger is offset from the target. With a 100 by 200 picture in hand, response
            // point (0.2, 0.9) and drag point (0.5, 0.5), the offset is (-30, 80), so a target of
            // (300, 500) puts the finger at (330, 420).
            engine::Vec2 to = gripFor(tool, target);
            player.drag(from, to, seconds);
            // The next stretch starts where this one ended, not back at the tray.
            from = to;
        }
        player.wait(0.6f);
    });
}

// Without the model or the slot a fixed area is used and nothing is logged, so a stroke in an odd
// place may mean a wrong slot name.
engine::Rect slotRect(scenes::SpaScene& spa, const char* name) {
    engine::Slot* slot = spa.getModel() ? spa.getModel()->findSlot(name) : nullptr;
    return slot ? slot->getCorners().toRect() : engine::Rect{200, 400, 300, 400};
}

// A level stroke, then a move down to the lower middle. A slot with its left at 200 and bottom at
// 400, 300 wide and 400 high, gives (260, 600), (440, 600) and (350, 520).
std::function<std::vector<engine::Vec2>(scenes::SpaScene&)> across(const char* slot) {
    return [slot](scenes::SpaScene& spa) {
        engine::Rect r = slotRect(spa, slot);
        return std::vector<engine::Vec2>{{r.getMinX() + r.size.width * 0.2f, r.getMidY()},
                                         {r.getMaxX() - r.size.width * 0.2f, r.getMidY()},
                                         {r.getMidX(), r.getMinY() + r.size.height * 0.3f}};
    };
}

// Up one side of the hairline, over the top and down the other, where the shampoo lathers.
std::vector<engine::Vec2> alongTheHairline(scenes::SpaScene& spa) {
    engine::Rect r = slotRect(spa, "bubblerange2");
    std::vector<engine::Vec2> path;
    // Fractions of the slot's width and height, measured from its lower left corner, so the curve
    // scales with the face.
    for (engine::Vec2 at : {engine::Vec2{0.1f, 0.3f}, {0.2f, 0.75f}, {0.5f, 0.9f}, {0.8f, 0.75f}, {0.9f, 0.3f}})
        path.push_back({r.getMinX() + r.size.width * at.x, r.getMinY() + r.size.height * at.y});
    return path;
}

std::function<std::vector<engine::Vec2>(scenes::SpaScene&)> onto(const char* slot) {
    return [slot](scenes::SpaScene& spa) {
        engine::Rect r = slotRect(spa, slot);
        return std::vector<engine::Vec2>{{r.getMidX(), r.getMidY()}};
    };
}

// Built on withSpa, so it needs the tray as well as an open mini-game.
Step withGame(const char* what, std::function<void(support::Player&, scenes::GameLayer&)> step) {
    return withSpa(what, [what, step](support::Player& player, scenes::SpaScene& spa) {
        if (scenes::GameLayer* game = spa.getMiniGame()) return step(player, *game);
        ENGINE_ERROR("no fruit game to %s", what);
    });
}

std::vector<Step> guideGone() {
    return {steps::wait(kGuideGone), steps::wait(kTrayBack)};
}

// No turnTo comes first: both tools are on page 1, which the tray must be showing when these steps
// begin.
const std::vector<Step> kFoam{useTool(1, 1, alongTheHairline), useTool(1, 2, across("washing_position2"))};
const std::vector<Step> kCloseUp{turnTo(3), useTool(3, 1, onto("acne4"))};
// The brush is tapped here, not dragged; the steps in kMaskOn later drag the same tool.
const std::vector<Step> kGameOpen{
    turnTo(scenes::SpaScene::kMaskPage),
    withSpa("open the fruit game",
            [](support::Player& player, scenes::SpaScene& spa) {
                if (tools::Tool* brush = spa.getPageControl()->getTool(scenes::SpaScene::kMaskPage, 1))
                    player.tap(centreOf(brush->getNormalSprite()));
            }),
    steps::wait(0.8f)};
const std::vector<Step> kFruitIn{withGame("drop a fruit", [](support::Player& player, scenes::GameLayer& game) {
    if (!game.getFruits().empty() && game.getBlender())
        player.drag(centreOf(game.getFruits().front().get()), centreOf(game.getBlender()), 0.4f);
})};
const std::vector<Step> kBlending{withGame("start the blender",
                                           [](support::Player& player, scenes::GameLayer& game) {
                                               if (game.getBlender()) player.tap(centreOf(game.getBlender()));
                                           }),
                                  steps::wait(1.0f)};
const std::vector<Step> kYogurtOffered{steps::wait(5.4f)};
// The stick is asked for only after the pour has had 3.7 seconds, and the short drag is skipped if
// there is none.
const std::vector<Step> kStirring{withGame("pour the yogurt", [](support::Player& player, scenes::GameLayer& game) {
    if (game.getYogurt() && game.getBowlFruit())
        player.drag(centreOf(game.getYogurt()), centreOf(game.getBowlFruit()), 0.4f);
    player.wait(3.7f);
    if (game.getStick()) {
        engine::Vec2 at = centreOf(game.getStick());
        player.drag(at, at + engine::Vec2{30, 10}, 0.5f);
    }
})};
// Takes the stick from wherever the earlier stirring left it.
const std::vector<Step> kWon{withGame("stir the mix",
                                      [](support::Player& player, scenes::GameLayer& game) {
                                          if (!game.getStick()) return;
                                          engine::Vec2 at = centreOf(game.getStick());
                                          player.drag(at, at + engine::Vec2{-40, 0}, 1.2f);
                                      }),
                             steps::wait(0.5f)};
const std::vector<Step> kMaskOn{steps::wait(4.5f),
                                withSpa("spread the mask", [](support::Player& player, scenes::SpaScene& spa) {
                                    tools::Tool* brush = spa.getPageControl()->getTool(scenes::SpaScene::kMaskPage, 1);
                                    if (!brush) return;
                                    // Three strokes up the face, each after the brush is back in the tray.
                                    engine::Vec2 from = centreOf(brush->getNormalSprite());
                                    // Each stroke takes 3 seconds plus 1 of rest, so the three
                                    // last 12. The finger goes 620 up, ending level with the
                                    // start, then 50 to its left, then 50 to its right.
                                    for (float dx : {0.0f, -50.0f, 50.0f}) {
                                        player.drag(from, {from.x + dx, from.y + 620}, 3);
                                        player.wait(1);
                                    }
                                })};

// Copies the parts in the order given, so the shared lists can be used again for other states.
std::vector<Step> join(std::initializer_list<std::vector<Step>> parts) {
    std::vector<Step> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

bool addSpa() {
    auto build = [] {
        prepareLikeTheGame();
        return scenes::SpaScene::scene();
    };
    std::vector<Step> ready = guideGone();
    std::vector<Step> game = join({ready, kGameOpen});
    // Every stage relies on what the one before it left on screen, so none can be dropped or
    // moved.
    std::vector<Step> won = join({game, kFruitIn, kBlending, kYogurtOffered, kStirring, kWon});
    bool spa = ScreenRegistry::add({"spa",
                                    build,
                                    {{"before", {steps::wait(1.5f)}},
                                     {"tray", ready},
                                     {"foam", join({ready, kFoam})},
                                     {"close-up", join({ready, kCloseUp})},
                                     {"mini-game-open", game},
                                     {"clock", join({won, kMaskOn})},
                                     {"after", join({won, kMaskOn, {steps::wait(kMaskSeconds)}})}}});
    // Kept in its own result so that both screens are registered even if the first add fails.
    bool fruitGame = ScreenRegistry::add({"spa-mini-game",
                                          build,
                                          {{"fruit-in", join({game, kFruitIn})},
                                           {"blending", join({game, kFruitIn, kBlending})},
                                           {"yogurt", join({game, kFruitIn, kBlending, kYogurtOffered})},
                                           {"stirring", join({game, kFruitIn, kBlending, kYogurtOffered, kStirring})},
                                           {"won", won}}});
    return spa && fruitGame;
}

// Must stay below the step lists: within one source file such objects are initialised from top to
// bottom, and addSpa copies those lists.
[[maybe_unused]] const bool registered = addSpa();
}  // namespace

}  // namespace lab
