// The activities' button bar on a quiet background: settings closed and open, and the question before going back
// to the map. The map's own bar is shown on the map.
#include "Backdrop.h"
#include "GameSetup.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "navigation/UIButtonLayer.h"

namespace lab {

namespace {
constexpr const char* kLayout = "ui/btn_3.csb";

engine::Scene* buildBar() {
    prepareLikeTheGame();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(makeBackdrop({250, 236, 226}, {236, 222, 246}));
    navigation::UIButtonLayer* bar = navigation::UIButtonLayer::create(kLayout, true);
    if (!bar) {
        ENGINE_ERROR("no button bar from %s", kLayout);
        return scene;
    }
    scene->addChild(bar);
    return scene;
}

[[maybe_unused]] const bool registered =
    ScreenRegistry::add({"bar-3",
                         buildBar,
                         {{"closed", {steps::wait(0.5f)}},
                          {"settings-open", {steps::tap("public_btn_list"), steps::wait(0.6f)}},
                          {"title2", {steps::tap("btn_map"), steps::wait(1.2f)}}}});
}  // namespace

}  // namespace lab
