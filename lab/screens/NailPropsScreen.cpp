// The nail branch's pictures where its scenes put them: the hand care with its three layers, tray and tool; the
// finger of the design panel with a design, the remover and the hint; the panel's trays of tabs and icons; the
// hand armature with every nail done differently and the rings on the three fingers that wear them. A picture
// missing from the pack is an error, so the gallery fails on it.
#include <string>
#include <vector>

#include "ScreenRegistry.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/core/Log.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/helpers/CMVisibleRect.h"
#include "support/Player.h"

namespace lab {

namespace {
using framework::CMVisibleRect;

constexpr const char* kRoot = "content/nailpreset/";
constexpr const char* kArmatureFile = "animation/nail/nailpreset/nail.ExportJson";
constexpr engine::Vec2 kArmatureAt{330.76f, 398.2f};
// The nail area of a render: the clip sits in the lower part, 200 points stay empty above it.
constexpr engine::Size kNailArea{240, 380};
constexpr float kRenderHeadroom = 200;

engine::Scene* runningScene() {
    return engine::Director::getInstance()->getRunningScene();
}

std::string nailPicture(const std::string& name) {
    return kRoot + name;
}

engine::Sprite* picture(const std::string& file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (!sprite) ENGINE_ERROR("no %s in the pack", file.c_str());
    return sprite;
}

// A picture of the pack at a design position.
engine::Sprite* put(engine::Node* parent, const std::string& file, engine::Vec2 at, engine::Vec2 anchor = {0.5f, 0.5f},
                    int bottomBorder = framework::Design) {
    engine::Sprite* sprite = picture(file);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    CMVisibleRect::setPosition(sprite, at.x, at.y, framework::Design, bottomBorder);
    parent->addChild(sprite);
    return sprite;
}

engine::Scene* buildSalon() {
    engine::Scene* scene = engine::Scene::create();
    if (engine::Sprite* background = picture("content/bg/nailbg.png")) {
        CMVisibleRect::setPositionAdapted(background, CMVisibleRect::getDesignCenter());
        scene->addChild(background);
    }
    return scene;
}

// One designed nail as the finger model draws it: the form, the coat, a sticker and the gloss, clipped by the
// form, in a frame of the render's size.
struct NailDesign {
    int form;
    std::string coat;
    std::string sticker;
};

engine::Node* designedNail(const NailDesign& design) {
    std::string form = nailPicture("nail_file/" + std::to_string(design.form) + "_1.png");
    engine::Sprite* stencil = picture(form);
    if (!stencil) return nullptr;
    engine::Node* frame = engine::Node::create();
    frame->setContentSize({kNailArea.width, kNailArea.height + kRenderHeadroom});
    frame->setAnchorPoint({0.5f, 0.5f});
    engine::Vec2 middle{kNailArea.width / 2, kNailArea.height / 2};
    stencil->setPosition(middle);
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.5f);
    clip->setContentSize(kNailArea);
    frame->addChild(clip);
    for (const std::string& layer : {form, design.coat, design.sticker}) {
        if (layer.empty()) continue;
        if (engine::Sprite* sprite = picture(layer)) {
            sprite->setPosition(middle);
            clip->addChild(sprite);
        }
    }
    if (engine::Sprite* shadow = picture(nailPicture("nail_shadow.png"))) {
        shadow->setAnchorPoint({0.5f, 0});
        shadow->setPosition({kNailArea.width / 2, 90});
        clip->addChild(shadow);
    }
    return frame;
}

engine::Armature* hand() {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kArmatureFile);
    engine::Armature* armature = engine::Armature::create("nail");
    if (!armature) {
        ENGINE_ERROR("no armature nail in %s", kArmatureFile);
        return nullptr;
    }
    CMVisibleRect::setPositionAdapted(armature, kArmatureAt);
    runningScene()->addChild(armature);
    return armature;
}

std::string nailBone(int n) {
    return "f_nail_" + std::to_string(n);
}

void paintNails(engine::Armature* armature, const std::vector<NailDesign>& designs) {
    for (std::size_t i = 0; i < designs.size(); ++i) {
        engine::ArmatureBone* bone = armature->getBone(nailBone(static_cast<int>(i) + 1));
        engine::Node* bare = bone ? bone->getDisplay(0) : nullptr;
        engine::Node* nail = bare ? designedNail(designs[i]) : nullptr;
        if (!nail) continue;
        // The design takes the bare nail's place in the bone, as the hand scene's render does.
        nail->setPosition(bare->getPosition());
        nail->setRotation(bare->getRotation());
        nail->setScale(bare->getScaleX(), bare->getScaleY());
        bone->addDisplay(nail, 0);
        bone->changeDisplayWithIndex(0);
    }
}

std::string design(const char* tool, int index) {
    return nailPicture(std::string(tool) + "/" + std::to_string(index) + ".png");
}

void paintedHand() {
    engine::Armature* armature = hand();
    if (!armature) return;
    paintNails(armature, {{1, design("bottle_1", 2), design("sticker", 1)},
                          {2, design("bottle_2", 2), ""},
                          {3, design("bottle_2", 1), design("sticker", 3)},
                          {4, design("bottle_1", 4), design("sticker", 2)},
                          {1, design("bottle_2", 4), ""}});
    // Each place a ring can be put: the ring finger, the index and the middle finger.
    put(runningScene(), nailPicture("ring/1.png"), {440, 545});
    put(runningScene(), nailPicture("ring/5.png"), {235, 550});
    put(runningScene(), nailPicture("ring/9.png"), {333, 590});
}

