#include "StatePlay.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "framework/helpers/CMVisibleRect.h"

namespace lab {

namespace {
// Every state starts from the same seed, so that a picture changes only when the game does.
constexpr unsigned kSeed = 20260101;
}  // namespace

std::unique_ptr<support::Player> playState(const Screen& screen, const ScreenState& state,
                                           support::Player::Options options, const std::function<bool()>& failed) {
    bool built = false;
    options.designSize = kDesignSize;
    options.firstScene = [&]() -> engine::Scene* {
        engine::seedRandom(kSeed);
        // Laid out as the game lays itself out: the whole design area shows, on any frame shape.
        framework::CMVisibleRect::setupVisibleRect(kDesignSize.width, kDesignSize.height);
        engine::Scene* scene = screen.build();
        built = scene != nullptr;
        return scene ? scene : engine::Scene::create();
    };
    auto player = std::make_unique<support::Player>(options);
    if (!player->isReady()) return nullptr;
    if (!built) ADD_FAILURE() << "the screen could not be built";
    for (std::size_t i = 0; i < state.steps.size() && !failed(); ++i) state.steps[i](*player);
    return player;
}

}  // namespace lab
