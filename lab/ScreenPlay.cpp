/*
 * Packs a screen into player options whose first-scene callback seeds, lays out and then builds.
 */
#include "ScreenPlay.h"

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "framework/helpers/CMVisibleRect.h"

namespace lab {

support::Player::Options screenPlayerOptions(const Screen& screen, engine::Size frameSize, std::string contentFolder,
                                             unsigned seed, bool& built) {
    support::Player::Options options;
    options.frameSize = frameSize;
    options.designSize = kDesignSize;
    options.contentFolder = std::move(contentFolder);
    // `screen` and `built` are held by reference, so both must outlive the last call of this
    // callback; `built` is written only when it runs. Seeding and layout come first because
    // build() may use either.
    options.firstScene = [&screen, seed, &built]() -> engine::Scene* {
        engine::seedRandom(seed);
        framework::CMVisibleRect::setupVisibleRect(kDesignSize.width, kDesignSize.height);
        engine::Scene* scene = screen.build();
        built = scene != nullptr;
        return scene ? scene : engine::Scene::create();
    };
    return options;
}

}  // namespace lab
