// The heroine at full length, standing where the photo booth puts her, through her looped idle: at rest, at
// the two ends of her sway, in the middle of a blink, and made up. The make-up is a picture captured from the
// face close-up the way the make-up scene captures it, put on her make-up quad the way later scenes put it: it
// lands on her own lips and brows only if the two faces are one.
#include <array>

#include "Backdrop.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/animation/RegionAttachment.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/Log.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/helpers/CMVisibleRect.h"
#include "scribble/SpineUtils.h"
#include "support/Player.h"

namespace lab {

namespace {
constexpr const char* kSkeleton = "animation/home/skeleton.json";
constexpr const char* kAtlas = "animation/home/skeleton.atlas";
constexpr const char* kName = "heroine";
constexpr const char* kClosedEyes = "eyes_closed";
constexpr engine::Vec2 kStandsAt{320, 0};
constexpr float kBlinkTimeout = 10;

constexpr const char* kCloseUp = "animation/make/skeleton.json";
constexpr const char* kCloseUpAtlas = "animation/make/skeleton.atlas";
constexpr const char* kMakeUpQuad = "model/makeup";
constexpr int kMakeUpPicture = 512;
// The close-up stands here in the make-up scene, and the scene captures x -5..507, y 200..712 of the design area.
constexpr engine::Vec2 kCloseUpStandsAt{320, -600};
constexpr engine::Vec2 kCaptureOrigin{-5, 200};
struct Paint {
    const char* slot;
    engine::Color4F tint;
};
constexpr std::array kPaint{Paint{"lips", {1.0f, 0.35f, 0.5f, 1}}, Paint{"brow_left", {0.45f, 0.3f, 0.3f, 1}},
                            Paint{"brow_right", {0.45f, 0.3f, 0.3f, 1}}};

// A point of the design area, placed as the game places it on any frame shape.
engine::Vec2 onDesign(engine::Vec2 point) {
    return framework::CMVisibleRect::getPosition(point.x, point.y);
}

engine::Scene* buildHeroine() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(makeBackdrop({244, 226, 240}, {214, 200, 236}));
    engine::SkeletonNode* heroine = engine::SkeletonNode::createWithFile(kSkeleton, kAtlas);
    if (!heroine) {
        ENGINE_ERROR("no %s in the pack", kSkeleton);
        return scene;
    }
    heroine->setName(kName);
    heroine->setPosition(onDesign(kStandsAt));
    heroine->setAnimation(0, "animation", true);
    scene->addChild(heroine);
    return scene;
}

// Waits for her next blink rather than for a time, so the state keeps showing one if the loop is retimed.
Step untilHerEyesClose() {
    return [](support::Player& player) {
        auto* heroine = engine::Director::getInstance()->getRunningScene()->getChildByName<engine::SkeletonNode>(kName);
        engine::Slot* eyes = heroine ? heroine->findSlot(kClosedEyes) : nullptr;
        if (!eyes || !player.waitUntil([eyes] { return eyes->getAttachment() != nullptr; }, kBlinkTimeout)) {
            ENGINE_ERROR("the heroine did not blink within %.0f s", kBlinkTimeout);
        }
    };
}

// The close-up with only the painted parts showing, deeper in colour, drawn into a picture as the scene captures it.
engine::Ptr<engine::RenderTexture> captureMakeUp() {
    engine::Ptr<engine::SkeletonNode> face{engine::SkeletonNode::createWithFile(kCloseUp, kCloseUpAtlas)};
    if (!face) return {};
    for (const auto& slot : face->getSkeleton()->getSlots()) slot->setAlpha(0);
    for (const Paint& paint : kPaint) {
        if (engine::Slot* slot = face->findSlot(paint.slot)) slot->setColor(paint.tint);
    }
    face->setPosition(kCloseUpStandsAt - kCaptureOrigin);
    engine::Ptr<engine::RenderTexture> picture{engine::RenderTexture::create(kMakeUpPicture, kMakeUpPicture)};
    picture->beginWithClear(0, 0, 0, 0);
    picture->drawNode(face.get());
    picture->end();
    return picture;
}

Step putOnMakeUp() {
    return [](support::Player& player) {
        auto* heroine = engine::Director::getInstance()->getRunningScene()->getChildByName<engine::SkeletonNode>(kName);
        engine::Slot* quad = heroine ? heroine->findSlot(kMakeUpQuad) : nullptr;
        auto* attachment = quad ? dynamic_cast<engine::RegionAttachment*>(quad->getAttachment()) : nullptr;
        engine::Ptr<engine::RenderTexture> picture = captureMakeUp();
        if (!attachment || !attachment->getRegion() || !picture) {
            ENGINE_ERROR("no make-up quad on the heroine, or no close-up to paint");
            return;
        }
        // Render textures are bottom-up: the slot takes the picture's top row from v = 1.
        scribble::SpineUtils::changeDisplayByRendertextrure(heroine, kMakeUpQuad, picture->getTexture());
        player.step();
    };
}

[[maybe_unused]] const bool registered = ScreenRegistry::add({"heroine",
                                                              buildHeroine,
                                                              {{"standing", {}},
                                                               {"sway-left", {steps::wait(2.0f)}},
                                                               {"blink", {untilHerEyesClose()}},
                                                               {"sway-right", {steps::wait(6.0f)}},
                                                               {"made-up", {steps::wait(0.5f), putOnMakeUp()}}}});
}  // namespace

}  // namespace lab
