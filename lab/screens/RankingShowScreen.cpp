// The ranking show laid over an empty scene as a creator would start it: the parade of rank pictures over the
// scrolling stage, the podium while the last contestant climbs, and the winner on top just before it ends.
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/scene/Scene.h"
#include "scenes/vote/EndingLayer.h"

namespace lab {

namespace {

engine::Scene* buildRankingShow() {
    engine::Scene* scene = engine::Scene::create();
    if (scenes::EndingLayer* show = scenes::EndingLayer::create()) {
        scene->addChild(show);
        show->startAnimation();
    }
    return scene;
}

[[maybe_unused]] const bool registered = ScreenRegistry::add({"ranking-show",
                                                              buildRankingShow,
                                                              {{"parade", {steps::wait(3.75f)}},
                                                               {"parade-crown", {steps::wait(12.75f)}},
                                                               {"climbing", {steps::wait(18.4f)}},
                                                               {"winner", {steps::wait(23)}}}});
}  // namespace

}  // namespace lab
