// The hand care: the hand under its three layers, the first tool held halfway through its layer, each later
// tool waiting on its tray, and the hand done with Next showing.
#include <cstdint>
#include <vector>

#include "GameSetup.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/graphics/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/helpers/CMVisibleRect.h"
#include "scenes/nail/CureHandScene.h"
#include "support/Player.h"
#include "widgets/sprites/MoveSprite.h"

namespace lab {

namespace {
using scenes::CureHandScene;
using Touches = void (engine::GLView::*)(int, const intptr_t[], const float[], const float[]);

constexpr float kEntrance = 1.0f;
constexpr float kStepChange = 0.3f + 2 * CureHandScene::kSlideSeconds + 0.4f;
// The hand's area, in design points, that a stroke sweeps with the tool's working point.
constexpr float kSweepLeft = 40, kSweepRight = 600, kSweepBottom = 40, kSweepTop = 920, kRowStep = 14;

// World points: the tool and the layers already stand where the design area is centred.
void touch(Touches phase, engine::Vec2 world) {
    engine::Director* director = engine::Director::getInstance();
    engine::Vec2 frame = director->convertToUI(world);
    intptr_t ids[] = {1};
    float xs[] = {frame.x}, ys[] = {frame.y};
    (director->getOpenGLView()->*phase)(1, ids, xs, ys);
}

CureHandScene* handCare() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? dynamic_cast<CureHandScene*>(scene->seekByName("hand_care")) : nullptr;
}

// Takes the current tool and sweeps its working point row by row over the given share of the hand; lets go
// unless `hold`.
Step sweep(float share, bool hold) {
    return [share, hold](support::Player& player) {
        CureHandScene* scene = handCare();
        widgets::MoveSprite* tool = scene ? scene->getCareTool() : nullptr;
        if (!tool) return;
        engine::Size size = tool->getContentSize();
        engine::Vec2 down = tool->convertToWorldSpace({size.width / 2, size.height / 2});
        engine::Vec2 home = tool->getPosition();
        engine::Vec2 offset = framework::CMVisibleRect::getDesignOffset();
        touch(&engine::GLView::handleTouchesBegin, down);
        player.step();
        float top = kSweepBottom + (kSweepTop - kSweepBottom) * share;
        bool rightwards = true;
        for (float y = kSweepBottom; y <= top; y += kRowStep, rightwards = !rightwards) {
            for (float t = 0; t <= 1.0f; t += 0.1f) {
                float x = rightwards ? kSweepLeft + (kSweepRight - kSweepLeft) * t
                                     : kSweepRight - (kSweepRight - kSweepLeft) * t;
                touch(&engine::GLView::handleTouchesMove, down + (engine::Vec2{x, y} + offset - home));
                player.step();
            }
        }
        if (hold) return;
        touch(&engine::GLView::handleTouchesEnd, down);
        player.step();
        player.wait(kStepChange);
    };
}

std::vector<Step> layersDone(int count) {
    std::vector<Step> steps{steps::wait(kEntrance)};
    for (int i = 0; i < count; ++i) steps.push_back(sweep(1.0f, false));
    return steps;
}

bool addHandCare() {
    std::vector<ScreenState> states{
        {"start", {steps::wait(kEntrance)}},
        {"rubbing", {steps::wait(kEntrance), sweep(0.5f, true)}},
        {"second-tool", layersDone(1)},
        {"third-tool", layersDone(2)},
        {"done", layersDone(3)},
    };
    return ScreenRegistry::add({"hand-care",
                                [] {
                                    prepareLikeTheGame();
                                    return CureHandScene::scene();
                                },
                                std::move(states)});
}

[[maybe_unused]] const bool registered = addHandCare();
}  // namespace

}  // namespace lab
