// The voting show's people. "lineup" puts the compere and the five contestants side by side at half size on one
// floor line, to compare them; the other states are at full size where the show puts them: the first pair (the
// dressed model against contestant 1, both on the same floor), and the compere at rest and talking.
#include <string>

#include "Backdrop.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scene.h"
#include "framework/helpers/CMVisibleRect.h"

namespace lab {

namespace {
constexpr const char* kCompere = "animation/compere/skeleton";
constexpr const char* kModel = "animation/dress/skeleton";
constexpr int kContestants = 5;

// Where the show stands them: skeleton origins for the compere and the model, picture centres for contestants.
constexpr float kCompereY = -100;
constexpr float kModelY = -90;
constexpr float kContestantY = 430;
constexpr float kLeftX = 150;
constexpr float kRightX = 460;
// A contestant picture's centre stands this far above the model's skeleton origin, so both share a floor.
constexpr float kContestantAboveModel = kContestantY - kModelY;

// The lineup: six figures across the design width at this scale, the model's origin this high.
constexpr float kLineupScale = 0.5f;
constexpr float kLineupModelY = 200;

using framework::CMVisibleRect;

engine::Scene* stage() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(makeBackdrop({250, 226, 236}, {196, 176, 222}));
    return scene;
}

engine::SkeletonNode* skeletonOn(engine::Scene* scene, const std::string& file, engine::Vec2 at, float scale,
                                 const char* animation) {
    engine::SkeletonNode* figure = engine::SkeletonNode::createWithFile(file + ".json", file + ".atlas");
    if (!figure) {
        ENGINE_ERROR("no %s in the pack", file.c_str());
        return nullptr;
    }
    figure->setPosition(CMVisibleRect::getPosition(at.x, at.y));
    figure->setScale(scale);
    if (animation) figure->setAnimation(0, animation, true);
    scene->addChild(figure);
    return figure;
}

void contestantOn(engine::Scene* scene, int number, engine::Vec2 at, float scale) {
    std::string picture = "content/vote/p" + std::to_string(number) + ".png";
    engine::Sprite* contestant = engine::Sprite::create(picture);
    if (!contestant) {
        ENGINE_ERROR("no %s in the pack", picture.c_str());
        return;
    }
    contestant->setPosition(CMVisibleRect::getPosition(at.x, at.y));
    contestant->setScale(scale);
    scene->addChild(contestant);
}

engine::Scene* buildLineup() {
    engine::Scene* scene = stage();
    const float step = kDesignSize.width / (kContestants + 1);
    // The compere stands 10 lower than the model in the show; so she does here, at scale.
    skeletonOn(scene, kCompere, {step / 2, kLineupModelY + (kCompereY - kModelY) * kLineupScale}, kLineupScale,
               "daiji");
    for (int i = 1; i <= kContestants; ++i) {
        contestantOn(scene, i, {step * (i + 0.5f), kLineupModelY + kContestantAboveModel * kLineupScale}, kLineupScale);
    }
    return scene;
}

engine::Scene* buildFirstPair() {
    engine::Scene* scene = stage();
    skeletonOn(scene, kModel, {kLeftX, kModelY}, 1, nullptr);
    contestantOn(scene, 1, {kRightX, kContestantY}, 1);
    return scene;
}

engine::Scene* compereDoing(const char* animation) {
    engine::Scene* scene = stage();
    skeletonOn(scene, kCompere, {kLeftX, kCompereY}, 1, animation);
    return scene;
}

[[maybe_unused]] const bool lineup = ScreenRegistry::add({"vote-cast", buildLineup, {{"lineup", {}}}});
[[maybe_unused]] const bool firstPair = ScreenRegistry::add({"vote-pair", buildFirstPair, {{"first-pair", {}}}});
[[maybe_unused]] const bool atRest = ScreenRegistry::add(
    {"vote-compere", [] { return compereDoing("daiji"); }, {{"idle", {}}, {"breathing-in", {steps::wait(1.0f)}}}});
[[maybe_unused]] const bool talking = ScreenRegistry::add(
    {"vote-compere-talking",
     [] { return compereDoing("2"); },
     {{"mouth-open", {steps::wait(0.2f)}}, {"hand-open", {steps::wait(1.0f)}}, {"mouth-shut", {steps::wait(0.3f)}}}});
}  // namespace

}  // namespace lab
