// The hair step: its narration, the style box, combing under way (the comb still held on the hair) and each of
// the four styles finished with Next pulsing.
#include <cstdint>
#include <string>
#include <vector>

#include "GameSetup.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/graphics/GLView.h"
#include "engine/scene/Director.h"
#include "framework/helpers/CMVisibleRect.h"
#include "scenes/hair/HairScene.h"
#include "support/Player.h"

namespace lab {

namespace {
constexpr float kGuideIn = 0.5f;
constexpr float kGuideOut = 1.0f;
constexpr float kCombIn = scenes::HairScene::kCombSlideSeconds + 0.2f;
constexpr engine::Vec2 kCombHome{320, 800};
constexpr engine::Vec2 kStrokeFrom{250, 660};
constexpr engine::Vec2 kStrokeTo{380, 640};
constexpr int kStrokesToFinish = 130;

using Touches = void (engine::GLView::*)(int, const intptr_t[], const float[], const float[]);

// The comb's home and the strokes are design points; on a taller or wider frame the design area is centred.
void touch(Touches phase, engine::Vec2 point) {
    engine::Director* director = engine::Director::getInstance();
    engine::Vec2 frame = director->convertToUI(point + framework::CMVisibleRect::getDesignOffset());
    intptr_t ids[] = {1};
    float xs[] = {frame.x}, ys[] = {frame.y};
    (director->getOpenGLView()->*phase)(1, ids, xs, ys);
}

// Takes the comb and strokes it to and fro over the hair, and keeps holding it there.
Step combAndHold(int strokes) {
    return [strokes](support::Player& player) {
        touch(&engine::GLView::handleTouchesBegin, kCombHome);
        player.step();
        for (int i = 0; i < strokes; ++i) {
            touch(&engine::GLView::handleTouchesMove, i % 2 ? kStrokeTo : kStrokeFrom);
            player.step();
        }
    };
}

std::vector<Step> boxOpen() {
    return {steps::wait(kGuideIn), steps::tap("guide_close"), steps::wait(kGuideOut)};
}

std::vector<Step> then(std::vector<Step> first, const std::vector<Step>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

std::vector<Step> styled(int style, int strokes, bool release) {
    std::vector<Step> more{steps::tap("hair" + std::to_string(style)), steps::wait(kCombIn), combAndHold(strokes)};
    if (release) {
        more.push_back([](support::Player& player) {
            touch(&engine::GLView::handleTouchesEnd, kStrokeTo);
            player.step();
        });
        more.push_back(steps::wait(1.0f));
    }
    return then(boxOpen(), more);
}

bool addHair() {
    std::vector<ScreenState> states{
        {"guide", {steps::wait(kGuideIn + 0.3f)}},
        {"box-open", boxOpen()},
        {"combing", styled(2, 50, false)},
        {"combing-more", styled(3, 90, false)},
    };
    for (int style = 1; style <= scenes::HairScene::kStyleCount; ++style) {
        states.push_back({"finished-" + std::to_string(style), styled(style, kStrokesToFinish, true)});
    }
    return ScreenRegistry::add({"hair",
                                [] {
                                    prepareLikeTheGame();
                                    return scenes::HairScene::scene();
                                },
                                std::move(states)});
}

[[maybe_unused]] const bool registered = addHair();
}  // namespace

}  // namespace lab
