// The photo booth's decorations where the booth puts them, so that each is judged in place: every frame stretched
// over the screen as the booth stretches it, every sticker and word on one sheet, and each of the six effects,
// emitted from the content layer's corner as the booth emits them. The booth itself has screens of its own.
#include <algorithm>
#include <string>
#include <vector>

#include "GameSetup.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/graphics/ClippingRectangleNode.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/dialogs/GuideLayer.h"
#include "framework/helpers/CMVisibleRect.h"
#include "support/Player.h"

namespace lab {

namespace {
using framework::CMVisibleRect;

constexpr const char* kStudio = "content/bg/2.jpg";
constexpr const char* kCafe = "content/bg/3.jpg";
constexpr const char* kSkeleton = "animation/dress/skeleton.json";
constexpr const char* kAtlas = "animation/dress/skeleton.atlas";
constexpr const char* kUi = "content/photo/ui/";
constexpr int kItems = 8;  // frames, stickers and words each
constexpr engine::Vec2 kHeroineAt{320, 0};
// The booth stretches a frame over the screen from this design point, by the visible size over this one.
constexpr engine::Vec2 kFrameAt{310, 480};
constexpr engine::Size kFrameSpan{460, 680};
// The photo card's window, in the card's own space (y up), and the Next button's place on the card.
constexpr engine::Rect kCardWindow{22, 131, 428, 625};
constexpr engine::Vec2 kNextOnCard{236, 52};
constexpr float kGuideGrow = 0.3f;
constexpr float kGuideSeconds = 6;
constexpr int kGuideZ = 1000;
constexpr int kFrameZ = 2;
constexpr int kEffectZ = 32767;

std::string numbered(const std::string& folder, int n) {
    return folder + std::to_string(n) + ".png";
}

engine::Sprite* place(engine::Node* parent, const std::string& picture, engine::Vec2 design, int z = 0) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (!sprite) {
        ENGINE_ERROR("no %s in the pack", picture.c_str());
        return nullptr;
    }
    CMVisibleRect::setPosition(sprite, design.x, design.y);
    parent->addChild(sprite, z);
    return sprite;
}

// The room and the heroine in it, as the booth sets them: the background centred, her skeleton at (320, 0).
engine::Node* room(const char* background) {
    engine::Node* room = engine::Node::create();
    place(room, background, {320, 480});
    engine::SkeletonNode* heroine = engine::SkeletonNode::createWithFile(kSkeleton, kAtlas);
    if (!heroine) {
        ENGINE_ERROR("no %s in the pack", kSkeleton);
        return room;
    }
    CMVisibleRect::setPosition(heroine, kHeroineAt.x, kHeroineAt.y);
    room->addChild(heroine);
    return room;
}

engine::Scene* roomScene(const char* background) {
    prepareLikeTheGame();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(room(background));
    return scene;
}

// A frame as the booth lays it: at (310, 480) of the design area, stretched by the visible size over 460 x 680.
void addFrame(engine::Node* parent, int n) {
    engine::Sprite* frame = place(parent, numbered("content/photo/biankuang/", n), kFrameAt, kFrameZ);
    if (!frame) return;
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    frame->setScaleX(visible.width / kFrameSpan.width);
    frame->setScaleY(visible.height / kFrameSpan.height);
}

engine::Scene* framedScene(int n) {
    engine::Scene* scene = roomScene(kStudio);
    addFrame(scene, n);
    return scene;
}

// Every sticker and word at its own size over the studio, in rows: four stickers a row, then two words a row.
engine::Scene* sheetScene() {
    engine::Scene* scene = engine::Scene::create();
    place(scene, kStudio, {320, 480});
    for (int n = 1; n <= kItems; ++n) {
        int i = n - 1;
        place(scene, numbered("content/photo/tiezhi/", n), {95 + 150.0f * (i % 4), 860 - 170.0f * (i / 4)});
        place(scene, numbered("content/photo/wenzi/", n), {170 + 300.0f * (i % 2), 500 - 120.0f * (i / 2)});
    }
    return scene;
}

const std::vector<std::string> kEffects = {"star_fall", "golden_powder", "g_powder",
                                           "fireworks", "heart",         "silver_powder_new"};

// One effect as the booth plays it: a system of its own at the content layer's origin, over the heroine.
engine::Scene* effectScene(const std::string& effect) {
    engine::Scene* scene = roomScene(kStudio);
    std::string file = "particle/photo_" + effect + ".plist";
    if (auto* system = engine::ParticleSystem::create(file)) {
        scene->addChild(system, kEffectZ);
    } else {
        ENGINE_ERROR("no %s in the pack", file.c_str());
    }
    return scene;
}

bool registerAll() {
    bool all = ScreenRegistry::add({"photo-stickers", sheetScene, {{"sheet", {}}}}) && all;
    for (int n = 1; n <= kItems; ++n) {
        all =
            ScreenRegistry::add({"photo-frame-" + std::to_string(n), [n] { return framedScene(n); }, {{"over", {}}}}) &&
            all;
    }
    for (const std::string& effect : kEffects) {
        all =
            ScreenRegistry::add(
                {"photo-effect-" + effect, [&effect] { return effectScene(effect); }, {{"2s", {steps::wait(2.0f)}}}}) &&
            all;
    }
    return all;
}

[[maybe_unused]] const bool registered = registerAll();
}  // namespace

}  // namespace lab
