// The make-up close-up wearing finished looks, the pictures the paint tools uncover shown whole on their slots.
// "make-up-looks": each state puts one colour of every grid category on her face, so that colours, shapes and
// placement are judged together; the last states show the contour and highlight of the preparation, and the bare
// lips. "make-up-colours": one state a category, a small face for each of its colours.
#include <cmath>
#include <string>
#include <vector>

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
// The middle of her face as seen from the skeleton's origin (the make-up window's centre), for the small faces.
constexpr engine::Vec2 kFaceCentre{-69, 1056};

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

engine::SkeletonNode* addFace(engine::Scene* scene, const std::string& name, engine::Vec2 at, float scale) {
    engine::SkeletonNode* face = engine::SkeletonNode::createWithFile(kSkeleton, kAtlas);
    if (!face) {
        ENGINE_ERROR("no %s in the pack", kSkeleton);
        return nullptr;
    }
    face->setName(name);
    face->setScale(scale);
    face->setPosition(framework::CMVisibleRect::getPosition(at.x, at.y));
    scene->addChild(face);
    return face;
}

engine::Scene* buildFace() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(makeBackdrop({250, 232, 238}, {226, 212, 240}));
    addFace(scene, kName, kStandsAt, 1);
    return scene;
}

void putOn(engine::SkeletonNode* face, const std::vector<Wear>& pictures) {
    for (const Wear& item : pictures) {
        if (!scribble::SpineUtils::changeDisplay(face, item.slot, item.picture)) {
            ENGINE_ERROR("%s does not load for %s", item.picture.c_str(), item.slot);
        }
    }
}

Step wear(std::vector<Wear> pictures) {
    return [pictures = std::move(pictures)](support::Player& player) {
        auto* face = engine::Director::getInstance()->getRunningScene()->getChildByName<engine::SkeletonNode>(kName);
        if (!face) return;
        putOn(face, pictures);
        player.step();
    };
}

// One category's colours side by side: a small face for each, in two rows, each wearing its own picture.
Step sideBySide(std::vector<std::vector<Wear>> faces) {
    return [faces = std::move(faces)](support::Player& player) {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        const int columns = static_cast<int>(std::ceil(faces.size() / 2.0));
        const float scale = columns > 3 ? 0.3f : 0.36f;
        const float cell = kDesignSize.width / columns;
        for (size_t i = 0; i < faces.size(); ++i) {
            engine::Vec2 centre{cell * (0.5f + static_cast<float>(i % columns)), i < size_t(columns) ? 740.f : 420.f};
            if (engine::SkeletonNode* face =
                    addFace(scene, "small-" + std::to_string(i), centre - kFaceCentre * scale, scale)) {
                putOn(face, faces[i]);
            }
        }
        player.step();
    };
}

engine::Scene* buildColours() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(makeBackdrop({250, 232, 238}, {226, 212, 240}));
    return scene;
}

// Every colour of a category, or of a lash style; lips show lipstick over her bare lips.
std::vector<std::vector<Wear>> colours(const char* slot, const std::string& category, int count) {
    std::vector<std::vector<Wear>> faces;
    for (int n = 1; n <= count; ++n) faces.push_back({{slot, "content/makeup/" + category + numbered("/%d.png", n)}});
    return faces;
}

std::vector<ScreenState> colourStates() {
    struct Category {
        const char* slot;
        std::string name;
        int count;
    };
    std::vector<Category> categories{{"modle/contact_lens", "contact_lens", 6}};
    // the families with four shapes: "brow", "brow2", ... "brow4" all paint the brow slot
    for (auto [family, slot] :
         {std::pair{"brow", "modle/brow"}, std::pair{"eyeline", "modle/eyeline"}, std::pair{"blush", "modle/blush"}}) {
        for (int shape = 1; shape <= 4; ++shape) {
            categories.push_back({slot, shape == 1 ? family : family + std::to_string(shape), 6});
        }
    }
    categories.push_back({"modle/eyeshadow", "eyeshadow", 6});
    categories.push_back({"modle/eyeshadow", "eyeshadow2", 6});
    categories.push_back({"modle/lip", "lipstick", 8});
    categories.push_back({"modle/lip", "gloss", 8});
    std::vector<ScreenState> list;
    for (const Category& c : categories) {
        list.push_back({c.name, {steps::wait(0.2f), sideBySide(colours(c.slot, c.name, c.count))}});
    }
    for (int style = 1; style <= 4; ++style) {
        std::vector<std::vector<Wear>> faces;
        for (int colour = 1; colour <= 4; ++colour) {
            faces.push_back({{"modle/eyelash", numbered("content/makeup/eyelash/%d/%d.png", colour, style)}});
        }
        list.push_back({numbered("lashes-%d", style), {steps::wait(0.2f), sideBySide(faces)}});
    }
    return list;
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
[[maybe_unused]] const bool registeredColours = ScreenRegistry::add({"make-up-colours", buildColours, colourStates()});
}  // namespace

}  // namespace lab
