// The photo booth's pictures where the booth puts them, so that each is judged in place: the heroine in the studio
// and in the café with the shutter, the backgrounds button and its tabs; the camera flash; the photo card with a
// photo in its window and its buttons; the decoration shelf with its category buttons and a row of icons; every
// frame stretched over the screen as the booth stretches it; every sticker and word on one sheet; each of the six
// effects, emitted from the content layer's corner as the booth emits them; and the booth's guide.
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
constexpr engine::Color4B kDim{0, 0, 0, 100};
constexpr engine::Vec2 kShelfAt{320, 100};
constexpr float kGuideGrow = 0.3f;
constexpr float kGuideSeconds = 6;
constexpr int kGuideZ = 1000;
constexpr int kFrameZ = 2;
constexpr int kEffectZ = 32767;

std::string numbered(const std::string& folder, int n) {
    return folder + std::to_string(n) + ".png";
}

engine::Scene* running() {
    return engine::Director::getInstance()->getRunningScene();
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

// The booth's own controls: the shutter, the backgrounds button and, below it, the tabs with the chosen ring.
// The first background's thumbnail is the show's stage; it is laid only when the pack has it.
engine::Scene* boothScene(const char* background, int chosen) {
    engine::Scene* scene = roomScene(background);
    place(scene, std::string(kUi) + "btn_photo.png", {320, 170});
    place(scene, std::string(kUi) + "btn_bg.png", {80, 860});
    place(scene, std::string(kUi) + "tabs.png", {80, 610});
    for (int n = 1; n <= 3; ++n) {
        std::string thumb = std::string(kUi) + "bg" + std::to_string(n) + ".png";
        engine::Vec2 at{80, 725 - 115.0f * static_cast<float>(n - 1)};
        if (engine::FileUtils::getInstance()->isFileExist(thumb)) place(scene, thumb, at);
        if (n == chosen) place(scene, std::string(kUi) + "bg_on.png", at);
    }
    return scene;
}

Step flash() {
    return [](support::Player& player) {
        if (auto* burst = engine::ParticleSystem::create("particle/photo_photo.plist")) {
            burst->setAutoRemoveOnFinish(true);
            running()->addChild(burst, kEffectZ);
        } else {
            ENGINE_ERROR("no camera flash in the pack");
        }
        player.step();
    };
}

// The photo card over the dimmed booth, a photo of the room in its window, the save and map buttons below it and
// the close button on its corner; the first photo's card has the Next button on its margin instead.
engine::Scene* previewScene(bool first) {
    engine::Scene* scene = roomScene(kStudio);
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    scene->addChild(engine::LayerColor::create(kDim, visible.width, visible.height));
    engine::Sprite* card = place(scene, std::string(kUi) + "photobox.png", {320, 530});
    if (!card) return scene;
    engine::ClippingRectangleNode* window = engine::ClippingRectangleNode::create(kCardWindow);
    engine::Node* photo = room(kStudio);
    float scale = std::max(kCardWindow.size.width / visible.width, kCardWindow.size.height / visible.height);
    photo->setScale(scale);
    photo->setPosition(kCardWindow.getMidX() - visible.width * scale / 2,
                       kCardWindow.getMaxY() - visible.height * scale);
    window->addChild(photo);
    card->addChild(window);
    const engine::Size& size = card->getContentSize();
    place(card, std::string(kUi) + "close.png", {size.width - 8, size.height - 8});
    if (first) {
        if (engine::Sprite* next = engine::Sprite::create("ui/studio_ui/public/public_btn_next.png")) {
            next->setPosition(kNextOnCard);
            card->addChild(next);
        }
        return scene;
    }
    place(scene, std::string(kUi) + "save.png", {230, 80});
    place(scene, std::string(kUi) + "map.png", {410, 80});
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

// The decoration shelf at the bottom with its three category buttons, or with the icons of one category in a row.
engine::Scene* decoratingScene(const char* iconFolder) {
    engine::Scene* scene = roomScene(kStudio);
    addFrame(scene, 1);
    place(scene, "content/photo/tiezhi/6.png", {470, 620}, 1);
    place(scene, "content/photo/wenzi/1.png", {200, 760}, 1);
    place(scene, std::string(kUi) + "bar.png", kShelfAt, 3);
    if (!iconFolder) {
        const char* buttons[] = {"btn_frame.png", "btn_sticker.png", "btn_text.png"};
        for (int i = 0; i < 3; ++i) place(scene, std::string(kUi) + buttons[i], {180 + 140.0f * i, 100}, 4);
        return scene;
    }
    for (int n = 1; n <= 5; ++n) place(scene, numbered(iconFolder, n), {80 + 120.0f * (n - 1), 110}, 4);
    return scene;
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

engine::Scene* guideScene() {
    engine::Scene* scene = boothScene(kStudio, 2);
    framework::GuideLayer* guide = framework::GuideLayer::create("content/guide/4.png");
    if (!guide) return scene;
    scene->addChild(guide, kGuideZ);
    guide->showWithScale(kGuideGrow);
    guide->playGuideEffect("sound/story/photo.mp3", kGuideSeconds);
    return scene;
}

bool registerAll() {
    bool all = ScreenRegistry::add({"photo-booth",
                                    [] { return boothScene(kStudio, 2); },
                                    {{"studio", {}}, {"flash", {flash(), steps::wait(0.1f)}}}});
    all = ScreenRegistry::add({"photo-booth-cafe", [] { return boothScene(kCafe, 3); }, {{"cafe", {}}}}) && all;
    all = ScreenRegistry::add({"photo-preview", [] { return previewScene(true); }, {{"first", {}}}}) && all;
    all = ScreenRegistry::add({"photo-preview-final", [] { return previewScene(false); }, {{"final", {}}}}) && all;
    all =
        ScreenRegistry::add({"photo-decorating", [] { return decoratingScene(nullptr); }, {{"categories", {}}}}) && all;
    all = ScreenRegistry::add({"photo-decorating-icons",
                               [] { return decoratingScene("content/photoUI/tiezhi/"); },
                               {{"stickers", {}}}}) &&
          all;
    all = ScreenRegistry::add({"photo-stickers", sheetScene, {{"sheet", {}}}}) && all;
    all = ScreenRegistry::add({"photo-guide", guideScene, {{"shown", {steps::wait(1.0f)}}}}) && all;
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
