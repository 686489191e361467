// The face close-up where the make-up scene puts it: eyes open, and closed as the spa closes them (her one
// blink looks the same). The last state lays the make-up geometry over her: the window the scene captures as the
// make-up picture, the band its tray covers, and each paint slot's quad as drawn; a quad outside the part of the window
// above the tray is an error, so the gallery fails on it.
#include <array>

#include "Backdrop.h"
#include "Outlines.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/helpers/CMVisibleRect.h"
#include "support/Player.h"

namespace lab {

namespace {
constexpr const char* kSkeleton = "animation/make/skeleton.json";
constexpr const char* kAtlas = "animation/make/skeleton.atlas";
constexpr const char* kName = "face";
constexpr engine::Vec2 kStandsAt{320, -600};
constexpr engine::Rect kMakeUpWindow{-5, 200, 512, 512};
constexpr engine::Rect kTray{-160, 105, 960, 200};
constexpr engine::Rect kPaintable{0, 305, 507, 407};
constexpr std::array kPaintSlots{"modle/shadow", "modle/highlight", "modle/blush",     "modle/eyeline",
                                 "modle/brow",   "modle/lip",       "modle/eyeshadow", "modle/eyelash"};
constexpr engine::Color4B kWindowColour{214, 74, 128, 255};
constexpr engine::Color4B kTrayColour{60, 40, 80, 70};
constexpr engine::Color4B kSlotColour{80, 190, 150, 40};

// A point of the design area, placed as the game places it on any frame shape.
engine::Vec2 designPoint(engine::Vec2 point) {
    return framework::CMVisibleRect::getPosition(point.x, point.y);
}

engine::Scene* buildFace() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(makeBackdrop({250, 232, 238}, {226, 212, 240}));
    engine::SkeletonNode* face = engine::SkeletonNode::createWithFile(kSkeleton, kAtlas);
    if (!face) {
        ENGINE_ERROR("no %s in the pack", kSkeleton);
        return scene;
    }
    face->setName(kName);
    face->setPosition(designPoint(kStandsAt));
    face->addAnimation(1, "animation", false);
    scene->addChild(face);
    return scene;
}

engine::SkeletonNode* runningFace() {
    return engine::Director::getInstance()->getRunningScene()->getChildByName<engine::SkeletonNode>(kName);
}

Step closeHerEyes() {
    return [](support::Player& player) {
        engine::SkeletonNode* face = runningFace();
        engine::Slot* closed = face ? face->findSlot("close_eye") : nullptr;
        if (!closed) {
            ENGINE_ERROR("the close-up has no close_eye slot");
            return;
        }
        closed->setAlpha(1);
        player.step();
    };
}

bool contains(engine::Rect outer, engine::Rect inner) {
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}

// The slots' corners are those of the last frame drawn, so this runs after one.
Step showTheMakeUpGeometry() {
    return [](support::Player& player) {
        player.step();
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        engine::SkeletonNode* face = runningFace();
        if (!face) return;
        addBox(scene, onDesign(kTray), kTrayColour);
        addFrame(scene, onDesign(kMakeUpWindow), kWindowColour);
        for (const char* name : kPaintSlots) {
            engine::Slot* slot = face->findSlot(name);
            if (!slot) {
                ENGINE_ERROR("the close-up has no %s slot", name);
                continue;
            }
            engine::Rect quad = slot->getCorners().toRect();
            addBox(scene, quad, kSlotColour);
            if (!contains(onDesign(kPaintable), quad)) {
                ENGINE_ERROR("%s lies at %.0f, %.0f, %.0f x %.0f, not inside the window above the tray", name,
                             quad.origin.x, quad.origin.y, quad.size.width, quad.size.height);
            }
        }
    };
}

[[maybe_unused]] const bool registered =
    ScreenRegistry::add({"face",
                         buildFace,
                         {{"open", {steps::wait(0.5f)}},
                          {"closed", {steps::wait(0.5f), closeHerEyes()}},
                          {"make-up-window", {steps::wait(0.5f), showTheMakeUpGeometry()}}}});
}  // namespace

}  // namespace lab
