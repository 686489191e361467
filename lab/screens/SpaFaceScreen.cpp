// The spa close-up where the spa scene puts it, on the spa's background: grubby as the scene opens, with each
// thing the tools put on her, each picture the paint tools uncover laid over its slot, the acne close-up and the
// peeled nose strip as the scene shows them, and clean at the end.
// The last state lays the geometry the scene relies on over her: the rectangle that counts mask strokes, and the
// rectangles the rect logics find the spots, the nose strip and the stray brows by; rectangles of one tool that
// meet, a face slot not centred in the rectangle, or a paint target not of its slot's size are errors, so the
// gallery fails on them.
#include <array>
#include <string>
#include <vector>

#include "Backdrop.h"
#include "GameSetup.h"
#include "Outlines.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/Log.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/helpers/CMVisibleRect.h"
#include "support/Player.h"

namespace lab {

namespace {
constexpr const char* kSkeleton = "animation/spa/skeleton.json";
constexpr const char* kAtlas = "animation/spa/skeleton.atlas";
constexpr const char* kBackground = "content/bg/spamake_bg.jpg";
constexpr const char* kName = "spa-face";
constexpr engine::Vec2 kStandsAt{120, 200};

struct Cover {
    const char* slot;
    const char* picture;
};
// What the scene hides as it opens, and what its clean-face step hides at the end.
constexpr std::array kHiddenAtStart{"mask", "nosepaste2", "bubblerange2", "washing_position2", "1",
                                    "2",    "3",          "liphair2"};
constexpr std::array kGrubby{"acne4",    "acne5",    "acne6",    "dirty2",   "freckles2",
                             "liphair2", "mixbrow3", "mixbrow4", "blackeye2"};
constexpr engine::Rect kMaskStrokes{200, 400, 300, 400};
constexpr engine::Rect kTray{-160, 85, 960, 200};
constexpr float kRectGrowth = 50;
const std::vector<std::vector<const char*>> kRectTools{
    {"acne4", "acne5", "acne6"}, {"mixbrow3", "mixbrow4"}, {"nosepaste2"}};
constexpr std::array kFaceSlots{"mask", "1", "2", "3", "facial_mask2", "washing_position2"};
// Pictures the tools paint or lather with, each of exactly its slot's size.
constexpr std::array kTargets{Cover{"bubblerange2", "content/spa/bubblerange2.png"},
                              Cover{"washing_position2", "content/spa/washing_position2.png"},
                              Cover{"1", "content/spa/cream1/1.png"},
                              Cover{"2", "content/spa/cream2/1.png"},
                              Cover{"3", "content/spa/cream3/1.png"},
                              Cover{"blackeye2", "content/spa/dark_circles/1.png"},
                              Cover{"blackeye2", "content/spa/dark_circles/dark_circles.png"},
                              Cover{"blackeye2", "content/spa/dark_circles.png"},
                              Cover{"mask", "content/spa/facial_mask/1.png"},
                              Cover{"facial_mask2", "content/spa/wipe/1.png"}};
constexpr engine::Color4B kStrokeColour{214, 74, 128, 255};
constexpr engine::Color4B kTrayColour{60, 40, 80, 70};
constexpr engine::Color4B kRectColour{80, 190, 150, 70};

engine::Scene* buildSpaFace() {
    prepareLikeTheGame();
    engine::Scene* scene = engine::Scene::create();
    if (engine::Sprite* background = engine::Sprite::create(kBackground)) {
        framework::CMVisibleRect::setPosition(background, 320, 480);
        scene->addChild(background);
    } else {
        scene->addChild(makeBackdrop({236, 248, 244}, {214, 236, 228}));
    }
    engine::SkeletonNode* face = engine::SkeletonNode::createWithFile(kSkeleton, kAtlas);
    if (!face) {
        ENGINE_ERROR("no %s in the pack", kSkeleton);
        return scene;
    }
    face->setName(kName);
    face->setPosition(framework::CMVisibleRect::getPosition(kStandsAt.x, kStandsAt.y));
    face->addAnimation(1, "animation", false);
    for (const char* slot : kHiddenAtStart) {
        if (engine::Slot* found = face->findSlot(slot)) found->setAlpha(0);
    }
    scene->addChild(face);
    return scene;
}

engine::SkeletonNode* runningFace() {
    return engine::Director::getInstance()->getRunningScene()->getChildByName<engine::SkeletonNode>(kName);
}

Step setAlpha(std::vector<const char*> slots, float alpha) {
    return [slots = std::move(slots), alpha](support::Player& player) {
        engine::SkeletonNode* face = runningFace();
        for (const char* name : slots) {
            engine::Slot* slot = face ? face->findSlot(name) : nullptr;
            if (!slot) {
                ENGINE_ERROR("the spa face has no %s slot", name);
                continue;
            }
            slot->setAlpha(alpha);
        }
        player.step();
    };
}

// Each picture over its slot's quad, as the finishing step puts the mask on; the quads are the last frame's.
Step cover(std::vector<Cover> covers) {
    return [covers = std::move(covers)](support::Player& player) {
        player.step();
        engine::SkeletonNode* face = runningFace();
        if (!face) return;
        for (const Cover& c : covers) {
            engine::Slot* slot = face->findSlot(c.slot);
            engine::Sprite* picture = engine::Sprite::create(c.picture);
            if (!slot || !picture) {
                ENGINE_ERROR("no %s slot or no %s", c.slot, c.picture);
                continue;
            }
            engine::Rect quad = slot->getCorners().toRect();
            if (picture->getContentSize().width != quad.size.width ||
                picture->getContentSize().height != quad.size.height) {
                ENGINE_ERROR("%s is %.0f x %.0f, its slot %s %.0f x %.0f", c.picture, picture->getContentSize().width,
                             picture->getContentSize().height, c.slot, quad.size.width, quad.size.height);
            }
            picture->setPosition(quad.getMidX(), quad.getMidY());
            face->getParent()->addChild(picture);
        }
        player.step();
    };
}

// The acne close-up as the scene opens it over a spot: the screen darkened but for a disc under the stencil,
// the hand ready to pinch and the magnifying glass, both at the spot.
Step closeUpOn(const char* spot, const char* hand) {
    return [spot, hand](support::Player& player) {
        player.step();
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        engine::SkeletonNode* face = runningFace();
        engine::Slot* slot = face ? face->findSlot(spot) : nullptr;
        engine::Sprite* disc = engine::Sprite::create("content/spa/black.png");
        engine::Sprite* fingers = engine::Sprite::create(hand);
        engine::Sprite* glass = engine::Sprite::create("content/spa/glass.png");
        if (!slot || !disc || !fingers || !glass) {
            ENGINE_ERROR("no %s slot, or a close-up picture is missing", spot);
            return;
        }
        engine::Vec2 at = slot->getCorners().toRect().center();
        engine::Size discSize = disc->getContentSize();
        disc->setPosition(at + engine::Vec2{discSize.width * 0.0059999824f, discSize.height * -0.13f});
        engine::Node* stencil = engine::Node::create();
        stencil->addChild(disc);
        engine::ClippingNode* dim = engine::ClippingNode::create(stencil);
        dim->setAlphaThreshold(0.5f);
        dim->setInverted(true);
        dim->setContentSize(engine::Director::getInstance()->getVisibleSize());
        dim->addChild(engine::LayerColor::create({0, 0, 0, 125}));
        fingers->setAnchorPoint({0.865f, 0.524f});
        fingers->setPosition(at);
        glass->setAnchorPoint({0.506f, 0.63f});
        glass->setPosition(at);
        scene->addChild(fingers);
        scene->addChild(glass);
        scene->addChild(dim);
        player.step();
    };
}

// The nose strip peeled off onto its dish, as the nose tap leaves them before they slide away.
Step peelTheStrip() {
    return [](support::Player& player) {
        player.step();
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        engine::SkeletonNode* face = runningFace();
        engine::Slot* strip = face ? face->findSlot("nosepaste2") : nullptr;
        engine::Sprite* comedo = engine::Sprite::create("content/spa/2/comedo.png");
        engine::Sprite* dish = engine::Sprite::create("content/spa/2/dish.png");
        if (!strip || !comedo || !dish) {
            ENGINE_ERROR("no nose strip slot, or no strip or dish picture");
            return;
        }
        strip->setAlpha(0);
        dish->setPosition(framework::CMVisibleRect::getPosition(200, 200));
        comedo->setPosition(dish->getPosition() + engine::Vec2{0, 12});
        scene->addChild(dish);
        scene->addChild(comedo);
        player.step();
    };
}

// A particle file running where the scene starts it, on the design area.
Step particles(const char* file, engine::Vec2 at) {
    return [file, at](support::Player& player) {
        engine::ParticleSystem* system = engine::ParticleSystem::create(file);
        if (!system) {
            ENGINE_ERROR("no %s in the pack", file);
            return;
        }
        system->setPosition(framework::CMVisibleRect::getPosition(at.x, at.y));
        engine::Director::getInstance()->getRunningScene()->addChild(system);
        player.step();
    };
}

// The mask's clock as the finishing step sets it up, its hand turned a quarter.
Step clock() {
    return [](support::Player& player) {
        engine::Sprite* dial = engine::Sprite::create("content/spa/food/clock.png");
        engine::Sprite* hand = engine::Sprite::create("content/spa/food/Second hand.png");
        if (!dial || !hand) {
            ENGINE_ERROR("no clock or no second hand in the pack");
            return;
        }
        dial->setPosition(framework::CMVisibleRect::getPosition(120, 400));
        hand->setAnchorPoint({0.4878f, 0.4586f});
        hand->setPosition(80, 85);
        hand->setRotation(90);
        dial->addChild(hand);
        engine::Director::getInstance()->getRunningScene()->addChild(dial);
        player.step();
    };
}

Step showTheGeometry() {
    return [](support::Player& player) {
        player.step();
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        engine::SkeletonNode* face = runningFace();
        if (!face) return;
        addBox(scene, onDesign(kTray), kTrayColour);
        engine::Rect strokes = onDesign(kMaskStrokes);
        addFrame(scene, strokes, kStrokeColour);
        for (const char* name : kFaceSlots) {
            engine::Slot* slot = face->findSlot(name);
            engine::Vec2 middle = slot ? slot->getCorners().toRect().center() : engine::Vec2{};
            if (!slot || !strokes.containsPoint(middle)) ENGINE_ERROR("%s is not centred in the mask rectangle", name);
        }
        for (const Cover& target : kTargets) {
            engine::Slot* slot = face->findSlot(target.slot);
            engine::Sprite* picture = engine::Sprite::create(target.picture);
            engine::Size quad = slot ? slot->getCorners().toRect().size : engine::Size{};
            if (!picture || picture->getContentSize().width != quad.width ||
                picture->getContentSize().height != quad.height) {
                ENGINE_ERROR("%s is missing or not the size of its slot %s", target.picture, target.slot);
            }
        }
        for (const auto& tool : kRectTools) {
            std::vector<engine::Rect> rects;
            for (const char* name : tool) {
                engine::Slot* slot = face->findSlot(name);
                if (!slot) {
                    ENGINE_ERROR("the spa face has no %s slot", name);
                    continue;
                }
                engine::Rect rect = slot->getCorners().toRect();
                rect.size = {rect.size.width + kRectGrowth, rect.size.height + kRectGrowth};
                for (const engine::Rect& other : rects) {
                    if (rect.intersectsRect(other)) ENGINE_ERROR("%s meets another rectangle of its tool", name);
                }
                rects.push_back(rect);
                addBox(scene, rect, kRectColour);
            }
        }
    };
}

[[maybe_unused]] const bool registered = ScreenRegistry::add(
    {"spa-face",
     buildSpaFace,
     {{"grubby", {steps::wait(0.5f)}},
      {"showered", {steps::wait(0.5f), setAlpha({"close_eye", "dropwater", "nosepaste2"}, 1)}},
      {"creams", {steps::wait(0.5f), cover({{"1", "content/spa/cream1/1.png"}, {"2", "content/spa/cream2/1.png"}})}},
      {"pearl-cream", {steps::wait(0.5f), cover({{"3", "content/spa/cream3/1.png"}})}},
      {"eye-cream", {steps::wait(0.5f), cover({{"blackeye2", "content/spa/dark_circles/1.png"}})}},
      {"wiped", {steps::wait(0.5f), cover({{"facial_mask2", "content/spa/wipe/1.png"}})}},
      {"masked", {steps::wait(0.5f), setAlpha({"close_eye"}, 1), cover({{"mask", "content/spa/facial_mask/1.png"}})}},
      {"close-up", {steps::wait(0.5f), closeUpOn("acne4", "content/spa/hand1.png")}},
      {"close-up-hint", {steps::wait(0.5f), closeUpOn("acne6", "content/spa/hand1_2.png")}},
      {"pinched", {steps::wait(0.5f), closeUpOn("acne5", "content/spa/hand2.png")}},
      {"strip-peeled", {steps::wait(0.5f), peelTheStrip()}},
      {"showering",
       {steps::wait(0.5f), setAlpha({"close_eye"}, 1), particles("particle/spa/water.plist", {355, 820}),
        steps::wait(0.6f)}},
      {"plucked", {steps::wait(0.5f), particles("particle/spa/sparkle.plist", {285, 595}), steps::wait(0.15f)}},
      {"mask-on-the-clock",
       {steps::wait(0.5f), setAlpha({"close_eye"}, 1), cover({{"mask", "content/spa/facial_mask/1.png"}}),
        particles("particle/hairsalon/spray_3.plist", {355, 540}), clock(), steps::wait(2.0f)}},
      {"clean", {steps::wait(0.5f), setAlpha({kGrubby.begin(), kGrubby.end()}, 0)}},
      {"geometry", {steps::wait(0.5f), showTheGeometry()}}}});
}  // namespace

}  // namespace lab
