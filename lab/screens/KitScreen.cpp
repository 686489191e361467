// The UI kit on one sheet: every picture of the kit's folder in the pack, in name order, each on a pale tile
// so that its transparent parts show. Until the kit is in the pack, the sheet shows the pack's sample pictures.
#include <cmath>
#include <string>
#include <vector>

#include "Backdrop.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/core/FileUtils.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace lab {

namespace {
// The sheet is built in one pass: the folders are listed, the picture count sets the grid, and
// each picture gets a tile and a sprite scaled to fit it. Nothing is kept between builds, so the
// grid follows whatever the folders hold.
constexpr const char* kKitFolder = "ui/kit";
constexpr const char* kStandInFolders[] = {"content/home", "sample/flower"};
constexpr float kMargin = 16;
constexpr float kTileGap = 8;
constexpr float kPictureShare = 0.9f;  // of its tile, at most
constexpr engine::Color4B kTile{255, 255, 255, 110};

std::vector<std::string> picturesIn(const std::string& folder) {
    std::vector<std::string> pictures;
    for (const std::string& name : engine::FileUtils::getInstance()->listFiles(folder)) {
        // The size test comes first so that the subtraction cannot wrap on a short name; a file
        // called just ".png" is left out too.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) pictures.push_back(folder + "/" + name);
    }
    return pictures;
}

std::vector<std::string> kitPictures() {
    std::vector<std::string> pictures = picturesIn(kKitFolder);
    if (!pictures.empty()) return pictures;
    for (const char* folder : kStandInFolders) {
        for (std::string& picture : picturesIn(folder)) pictures.push_back(std::move(picture));
    }
    return pictures;
}

std::string stem(const std::string& path) {
    std::string name = path.substr(path.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

// As many columns as keep the tiles about square on the visible screen.
int columnsFor(std::size_t count, engine::Size area) {
    // Twelve pictures on a 600 by 900 area give sqrt(8), about 2.83, so 3 columns; with 4 rows the
    // cells are 200 by 225.
    double columns = std::ceil(std::sqrt(static_cast<double>(count) * area.width / area.height));
    return std::max(1, static_cast<int>(columns));
}

void addTile(engine::Scene* scene, const std::string& picture, engine::Rect cell) {
    engine::Size size{cell.size.width - kTileGap, cell.size.height - kTileGap};
    engine::LayerColor* tile = engine::LayerColor::create(kTile, size.width, size.height);
    tile->setPosition(cell.origin.x + kTileGap / 2, cell.origin.y + kTileGap / 2);
    scene->addChild(tile);
    engine::Sprite* sprite = engine::Sprite::create(picture);
    // The tile is already in place, so a picture that fails to load leaves an empty one.
    if (!sprite) return;
    engine::Size own = sprite->getContentSize();
    // The 1.0 keeps small pictures at their own size. On a 192 by 217 tile, a 400 by 300 picture
    // gets min(1, 0.432, 0.651) = 0.432.
    float fit = std::min({1.0f, kPictureShare * size.width / own.width, kPictureShare * size.height / own.height});
    sprite->setScale(fit);
    sprite->setPosition(cell.center());
    sprite->setName(stem(picture));
    scene->addChild(sprite);
}

engine::Scene* buildKit() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(makeBackdrop({237, 228, 251}, {255, 241, 214}));
    std::vector<std::string> pictures = kitPictures();
    // With no pictures the row count would be 0 and the cell height a division by zero.
    if (pictures.empty()) return scene;
    engine::Director* director = engine::Director::getInstance();
    engine::Vec2 origin = director->getVisibleOrigin() + engine::Vec2{kMargin, kMargin};
    engine::Size area = director->getVisibleSize();
    area = {area.width - 2 * kMargin, area.height - 2 * kMargin};
    int columns = columnsFor(pictures.size(), area);
    // Rounds up, so a part-filled last row still gets its height.
    int rows = static_cast<int>((pictures.size() + columns - 1) / columns);
    engine::Size cell{area.width / columns, area.height / rows};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        auto column = static_cast<float>(i % columns), row = static_cast<float>(i / columns);
        // y grows upwards, so row 0 sits one cell height below the top edge and later rows go
        // down.
        engine::Vec2 corner{origin.x + column * cell.width, origin.y + area.height - (row + 1) * cell.height};
        addTile(scene, pictures[i], {corner, cell});
    }
    return scene;
}

[[maybe_unused]] const bool registered = ScreenRegistry::add({"kit", buildKit, {{"sheet", {steps::wait(0.1f)}}}});
}  // namespace

}  // namespace lab
