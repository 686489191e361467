// The spa's loose pictures side by side on its background, a sheet a state: the tray's tools as they rest and
// as they are held, the fruit mini-game's pieces, and the close-up's. A picture missing from the pack is an error,
// so the gallery fails on it.
#include <algorithm>
#include <string>
#include <vector>

#include "Backdrop.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/core/Log.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/helpers/CMVisibleRect.h"
#include "support/Player.h"

namespace lab {

namespace {
// Registers one gallery screen whose states each lay a different list of picture files out as a
// grid. The lists are built as plain path strings when the program starts; the pictures themselves
// are loaded only when a state's step runs. By then buildSheet has made the scene, and lay fetches
// it from the Director as the running scene and adds a tile and a picture for each path. A path
// that gives no sprite is logged and leaves its tile empty.
constexpr const char* kBackground = "content/bg/spamake_bg.jpg";
constexpr engine::Color4B kCellColour{255, 255, 255, 90};
constexpr float kGap = 6;

// The columns value must be above zero, because lay divides by it to get the cell width and the
// number of rows.
struct Sheet {
    int columns;
    std::vector<std::string> pictures;
};

std::vector<std::string> toolPictures() {
    const char* rows[] = {"1_1", "1_2", "1_3", "1_4", "2_1", "2_2", "3_1", "4_1",
                          "4_2", "4_3", "4_4", "5_1", "5_2", "6_1", "7_1"};
    std::vector<std::string> list;
    for (const char* row : rows) {
        list.push_back(std::string("content/spa/tool/") + row + ".png");
        // This tool breaks the naming rule: its held pictures are two and lie in another folder,
        // so the usual "_s" path is not added for it.
        if (std::string(row) == "4_1") {
            list.push_back("content/spa/4/tweezers_s.png");
            list.push_back("content/spa/4/tweezers_s1.png");
        } else {
            list.push_back(std::string("content/spa/tool/") + row + "_s.png");
        }
    }
    list.push_back("content/spa/6/mask.png");
    list.push_back("content/spa/6/mask_brush_s1.png");
    for (const char* brush : {"soft", "small"}) list.push_back(std::string("content/spa/brush/") + brush + ".png");
    for (int i = 1; i <= 3; ++i) list.push_back("content/spa/1/bubble" + std::to_string(i) + ".png");
    return list;
}

std::vector<std::string> fruitPictures() {
    std::vector<std::string> list;
    for (const char* name : {"apple", "banana", "cherry", "lemon", "orange", "strawberry"}) {
        list.push_back(std::string("content/spa/food/") + name + "_d.png");
        list.push_back(std::string("content/spa/food/") + name + "_s.png");
    }
    for (const char* name :
         {"Blender", "Blender_cup", "mix1",   "mix2",   "mix3",   "pour_cup",   "pour1",    "pour2",
          "pour3",   "bowl2",       "fruit",  "fruit2", "fruit3", "yogurt_d",   "yogurt_u", "yogurt1",
          "yogurt2", "yogurt3",     "bangzi", "1",      "clock",  "Second hand"}) {
        list.push_back(std::string("content/spa/food/") + name + ".png");
    }
    return list;
}

std::vector<std::string> closeUpPictures() {
    return {"content/spa/black.png", "content/spa/hand1.png", "content/spa/hand1_2.png",  "content/spa/hand2.png",
            "content/spa/glass.png", "content/spa/pus.png",   "content/spa/2/comedo.png", "content/spa/2/dish.png"};
}

engine::Scene* buildSheet() {
    engine::Scene* scene = engine::Scene::create();
    // A background that does not load is not logged here; a two-colour backdrop takes its place
    // and the sheet still shows.
    if (engine::Sprite* background = engine::Sprite::create(kBackground)) {
        framework::CMVisibleRect::setPosition(background, 320, 480);
        scene->addChild(background);
    } else {
        scene->addChild(makeBackdrop({236, 248, 244}, {214, 236, 228}));
    }
    return scene;
}

// Lays the pictures out in rows over the visible screen, each scaled down only when it would not fit its cell.
Step lay(Sheet sheet) {
    // The sheet is moved into the step, which runs long after lay has returned and so must own its
    // list.
    return [sheet = std::move(sheet)](support::Player& player) {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        engine::Rect visible{{0, 0}, framework::CMVisibleRect::getRealDesignSize()};
        // Rounds up so that a part-filled last row still gets its height: 38 tool pictures in 8
        // columns give (38 + 7) / 8 = 5 rows.
        int rows = (static_cast<int>(sheet.pictures.size()) + sheet.columns - 1) / sheet.columns;
        float cellWidth = visible.size.width / static_cast<float>(sheet.columns);
        float cellHeight = visible.size.height / static_cast<float>(rows);
        for (std::size_t i = 0; i < sheet.pictures.size(); ++i) {
            int column = static_cast<int>(i) % sheet.columns, row = static_cast<int>(i) / sheet.columns;
            // The cell's lower left corner. Rows count down from the top while y grows upwards,
            // hence row + 1: index 10 in 8 columns is column 2 of the second row.
            engine::Vec2 corner{visible.getMinX() + cellWidth * static_cast<float>(column),
                                visible.getMaxY() - cellHeight * static_cast<float>(row + 1)};
            engine::LayerColor* cell = engine::LayerColor::create(kCellColour, cellWidth - kGap, cellHeight - kGap);
            cell->setPosition(corner + engine::Vec2{kGap / 2, kGap / 2});
            scene->addChild(cell);
            engine::Sprite* picture = engine::Sprite::create(sheet.pictures[i]);
            if (!picture) {
                ENGINE_ERROR("no %s in the pack", sheet.pictures[i].c_str());
                // The tile is already in place, so the gap stays visible and later pictures keep
                // their cells.
                continue;
            }
            engine::Size size = picture->getContentSize();
            // The 1.0 keeps small pictures at their own size, and the floor of 1 under each side
            // avoids dividing by zero. In an 80 by 192 cell, a 200 by 100 picture gets min(1, 68 /
            // 200, 180 / 100) = 0.34.
            float fit = std::min({1.0f, (cellWidth - 2 * kGap) / std::max(size.width, 1.0f),
                                  (cellHeight - 2 * kGap) / std::max(size.height, 1.0f)});
            picture->setScale(fit);
            picture->setPosition(corner + engine::Vec2{cellWidth / 2, cellHeight / 2});
            scene->addChild(picture);
        }
        player.step();
    };
}

[[maybe_unused]] const bool registered = ScreenRegistry::add({"spa-pictures",
                                                              buildSheet,
                                                              {{"tools", {lay({8, toolPictures()})}},
                                                               {"fruit-game", {lay({6, fruitPictures()})}},
                                                               {"close-up", {lay({3, closeUpPictures()})}}}});
}  // namespace

}  // namespace lab
