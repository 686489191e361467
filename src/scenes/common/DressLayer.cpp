/*
 * Builds an outfit screen and dresses its skeleton model with the item picked in the grid. Each
 * init method loads its layout, then has the derived screen make the model, its first look and the
 * grid, in that order. changeGridData shows a category's icons, taken from iconCache once they
 * have been loaded, and itemClick reads the category back from the adapter and puts the item's
 * numbered pieces on the model's slots.
 */
#include "scenes/common/DressLayer.h"

#include <cstdio>

#include "engine/animation/ArmatureSkin.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/helpers/FileUtility.h"
#include "framework/helpers/NodeCapture.h"
#include "scenes/common/ItemGrid.h"
#include "scribble/SpineUtils.h"
#include "widgets/grid/GridView.h"
#include "widgets/grid/IAPAdapter.h"

namespace scenes {

namespace {
// The pattern must take one %s and then one %ld; an int passed as b is widened to match. Text
// beyond 255 characters is cut off, not overrun.
std::string format(const char* pattern, const std::string& a, long b) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, a.c_str(), b);
    return text;
}
}  // namespace

DressLayer::DressLayer() = default;
// Defined here, where the includes complete the types that the header only forward-declares for
// its Ptr members.
DressLayer::~DressLayer() = default;

bool DressLayer::initWithCSBFile(const std::string& path) {
    if (!StudioLayer::initWithCSBFile(path)) return false;
    buildScreen();
    return true;
}

bool DressLayer::initWithFile(const std::string& path) {
    if (!StudioLayer::initWithFile(path)) return false;
    buildScreen();
    return true;
}

bool DressLayer::initWithNoFile() {
    if (!CFLayer::init()) return false;
    buildScreen();
    return true;
}

// Runs from the init methods and not from the constructor, where a call to these pure virtual
// hooks could not reach the derived screen.
void DressLayer::buildScreen() {
    initModel();
    replaceModel();
    initGridAndAdapter();
}

void DressLayer::itemClick(widgets::GridView* grid, long index) {
    if (!adapter) return;
    // The empty default path means that a piece without a picture leaves its slot as it is. The
    // adapter still names the category being shown, so its type is read at the time of the click.
    changeClothes(adapter->getType(), index, "");
    adapter->setChoose(index);
}

void DressLayer::changeGridData(const std::string& type) {
    Icons icons = getIconData(type);
    if (!adapter) {
        engine::assertFailed(kNoAdapter);
        return;
    }
    showItems(adapter.get(), icons, type);
}

std::string DressLayer::getIconPath(const std::string& type) {
    return getDressRootPath() + "/" + type + "/icon";
}

std::string DressLayer::getDressRootPath() {
    return "content/dress";
}

DressLayer::Icons DressLayer::getIconData(const std::string& type) {
    return isIconLoaded(type) ? getIconDataInMap(type) : loadIconData(type);
}

DressLayer::Icons DressLayer::getIconDataInMap(const std::string& type) {
    auto found = iconCache.find(type);
    return found != iconCache.end() ? found->second : Icons{};
}

bool DressLayer::isIconLoaded(const std::string& type) {
    return iconCache.count(type) != 0;
}

// A missing number is skipped, so the cells after it stand one place earlier than their files.
DressLayer::Icons DressLayer::loadIconData(const std::string& type) {
    // Files are numbered from 1 up to the image count, so the numbering should have no gaps: with
    // 1, 2 and 4 present the count is 3, and 4.png is never tried. An empty result is cached too,
    // and the folder is not scanned again.
    std::string folder = getIconPath(type);
    int count = framework::FileUtility::getImgFileCount(folder);
    ENGINE_LOG("icon count = %d", count);
    Icons icons;
    for (int i = 1; i <= count; ++i) {
        if (engine::Sprite* icon = engine::Sprite::create(format("%s/%ld.png", folder, i))) icons.emplace_back(icon);
    }
    iconCache.emplace(type, icons);
    return icons;
}

void DressLayer::changeMakeUps(const MakeUps& makeUps, float scale) {
    if (!model) {
        ENGINE_LOG("%s", kNoMakeUpModel);
        return;
    }
    for (const auto& [name, sprite] : makeUps) changeSkinWithScale(name, sprite, scale);
}

void DressLayer::changeSkinWithScale(const std::string& name, engine::Sprite* sprite, float scale) {
    if (!model) ENGINE_LOG("%s", kNoMakeUpModel);
}

// Piece i of an item goes on slot "TYPE_i", from "ROOT/TYPE/INDEX_i.png"; piece 1 may also be "ROOT/TYPE/INDEX.png".
// The pieces end at the first slot the model does not have.
void DressLayer::changeClothes(const std::string& type, long index, std::string defaultPath) {
    if (!model) {
        engine::assertFailed(kNoModel);
        return;
    }
    engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache();
    // For type "top" and index 3, piece 1 is looked up as content/dress/top/3_1.png and then as
    // content/dress/top/3.png, while piece 2 is looked up only as content/dress/top/3_2.png.
    std::string item = getDressRootPath() + "/" + type + "/" + std::to_string(index);
    for (int part = 1;; ++part) {
        std::string slot = format("%s_%ld", type, part);
        if (!model->findSlot(slot)) break;
        engine::Texture2D* texture = cache->addImage(item + "_" + std::to_string(part) + ".png");
        if (!texture && part == 1) texture = cache->addImage(item + ".png");
        if (texture) {
            // A loaded picture wins over defaultPath, which fills in for each piece that has none.
            // With neither, the slot keeps what it shows and the loop goes on to the next piece.
            scribble::SpineUtils::changeDisplay(model, slot, texture);
        } else if (!defaultPath.empty()) {
            scribble::SpineUtils::changeDisplay(model, slot, defaultPath);
        }
    }
    cache->removeUnusedTextures();
}

std::string DressLayer::getIconName(const std::string& type, int i) {
    return format("dress/%s/icon/%ld.png", type, i);
}

engine::Sprite* DressLayer::getScaleSprite(const std::string& path, float scale) {
    engine::Sprite* picture = engine::Sprite::create(path);
    if (!picture) {
        engine::assertFailed(path.c_str());
        return nullptr;
    }
    // Null can also come from here, when the picture loads but no canvas is made for it, so
    // callers have to test the result as getScaleSkin does.
    engine::RenderTexture* canvas = framework::NodeCapture::scaled(picture, scale);
    return canvas ? canvas->getSprite() : nullptr;
}

engine::ArmatureSkin* DressLayer::getScaleSkin(const std::string& path, float scale) {
    engine::Sprite* scaled = getScaleSprite(path, scale);
    if (!scaled) return nullptr;
    engine::ArmatureSkin* skin = engine::ArmatureSkin::createWithSpriteFrame(scaled->getSpriteFrame());
    // The skin is made from the sprite's frame alone, so the flip has to be set on the skin
    // itself.
    if (skin) skin->setFlippedY(true);
    return skin;
}

}  // namespace scenes
