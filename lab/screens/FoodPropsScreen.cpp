// The feeding scene's pictures where the scene puts them: the baby behind her table with and without her apron,
// at each of her faces, and every food's items on the table at the places and in the poses of each step, the
// pouring pictures with their streams and particles. "baby" frames the apron's target and the mouth's, where
// food is taken. A picture missing from the pack is an error, so the gallery fails on it.
#include <functional>
#include <string>
#include <vector>

#include "Outlines.h"
#include "ScreenRegistry.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/helpers/CMVisibleRect.h"
#include "support/Player.h"

namespace lab {

namespace {
using framework::CMVisibleRect;

constexpr const char* kSkeleton = "animation/eat/2/skeleton.json";
constexpr const char* kAtlas = "animation/eat/2/skeleton.atlas";
constexpr const char* kBaby = "baby";
constexpr const char* kApronSlot = "apron";
constexpr const char* kDressSlot = "dress";
constexpr const char* kMouthSlot = "1/mouth_1";
constexpr engine::Vec2 kBabyAt{320, -160};
constexpr engine::Color4B kDressFrame{80, 160, 255, 255};
constexpr engine::Color4B kMouthFrame{255, 80, 120, 255};

engine::Scene* runningScene() {
    return engine::Director::getInstance()->getRunningScene();
}

engine::SkeletonNode* baby() {
    return runningScene()->getChildByName<engine::SkeletonNode>(kBaby);
}

// The room, the baby and the table, stacked as the scene stacks them.
engine::Scene* buildRoom() {
    engine::Scene* scene = engine::Scene::create();
    if (engine::Sprite* background = engine::Sprite::create("content/eat/bg.jpg")) {
        CMVisibleRect::setPositionAdapted(background, CMVisibleRect::getDesignCenter());
        scene->addChild(background);
    }
    if (engine::SkeletonNode* model = engine::SkeletonNode::createWithFile(kSkeleton, kAtlas)) {
        model->setName(kBaby);
        model->setAnimation(0, "daiji", true);
        if (engine::Slot* apron = model->findSlot(kApronSlot)) apron->setAlpha(0);
        CMVisibleRect::setPosition(model, kBabyAt);
        scene->addChild(model);
    } else {
        ENGINE_ERROR("no %s in the pack", kSkeleton);
    }
    if (engine::Sprite* table = engine::Sprite::create("content/eat/table.png")) {
        table->setAnchorPoint({0.5f, 0});
        CMVisibleRect::setPosition(table, 320, 20, framework::Design, framework::Bottom);
        scene->addChild(table);
    }
    return scene;
}

// A picture of the pack, or null after an error; `at` is a design position.
engine::Sprite* put(engine::Node* parent, const std::string& picture, engine::Vec2 at,
                    engine::Vec2 anchor = {0.5f, 0.5f}) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (!sprite) {
        ENGINE_ERROR("no %s in the pack", picture.c_str());
        return nullptr;
    }
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(CMVisibleRect::getPosition(at.x, at.y));
    parent->addChild(sprite);
    return sprite;
}

// A picture laid over the middle of another, as the games add their named children.
engine::Sprite* inside(engine::Sprite* parent, const std::string& picture, int z = 0) {
    if (!parent) return nullptr;
    engine::Sprite* child = engine::Sprite::create(picture);
    if (!child) {
        ENGINE_ERROR("no %s in the pack", picture.c_str());
        return nullptr;
    }
    engine::Size size = parent->getContentSize();
    child->setPosition({size.width / 2, size.height / 2});
    parent->addChild(child, z);
    return child;
}

void emit(engine::Node* parent, const std::string& file, engine::Vec2 at, float rotation) {
    if (!parent) return;
    engine::ParticleSystem* particles = engine::ParticleSystem::create(file);
    if (!particles) {
        ENGINE_ERROR("no %s in the pack", file.c_str());
        return;
    }
    particles->setPosition(at);
    particles->setRotation(rotation);
    parent->addChild(particles, 1);
}

engine::Vec2 designPoint(engine::Node* node) {
    return node->getPosition() - CMVisibleRect::getDesignOffset();
}

Step apronOn() {
    return [](support::Player& player) {
        if (engine::SkeletonNode* model = baby()) {
            if (engine::Slot* apron = model->findSlot(kApronSlot)) apron->setAlpha(1);
        }
        player.step();
    };
}

Step play(const char* animation, float seconds) {
    return [animation, seconds](support::Player& player) {
        if (engine::SkeletonNode* model = baby()) model->setAnimation(0, animation, true);
        player.wait(seconds);
    };
}

// Frames the two slots the game tests against, as last drawn.
Step frameTargets() {
    return [](support::Player& player) {
        player.step();
        engine::SkeletonNode* model = baby();
        if (!model) return;
        for (auto [slot, colour] : {std::pair{kDressSlot, kDressFrame}, std::pair{kMouthSlot, kMouthFrame}}) {
            if (engine::Slot* found = model->findSlot(slot))
                addFrame(runningScene(), found->getCorners().toRect(), colour);
        }
        player.step();
    };
}

// The bottle as it stands in the milk game, with the children that step has shown.
engine::Sprite* bottle(engine::Vec2 at, bool powder, bool water, bool cap) {
    engine::Sprite* glass = put(runningScene(), "content/eat/milk/milk_bottle.png", at, {0.5f, 1.0f});
    if (cap) inside(glass, "content/eat/milk/cap.png");
    if (powder) inside(glass, "content/eat/milk/milk_powde_4.png", -2);
    if (water) inside(glass, "content/eat/milk/milk.png", -1);
    return glass;
}

engine::Sprite* bowl(engine::Vec2 at, const char* contents) {
    engine::Sprite* dish = put(runningScene(), "content/eat/cornflakes/bowl.png", at);
    if (contents) inside(dish, contents);
    inside(dish, "content/eat/cornflakes/bowl0_1.png");
    return dish;
}

// The food at the mouth, where the eating places it: `lift` above the mouth's bottom edge, `dx` right of its
// left edge, or in its middle when `dx` is negative.
Step atMouth(std::function<void(engine::Vec2)> lay, float dx, float lift) {
    return [=](support::Player& player) {
        player.step();
        engine::Slot* mouth = baby() ? baby()->findSlot(kMouthSlot) : nullptr;
        if (!mouth) return;
        const engine::QuadCorners& corners = mouth->getCorners();
        float x = dx < 0 ? (corners.bottomLeft.x + corners.bottomRight.x) / 2 : corners.bottomLeft.x + dx;
        lay(engine::Vec2{x, corners.bottomLeft.y + lift} - CMVisibleRect::getDesignOffset());
        player.step();
    };
}

Step scene(std::function<void()> lay) {
    return [lay = std::move(lay)](support::Player& player) {
        lay();
        player.wait(0.6f);
    };
}

// One of the milk game's pourings into the open bottle: the tipped item where the game holds it over the bottle,
// with its stream, and the same item at rest beside it.
struct Pouring {
    bool powderIn;
    const char* tipped;
    const char* stream;
    engine::Vec2 overBottle;
    const char* resting;
};

std::function<void()> pourIntoBottle(Pouring pouring) {
    return [pouring] {
        engine::Sprite* glass = bottle({200, 550}, pouring.powderIn, false, false);
        if (!glass) return;
        inside(put(runningScene(), pouring.tipped, designPoint(glass) + pouring.overBottle), pouring.stream);
        put(runningScene(), pouring.resting, {520, 450});
    };
}

// Each food game's steps, at the places the game gives them once they have slid in.
void milkReady() {
    bottle({320, 550}, true, true, true);
    put(runningScene(), "content/eat/milk/cap.png", {520, 450}, {0.5f, 0.9f});
    put(runningScene(), "content/eat/milk/waterlogging.png", {110, 420});
}

void apples() {
    put(runningScene(), "content/eat/apple/apple_1.png", {320, 400});
    put(runningScene(), "content/eat/apple/apple_2.png", {140, 400});
    put(runningScene(), "content/eat/apple/apple_3.png", {500, 400});
    emit(runningScene(), "content/eat/apple/peel.plist", CMVisibleRect::getPosition(320, 400), 0);
}

void iceCream() {
    engine::Sprite* cone = put(runningScene(), "content/eat/ice/ice.png", {320, 550}, {0.5f, 0.82f});
    if (!cone) return;
    engine::Sprite* scoop = put(runningScene(), "content/eat/ice/1.png", designPoint(cone) + engine::Vec2{100, 200});
    if (scoop) {
        scoop->setRotation(-100);
        emit(scoop, "content/eat/ice/poursugar.plist", {30, 107}, 110);
    }
    put(runningScene(), "content/eat/ice/ice_1.png", {110, 550}, {0.5f, 0.82f});
    put(runningScene(), "content/eat/ice/cup.png", {540, 550}, {0.5f, 0.82f});
    put(runningScene(), "content/eat/ice/ice_2.png", {540, 300});
}

void cornFlakes() {
    engine::Sprite* dish = bowl({250, 400}, "content/eat/cornflakes/cornflakes.png");
    if (!dish) return;
    engine::Sprite* box =
        put(runningScene(), "content/eat/cornflakes/corn_flakes.png", designPoint(dish) + engine::Vec2{150, 180});
    if (box) {
        box->setRotation(-30);
        emit(box, "content/eat/cornflakes/poursugar.plist", {10, 230}, 30);
    }
    put(runningScene(), "content/eat/cornflakes/corn_flakes_1.png", {545, 470});
}

void cornMilk() {
    engine::Sprite* dish = bowl({250, 400}, "content/eat/cornflakes/cornflakes.png");
    if (!dish) return;
    engine::Sprite* carton =
        put(runningScene(), "content/eat/cornflakes/milkbox_2.png", designPoint(dish) + engine::Vec2{80, 80});
    inside(carton, "content/eat/cornflakes/milk0.png");
    put(runningScene(), "content/eat/cornflakes/milkbox_1.png", {545, 460});
}

void cornStir() {
    engine::Sprite* dish = bowl({320, 400}, "content/eat/cornflakes/mixture_2.png");
    if (dish)
        put(runningScene(), "content/eat/cornflakes/spoon.png", designPoint(dish) + engine::Vec2{40, 0}, {0.8f, 0.33f});
    bowl({110, 300}, "content/eat/cornflakes/mixture_1.png");
    bowl({530, 300}, "content/eat/cornflakes/mixture_3.png");
}

[[maybe_unused]] const bool registered = ScreenRegistry::add(
    {"food-props",
     buildRoom,
     {{"baby", {frameTargets(), scene([] {
                    put(runningScene(), "content/eat/apron.png", {500, 400});
                })}},
      {"apron-on", {apronOn()}},
      {"eating",
       {apronOn(), play("chi", 0.3f),
        atMouth([](engine::Vec2 at) { put(runningScene(), "content/eat/apple/apple_2.png", at); }, 110, 5)}},
      {"drinking",
       {apronOn(), play("chi2", 0.3f), atMouth([](engine::Vec2 at) { bottle(at, false, true, true); }, -1, 45)}},
      {"refusing", {apronOn(), play("jujue", 0.3f)}},
      {"milk-powder",
       {apronOn(), scene(pourIntoBottle({false,
                                         "content/eat/milk/milk_powder_1.png",
                                         "content/eat/milk/milk_powde_2.png",
                                         {80, -50},
                                         "content/eat/milk/milk_powder.png"}))}},
      {"milk-water",
       {apronOn(), scene(pourIntoBottle({true,
                                         "content/eat/milk/kettle_1.png",
                                         "content/eat/milk/water.png",
                                         {100, -50},
                                         "content/eat/milk/kettle.png"}))}},
      {"milk-ready", {apronOn(), scene(milkReady)}},
      {"apple", {apronOn(), scene(apples)}},
      {"ice-cream", {apronOn(), scene(iceCream)}},
      {"cornflakes-pour", {apronOn(), scene(cornFlakes)}},
      {"cornflakes-milk", {apronOn(), scene(cornMilk)}},
      {"cornflakes-stir", {apronOn(), scene(cornStir)}}}});
}  // namespace

}  // namespace lab