// The bare hand; its pulsing tip guides are the hand scene's own (the nail-hand screen).
void bareHand() {
    hand();
}

// The hand care at its first step: the hand under the three layers, the tray and the spray at its home.
void handCare() {
    engine::Scene* scene = runningScene();
    put(scene, nailPicture("hand1.png"), {320, 350});
    for (int n = 1; n <= 3; ++n) put(scene, nailPicture(std::to_string(n) + ".png"), {320, 350});
    put(scene, "ui/studio_ui/hand/1.png", {320, 0}, {0.5f, 0}, framework::Bottom);
    put(scene, nailPicture("ui/1_s.png"), {290, 100}, {0.5f, 0.5f}, framework::Bottom);
    put(scene, nailPicture("ui/2_s.png"), {130, 100}, {0.5f, 0.5f}, framework::Bottom);
    put(scene, nailPicture("ui/2_s1.png"), {460, 100}, {0.5f, 0.5f}, framework::Bottom);
    put(scene, nailPicture("ui/3_s.png"), {580, 100}, {0.5f, 0.5f}, framework::Bottom);
}

// The design panel's finger with a design, its remover and the scribble hint.
void fingerPanel() {
    engine::Scene* scene = runningScene();
    engine::Sprite* finger = put(scene, nailPicture("finger.png"), {320, 380});
    if (finger) {
        engine::Node* nail = designedNail({3, design("bottle_2", 5), design("sticker", 4)});
        if (nail) {
            nail->setAnchorPoint({0.5f, 0});
            nail->setPosition({finger->getContentSize().width * 0.5f - 7, 445});
            finger->addChild(nail);
        }
        if (engine::Sprite* hint = picture(nailPicture("ui/guide_2.png"))) {
            hint->setAnchorPoint({0, 1});
            hint->setPosition({80 + 200, finger->getContentSize().height - 20 - 35});
            finger->addChild(hint);
        }
    }
    if (engine::Sprite* remover = put(scene, nailPicture("ui/makeup_remover_d.png"), {80, 430})) {
        if (engine::Sprite* tip = picture(nailPicture("ui/3_s.png"))) {
            tip->setAnchorPoint({0.5f, 0});
            tip->setPosition({remover->getContentSize().width / 2, 0});
            remover->addChild(tip);
        }
    }
    if (engine::ParticleSystem* sparkles = engine::ParticleSystem::create("particle/nail_touch.plist")) {
        sparkles->setPosition(CMVisibleRect::getPosition(330, 700));
        scene->addChild(sparkles, 1);
    }
    put(scene, nailPicture("ui/apply to all.png"), {575, 700});
    put(scene, "ui/studio_ui/pic/public_btn_photo.png", {575, 820});
}

// A row of a tray: its pictures side by side, centred on `y`.
void row(const std::vector<std::string>& files, float y, float pitch) {
    float x = 320 - pitch * (static_cast<float>(files.size()) - 1) / 2;
    for (const std::string& file : files) {
        put(runningScene(), file, {x, y});
        x += pitch;
    }
}

std::vector<std::string> numbered(const std::string& folder, int count) {
    std::vector<std::string> files;
    for (int i = 1; i <= count; ++i) files.push_back(nailPicture(folder + "/" + std::to_string(i) + ".png"));
    return files;
}

// The panel's trays: the tool tabs, each tool's icons, the hand's categories and their icons.
void trays() {
    engine::Scene* scene = runningScene();
    put(scene, nailPicture("ui/tool_bar.png"), {320, 0}, {0.5f, 0}, framework::Bottom);
    put(scene, nailPicture("ui/item_bar.png"), {360, 880});
    row({nailPicture("ui/nail_polish_1_s.png"), nailPicture("ui/nail_polish_1_d.png"),
         nailPicture("ui/nail_polish_2_s.png"), nailPicture("ui/nail_polish_2_d.png"),
         nailPicture("ui/fingernail_s.png"), nailPicture("ui/fingernail_d.png")},
        760, 100);
    row(numbered("bottle_1/icon", 6), 660, 95);
    row(numbered("bottle_2/icon", 6), 565, 95);
    row(numbered("sticker/icon", 6), 470, 95);
    std::vector<std::string> hand = {nailPicture("ui/nail_file_d.png"), nailPicture("ui/ring_d.png")};
    for (const std::string& icon : numbered("nail_file/icon", 4)) hand.push_back(icon);
    row(hand, 370, 95);
    row(numbered("ring/icon", 9), 270, 68);
    row(numbered("ring", 9), 180, 68);
}

Step scene(void (*lay)()) {
    return [lay](support::Player& player) {
        lay();
        player.wait(0.6f);
    };
}

[[maybe_unused]] const bool registered = ScreenRegistry::add({"nail-props",
                                                              buildSalon,
                                                              {{"care", {scene(handCare)}},
                                                               {"finger", {scene(fingerPanel)}},
                                                               {"trays", {scene(trays)}},
                                                               {"hand-bare", {scene(bareHand)}},
                                                               {"hand", {scene(paintedHand)}}}});

}  // namespace

}  // namespace lab
