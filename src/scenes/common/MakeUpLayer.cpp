/*
 * Runs a make-up screen where the tool in use decides what the grid offers and what a picked item
 * does. An init method loads the layout and then builds the model, the list of slots to save and
 * the grid; onEnter binds the tool manager's callbacks to this layer. Starting or clicking a tool
 * sets currentTool_ and shows its category's icons, and itemClick passes the choice to the tool's
 * logic or puts pictures on the model. The painted canvases are found by slot name and can be
 * saved as one sprite or one per slot.
 */
#include "scenes/common/MakeUpLayer.h"

#include <cstdio>

#include "engine/animation/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/graphics/BlendFunc.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "framework/helpers/FileUtility.h"
#include "scenes/common/ItemGrid.h"
#include "scribble/ScribbleSpineNode.h"
#include "scribble/SpineUtils.h"
#include "tools/core/LogicData.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolManager.h"
#include "tools/core/ToolPageControl.h"
#include "tools/core/ToolTable.h"
#include "tools/logics/Logic_MakeUp.h"
#include "widgets/grid/GridView.h"
#include "widgets/grid/IAPAdapter.h"

namespace scenes {

namespace {
// The format must take %s, %s, %ld and %d in that order, or stop earlier: printf ignores arguments
// left over, so the pattern without a piece number can be used with the same call. Paths are cut
// at 511 characters.
std::string numbered(const char* format, const std::string& root, const std::string& category, long index, int i) {
    char path[512];
    std::snprintf(path, sizeof path, format, root.c_str(), category.c_str(), index, i);
    return path;
}

engine::TextureCache* textures() {
    return engine::Director::getInstance()->getTextureCache();
}

// Mipmaps and the filters that read them; a texture whose sides are not powers of two cannot have them (the
// engine says so) and keeps its filters, which would otherwise leave it undrawable.
void mipmap(engine::Texture2D* texture) {
    if (!texture || !texture->generateMipmap()) return;
    using engine::Texture2D;
    texture->setTexParameters(
        {Texture2D::kLinearMipmapLinear, Texture2D::kLinear, Texture2D::kClampToEdge, Texture2D::kClampToEdge});
}
}  // namespace

MakeUpLayer::MakeUpLayer() = default;
MakeUpLayer::~MakeUpLayer() {
    // The listeners hold a bare pointer to this layer, so they must be gone before it is. When the
    // director that took them no longer lives, there is no dispatcher left to remove them from,
    // and getInstance() is not asked for one.
    if (logicListeners_.empty() || !engine::Director::isAlive(logicsGeneration_)) return;
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (const auto& listener : logicListeners_) dispatcher->removeEventListener(listener.get());
}

// Call it once per layer: each call adds three more listeners, and a second set would run the
// handlers twice for one event. The generation is noted for the destructor's check.
void MakeUpLayer::listenToLogics() {
    logicsGeneration_ = engine::Director::currentGeneration();
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    auto listen = [&](const char* name, void (MakeUpLayer::*handler)(engine::EventCustom*)) {
        logicListeners_.emplace_back(dispatcher->addCustomEventListener(
            name, [this, handler](engine::EventCustom* event) { (this->*handler)(event); }));
    };
    listen(tools::kLogicDoneEvent, &MakeUpLayer::logicDone);
    listen(tools::kLogicBeginEvent, &MakeUpLayer::logicBegin);
    listen(tools::kLogicMoveEvent, &MakeUpLayer::logicMove);
}

tools::Tool* MakeUpLayer::getCurrentTool() const {
    return currentTool_.get();
}

bool MakeUpLayer::initWithCSBFile(const std::string& path) {
    if (!StudioLayer::initWithCSBFile(path)) return false;
    runBuildHooks();
    return true;
}

bool MakeUpLayer::initWithFile(const std::string& path) {
    if (!StudioLayer::initWithFile(path)) return false;
    runBuildHooks();
    return true;
}

bool MakeUpLayer::initWithNoFile() {
    if (!CFLayer::init()) return false;
    runBuildHooks();
    return true;
}

void MakeUpLayer::runBuildHooks() {
    initModel();
    replaceModel();
    // Fills the list that renderSavedCanvases and saveMakeUpInMap walk; a slot not named here is
    // not saved by them.
    initSaveBoneNames(&saveBoneNames_);
    initGridAndAdapter();
}

// The manager keeps these bindings after the layer leaves; the next screen binds its own.
void MakeUpLayer::onEnter() {
    CFLayer::onEnter();
    tools::ToolManager* manager = tools::ToolManager::getInstance();
    manager->setToolBeginCallback([this](tools::Tool* tool) { toolBegin(tool); });
    manager->setToolMoveCallback([this](tools::Tool* tool) { toolMove(tool); });
    manager->setToolEndCallback([this](tools::Tool* tool) { toolEnd(tool); });
    manager->setToolClickCallback([this](tools::Tool* tool) { toolClick(tool); });
    // Unlike the other bindings, this one returns an answer to the manager; toolBegin asks the
    // same touchTool before it goes on.
    manager->setTouchToolCallback([this](tools::Tool* tool) { return touchTool(tool); });
    manager->setToolNotUseCallback([this](tools::Tool* tool) { toolCanNotUse(tool); });
}

void MakeUpLayer::onExit() {
    CFLayer::onExit();
}

tools::ToolPageControl* MakeUpLayer::loadTools(const std::string& table, float height, float marginBottom) {
    tools::ToolTableHooks hooks;
    // The model is read at this moment, so the tools must be loaded after initModel has set it;
    // otherwise they get a null node to work on.
    hooks.operateNode = model_.get();
    hooks.pageChange = [this](long page) { pageChange(page); };
    hooks.toolAdded = [this](tools::Tool* tool) { toolAdded(tool); };
    return tools::loadTools(table, height, marginBottom, hooks);
}

void MakeUpLayer::changeBoneSkin(const std::string& slot, const std::string& imagePath) {
    if (!model_) {
        ENGINE_LOG("%s", kNoModel);
        return;
    }
    scribble::SpineUtils::changeDisplay(model_.get(), slot, imagePath);
}

void MakeUpLayer::toolBegin(tools::Tool* tool) {
    // touchTool is asked before the null test below, so an override has to cope with a null tool.
    // A refusal ends the tool's use and leaves the grid and currentTool_ untouched.
    if (!touchTool(tool)) {
        tools::ToolManager::getInstance()->toolExitUse();
        return;
    }
    if (!tool) return;
    const std::string& category = tool->getToolBean().targetPath;
    if (category.empty()) {
        hideGrid();
        return;
    }
    // Starting the same tool again leaves its grid open and does not refill it, whereas a second
    // click in toolClick closes it.
    if (tool == currentTool_.get()) return;
    currentTool_ = tool;
    changeGridData(category);
    showGrid();
}

// Works as a switch. Clicking tool A opens its grid, clicking B swaps in B's category, and
// clicking B again hides the grid and leaves no tool current. A tool without a category only hides
// the grid.
void MakeUpLayer::toolClick(tools::Tool* tool) {
    if (!tool) return;
    const std::string& category = tool->getToolBean().targetPath;
    if (category.empty()) {
        hideGrid();
    } else if (tool == currentTool_.get()) {
        hideGrid();
        currentTool_ = nullptr;
    } else {
        currentTool_ = tool;
        changeGridData(category);
        showGrid();
    }
}

void MakeUpLayer::itemClick(widgets::GridView*, long index) {
    tools::Tool* tool = currentTool_.get();
    if (!tool) return;
    // The cast also gives null for a tool that has no logic, so such a tool takes the clothes
    // route below.
    if (auto* logic = dynamic_cast<tools::Logic_MakeUp*>(tool->getLogic())) {
        // The index is stored before the effect runs, so the effect works with the new choice.
        // While the tool's action is locked, only the index changes and no effect is started.
        logic->updateIndex(index);
        if (!tool->isActionLock()) {
            tools::ToolManager* manager = tools::ToolManager::getInstance();
            manager->executeEffect(tool, tool->getClickState(), manager->getClickNames(), true);
        }
    } else {
        changeClothes(tool->getToolBean().targetPath, index);
    }
    // The mark moves on both routes, even when the effect was held back by the lock.
    if (adapter_) adapter_->setChoose(index);
}

void MakeUpLayer::pageChange(long) {
    // With no current tool, itemClick ignores picks, and the next use of the former tool opens its
    // grid again and is not taken for a repeat.
    currentTool_ = nullptr;
    hideGrid();
}

std::string MakeUpLayer::getIconPath(const std::string& category) {
    return getMakeUpRootPath() + "/" + category + "/icon";
}

std::string MakeUpLayer::getMakeUpRootPath() {
    return "content/makeup";
}

MakeUpLayer::Icons MakeUpLayer::getIconData(const std::string& category) {
    return isIconLoaded(category) ? getIconDataInMap(category) : loadIconData(category);
}

// Ask isIconLoaded first, as getIconData does: looking up an unknown category adds an empty entry,
// which would then count as loaded.
MakeUpLayer::Icons MakeUpLayer::getIconDataInMap(const std::string& category) {
    return iconCache_[category];
}

bool MakeUpLayer::isIconLoaded(const std::string& category) {
    return iconCache_.count(category) > 0;
}

MakeUpLayer::Icons MakeUpLayer::loadIconData(const std::string& category) {
    return cacheIcons(category, [](engine::Sprite* icon) -> engine::Node* { return icon; });
}

// A category is scanned once; a picture that does not load leaves no cell.
MakeUpLayer::Icons MakeUpLayer::cacheIcons(const std::string& category,
                                           const std::function<engine::Node*(engine::Sprite*)>& cellOf) {
    std::string folder = getIconPath(category);
    int count = framework::FileUtility::getImgFileCount(folder);
    ENGINE_LOG("icon count = %d", count);
    Icons cells;
    for (int n = 1; n <= count; ++n) {
        if (engine::Sprite* icon = engine::Sprite::create(folder + "/" + std::to_string(n) + ".png")) {
            // cellOf decides what stands in the grid for a loaded icon, either the icon itself or
            // a base with the icon on it. The cache holds the finished cells, so a category keeps
            // the form in which it was first loaded.
            cells.emplace_back(cellOf(icon));
        }
    }
    // A folder without pictures leaves an empty entry, which also counts as loaded.
    return iconCache_.emplace(category, std::move(cells)).first->second;
}

MakeUpLayer::Icons MakeUpLayer::cacheIconsOnBase(const std::string& category, const std::string& basePicture) {
    // Taking basePicture by reference is enough, since cacheIcons calls the function before it
    // returns and does not keep it.
    return cacheIcons(category, [&basePicture](engine::Sprite* icon) -> engine::Node* {
        engine::Sprite* base = engine::Sprite::create(basePicture);
        if (!base) base = engine::Sprite::create();
        // The position is in the base's own coordinates: on a base of 120 by 100 the icon goes to
        // (60, 50). A blank base takes the place of one that fails to load, so the icon still gets
        // its cell.
        icon->setPosition({base->getContentSize().width / 2, base->getContentSize().height / 2});
        base->addChild(icon);
        return base;
    });
}

void MakeUpLayer::changeGridData(const std::string& category) {
    // A layout without the item box makes no grid, and the tools work on without one; a grid without its
    // adapter is a mistake.
    if (!gridView_) return;
    Icons icons = getIconData(category);
    if (!adapter_) {
        ENGINE_ASSERT(false, kNoAdapter);
        return;
    }
    showItems(adapter_.get(), icons, category);
}

// Set the size before saveMakeUpSprite is called, since it becomes the size of the saved picture.
// Fractions are dropped there: a width of 512.8 gives 512 pixels.
void MakeUpLayer::setMakeUpSizeAndScale(const engine::Size& size, float scale) {
    makeUpSize_ = size;
    makeUpScale_ = scale;
}

// A canvas texture has its rows bottom-up, hence the flip, and its colours have already been
// multiplied by alpha while being drawn, hence the blend mode; plain alpha blending would darken
// soft edges. A blank sprite is given when none can be made, so callers use the result without a
// null test.
engine::Sprite* MakeUpLayer::uprightSpriteOf(engine::Texture2D* texture) {
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    if (!sprite) return engine::Sprite::create();
    sprite->setFlippedY(true);
    sprite->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
    return sprite;
}

// Draws the canvases in the order of saveBoneNames_, so later names cover earlier ones. Names that
// have no canvas in the cache are skipped. Null means that the picture could not be made, and it
// is returned before beginWithClear so that begin and end stay paired.
engine::RenderTexture* MakeUpLayer::renderSavedCanvases(engine::Vec2 offset) const {
    auto* picture =
        engine::RenderTexture::create(static_cast<int>(makeUpSize_.width), static_cast<int>(makeUpSize_.height));
    if (!picture) return nullptr;
    picture->beginWithClear(0, 0, 0, 0);
    for (const std::string& name : saveBoneNames_) {
        scribble::ScribbleSpineNode* canvas = scribble::ScribbleSpineNode::getScribbleNodeIncache(name);
        if (!canvas) continue;
        engine::Vec2 place = canvas->getPosition();
        // The cached canvas itself is moved, not a copy. At (100, 200) with offset (10, -20) it is
        // drawn at (110, 180) and then put back; without that, each save would shift it further.
        canvas->setPosition(place + offset);
        picture->drawNode(canvas);
        canvas->setPosition(place);
    }
    picture->end();
    return picture;
}

engine::Sprite* MakeUpLayer::saveMakeUpSprite(float dx, float dy) {
    engine::RenderTexture* picture = renderSavedCanvases({dx, dy});
    if (!picture) return engine::Sprite::create();
    mipmap(picture->getTexture());
    return uprightSpriteOf(picture->getTexture());
}

// The sprite shares the canvas's texture and copies nothing, so later painting on that canvas
// shows in it too. saveMakeUpSprite, by contrast, draws into a new picture that later painting
// does not change.
engine::Sprite* MakeUpLayer::getMakeUpSprite(const std::string& slotName) {
    if (!model_) {
        ENGINE_LOG("%s", kNoMakeUpModel);
        return engine::Sprite::create();
    }
    scribble::ScribbleSpineNode* canvas = scribble::ScribbleSpineNode::getScribbleNodeIncache(slotName);
    if (!canvas || !canvas->getCanvas()) return engine::Sprite::create();
    return uprightSpriteOf(canvas->getCanvas()->getTexture());
}

void MakeUpLayer::saveMakeUpInMap(std::map<std::string, engine::Ptr<engine::Sprite>>* sprites, bool mipmaps) {
    if (!sprites) return;
    sprites->clear();
    for (const std::string& name : saveBoneNames_) {
        engine::Sprite* sprite = getMakeUpSprite(name);
        // A blank sprite may have no texture, which mipmap accepts. The levels are made on the
        // shared canvas texture and show the painting as it is now.
        if (mipmaps) mipmap(sprite->getTexture());
        (*sprites)[name] = sprite;
    }
}

// For category "lip" and index 3, piece 1 is tried as lip/3_1.png and then as lip/3.png under the
// root. Piece 2 has no second name, so a missing lip/3_2.png gives null and changeClothes leaves
// that slot alone.
engine::Texture2D* MakeUpLayer::itemPicture(const std::string& category, long index, int i) {
    std::string root = getMakeUpRootPath();
    if (engine::Texture2D* picture = textures()->addImage(numbered("%s/%s/%ld_%d.png", root, category, index, i))) {
        return picture;
    }
    return i == 1 ? textures()->addImage(numbered("%s/%s/%ld.png", root, category, index, i)) : nullptr;
}

// The loop also tries the first number that has no slot, so a category without numbered slots still gets its
// unnumbered picture on the slot named for 1.
void MakeUpLayer::changeClothes(const std::string& category, long index) {
    if (!model_) {
        ENGINE_LOG("%s", kNoClothesModel);
        return;
    }
    for (int i = 1;; ++i) {
        std::string slot = category + "_" + std::to_string(i);
        bool slotExists = model_->findSlot(slot) != nullptr;
        if (engine::Texture2D* picture = itemPicture(category, index, i)) {
            scribble::SpineUtils::changeDisplay(model_.get(), slot, picture);
        }
        // Tested after the picture has been tried. With slots hair_1 and hair_2 the loop runs for
        // 1, 2 and 3 and stops at 3; a piece without a picture does not end it.
        if (!slotExists) break;
    }
    // Waits until the loop is done, when the new pictures have been handed to their slots and the
    // replaced ones may have no user left.
    textures()->removeUnusedTextures();
}

}  // namespace scenes
