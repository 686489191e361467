// The dressed heroine with the wardrobe on her: one screen a category, each item on a figure of its own in a grid,
// over her base outfit (a dress in place of its top and bottom), one screen of whole outfits mixing every
// category, and screens where two categories meet (each necklace at each neckline, each top over each bottom,
// each shoe over each sock), so that a piece that misses the body, leaves a gap or hides another shows at once.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Backdrop.h"
#include "ScreenRegistry.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "framework/helpers/CMVisibleRect.h"
#include "scribble/SpineUtils.h"

namespace lab {

namespace {
constexpr const char* kSkeleton = "animation/dress/skeleton.json";
constexpr const char* kAtlas = "animation/dress/skeleton.atlas";
// Her soles stand this far above the skeleton's origin, and her hair ends about this far above her soles.
constexpr float kSolesAt = 180;
constexpr float kHeight = 600;

// The first `cuts` items of a category are its cuts, one each; the later ones repeat them in other colours.
struct Category {
    const char* name;
    int items;
    int cuts;
};
constexpr std::array kCategories{Category{"top", 16, 4},     Category{"botum", 16, 4}, Category{"dress", 16, 4},
                                 Category{"shoes", 12, 6},   Category{"socks", 12, 6}, Category{"necklace", 12, 6},
                                 Category{"earring", 12, 6}, Category{"bag", 12, 6}};

// One item a category, in the order of kCategories; 0 wears nothing of it (her base top, bottom and shoes stay).
using Outfit = std::array<int, kCategories.size()>;
constexpr std::array kOutfits{Outfit{2, 3, 0, 6, 1, 2, 1, 1},   Outfit{0, 0, 1, 1, 5, 1, 6, 6},
                              Outfit{4, 10, 0, 7, 8, 12, 3, 4}, Outfit{0, 0, 7, 9, 0, 6, 10, 2},
                              Outfit{11, 5, 0, 2, 2, 0, 5, 7},  Outfit{0, 0, 12, 4, 12, 8, 8, 12}};

struct Piece {
    const char* category;
    int item;
};
// Where two categories meet: each cut of the one worn over each of these pieces of the other.
constexpr std::array kNecklines{Piece{"top", 1},   Piece{"top", 2},   Piece{"top", 3},   Piece{"top", 4},
                                Piece{"dress", 1}, Piece{"dress", 2}, Piece{"dress", 3}, Piece{"dress", 4}};
constexpr std::array kBottoms{Piece{"botum", 1}, Piece{"botum", 2}, Piece{"botum", 3}, Piece{"botum", 4}};
constexpr std::array kSocks{Piece{"socks", 1}, Piece{"socks", 2}, Piece{"socks", 3},
                            Piece{"socks", 4}, Piece{"socks", 5}, Piece{"socks", 6}};

engine::Vec2 onDesign(engine::Vec2 point) {
    return framework::CMVisibleRect::getPosition(point.x, point.y);
}

void wear(engine::SkeletonNode* figure, const std::string& category, int item) {
    std::string picture = "content/dress_big/" + category + "/" + std::to_string(item) + ".png";
    if (!scribble::SpineUtils::changeDisplay(figure, category, picture)) ENGINE_ERROR("no %s", picture.c_str());
    if (category != "dress") return;
    for (const char* covered : {"top", "botum"}) {
        if (engine::Slot* slot = figure->findSlot(covered)) slot->setAlpha(0);
    }
}

// Figures in rows of `columns`, filling the design area, each scaled to stand in its cell.
std::vector<engine::SkeletonNode*> standInGrid(engine::Scene* scene, int count, int columns) {
    std::vector<engine::SkeletonNode*> figures;
    int rows = (count + columns - 1) / columns;
    float cellWidth = kDesignSize.width / static_cast<float>(columns);
    float cellHeight = kDesignSize.height / static_cast<float>(rows);
    float scale = std::min(cellHeight * 0.96f / kHeight, cellWidth * 2.2f / kHeight);
    for (int i = 0; i < count; ++i) {
        engine::SkeletonNode* figure = engine::SkeletonNode::createWithFile(kSkeleton, kAtlas);
        if (!figure) {
            ENGINE_ERROR("no %s in the pack", kSkeleton);
            return figures;
        }
        float x = cellWidth * (static_cast<float>(i % columns) + 0.5f);
        float soles = kDesignSize.height - cellHeight * static_cast<float>(i / columns + 1) + cellHeight * 0.02f;
        figure->setScale(scale);
        figure->setPosition(onDesign({x, soles - kSolesAt * scale}));
        scene->addChild(figure);
        figures.push_back(figure);
    }
    return figures;
}

engine::Scene* backdropScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(makeBackdrop({246, 232, 240}, {222, 208, 236}));
    return scene;
}

engine::Scene* buildCategory(const Category& category) {
    engine::Scene* scene = backdropScene();
    auto figures = standInGrid(scene, category.items, 4);
    for (size_t i = 0; i < figures.size(); ++i) wear(figures[i], category.name, static_cast<int>(i) + 1);
    return scene;
}

engine::Scene* buildOutfits() {
    engine::Scene* scene = backdropScene();
    auto figures = standInGrid(scene, static_cast<int>(kOutfits.size()), 3);
    for (size_t i = 0; i < figures.size(); ++i) {
        for (size_t c = 0; c < kCategories.size(); ++c) {
            if (kOutfits[i][c] > 0) wear(figures[i], kCategories[c].name, kOutfits[i][c]);
        }
    }
    return scene;
}

// One row a cut of `over`, one column a piece of `under`.
template <size_t N>
engine::Scene* buildMeeting(const Category& over, const std::array<Piece, N>& under) {
    engine::Scene* scene = backdropScene();
    auto figures = standInGrid(scene, over.cuts * static_cast<int>(N), static_cast<int>(N));
    for (size_t i = 0; i < figures.size(); ++i) {
        const Piece& piece = under[i % N];
        wear(figures[i], piece.category, piece.item);
        wear(figures[i], over.name, static_cast<int>(i / N) + 1);
    }
    return scene;
}

const Category& categoryNamed(const std::string& name) {
    return *std::find_if(kCategories.begin(), kCategories.end(), [&name](const Category& c) { return name == c.name; });
}

bool registerAll() {
    bool all = ScreenRegistry::add({"wardrobe-outfits", buildOutfits, {{"mixed", {}}}});
    all =
        ScreenRegistry::add(
            {"wardrobe-collars", [] { return buildMeeting(categoryNamed("necklace"), kNecklines); }, {{"all", {}}}}) &&
        all;
    all = ScreenRegistry::add(
              {"wardrobe-waists", [] { return buildMeeting(categoryNamed("top"), kBottoms); }, {{"all", {}}}}) &&
          all;
    all = ScreenRegistry::add(
              {"wardrobe-ankles", [] { return buildMeeting(categoryNamed("shoes"), kSocks); }, {{"all", {}}}}) &&
          all;
    for (const Category& category : kCategories) {
        all = ScreenRegistry::add({std::string("wardrobe-") + category.name,
                                   [&category] { return buildCategory(category); },
                                   {{"all", {}}}}) &&
              all;
    }
    return all;
}

[[maybe_unused]] const bool registered = registerAll();
}  // namespace

}  // namespace lab
