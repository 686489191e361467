// The make-up close-up wearing finished looks: each state puts one colour of every grid category on her face, the
// pictures the paint tools uncover shown whole on their slots, so that colours, shapes and placement can be judged
// together. The last states show the preparation phase's contour and highlight, and the bare lips.
#include <array>
#include <string>

#include "Backdrop.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/helpers/CMVisibleRect.h"
#include "scribble/SpineUtils.h"
#include "support/Player.h"

namespace lab {

namespace {
constexpr const char* kSkeleton = "animation/make/skeleton.json";
constexpr const char* kAtlas = "animation/make/skeleton.atlas";
constexpr const char* kName = "looks";
constexpr engine::Vec2 kStandsAt{320, -600};

// A slot and the picture it shows.
struct Wear {
    const char* slot;
    std::string picture;
};

std::string numbered(const char* format, int a, int b = 0) {
    char text[96];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// Look n: colour n of every grid category, the shapes taken in turn, lipstick on odd looks and gloss on even ones.
std::vector<Wear> look(int n) {
    const int shape = (n - 1) % 4 + 1;
    auto category = [shape](const char* name) { return shape == 1 ? std::string(name) : name + std::to_string(shape); };
    const std::string shadow = n % 2 ? "eyeshadow" : "eyeshadow2";
    return {
        {"modle/contact_lens", numbered("content/makeup/contact_lens/%d.png", n)},
        {"modle/brow", "content/makeup/" + category("brow") + numbered("/%d.png", n)},
        {"modle/eyeline", "content/makeup/" + category("eyeline") + numbered("/%d.png", n)},
        {"modle/eyeshadow", "content/makeup/" + shadow + numbered("/%d.png", n)},
        {"modle/blush", "content/makeup/" + category("blush") + numbered("/%d.png", n)},
        {"modle/lip", numbered(n % 2 ? "content/makeup/lipstick/%d.png" : "content/makeup/gloss/%d.png", n)},
        {"modle/eyelash", numbered("content/makeup/eyelash/%d/%d.png", shape, shape)},
    };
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
    face->setPosition(framework::CMVisibleRect::getPosition(kStandsAt.x, kStandsAt.y));
    scene->addChild(face);
    return scene;
}

Step wear(std::vector<Wear> pictures) {
    return [pictures = std::move(pictures)](support::Player& player) {
        auto* face = engine::Director::getInstance()->getRunningScene()->getChildByName<engine::SkeletonNode>(kName);
        if (!face) return;
        for (const Wear& item : pictures) {
            if (!scribble::SpineUtils::changeDisplay(face, item.slot, item.picture)) {
                ENGINE_ERROR("%s does not load for %s", item.picture.c_str(), item.slot);
            }
        }
        player.step();
    };
}

std::vector<ScreenState> states() {
    std::vector<ScreenState> list;
    list.push_back({"bare", {steps::wait(0.2f), wear({{"modle/lip", "content/makeup/mouth/1.png"}})}});
    for (int n = 1; n <= 6; ++n) list.push_back({numbered("look-%d", n), {steps::wait(0.2f), wear(look(n))}});
    list.push_back({"lips-7", {steps::wait(0.2f), wear({{"modle/lip", "content/makeup/lipstick/7.png"}})}});
    list.push_back({"gloss-7", {steps::wait(0.2f), wear({{"modle/lip", "content/makeup/gloss/7.png"}})}});
    list.push_back({"prep",
                    {steps::wait(0.2f), wear({{"modle/shadow", "content/makeup/shadow/1.png"},
                                              {"modle/highlight", "content/makeup/highlight/1.png"}})}});
    return list;
}

[[maybe_unused]] const bool registered = ScreenRegistry::add({"make-up-looks", buildFace, states()});
}  // namespace

}  // namespace lab
