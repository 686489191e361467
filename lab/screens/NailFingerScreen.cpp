// One finger of the nail design on its own, as the design panel shows it: the bare nail under its first form, a
// stroke of polish pattern, then a sticker and a gem on it. The pictures are the pack's; those it lacks are drawn
// here as plain shapes of their sizes, so that the screen shows the model before its art is in.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "Backdrop.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "scenes/nail/FingerLayer.h"
#include "scenes/nail/NailController.h"
#include "support/Player.h"

namespace lab {

namespace {

using scenes::FingerLayer;
using scenes::NailController;

constexpr FingerLayer::FingerType kFinger = FingerLayer::Index;
constexpr const char* kPattern = "content/nailpreset/bottle_1/1.png";
constexpr const char* kSticker = "content/nailpreset/sticker/1.png";
constexpr const char* kGem = "content/nailpreset/bottle_2/icon/1.png";

struct Rgba {
    uint8_t r, g, b, a;
};
constexpr Rgba kClear{0, 0, 0, 0};
using Shape = std::function<Rgba(float x, float y)>;  // x and y from 0 to 1, y down

// Inside a rectangle of the picture's size whose corners are rounded by `radius`, as a share of its width.
bool insideRounded(float x, float y, float aspect, float radius) {
    float px = x, py = y * aspect, height = aspect;
    float cx = std::clamp(px, radius, 1 - radius), cy = std::clamp(py, radius, height - radius);
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= radius * radius;
}

void standIn(const std::string& name, int width, int height, const Shape& shape) {
    engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache();
    if (!engine::FileUtils::getInstance()->fullPathForFilename(name).empty()) return;
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(width * height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgba c = shape((x + 0.5f) / width, (y + 0.5f) / height);
            bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
        }
    }
    engine::Ptr<engine::Image> image = engine::Image::create();
    if (image->initWithRawData(bytes.data(), bytes.size(), width, height)) cache->addImage(image.get(), name);
}

void drawMissingPictures() {
    auto rounded = [](float aspect, float radius, Rgba colour) {
        return [=](float x, float y) { return insideRounded(x, y, aspect, radius) ? colour : kClear; };
    };
    standIn(FingerLayer::kFinger, 374, 760, [](float x, float y) {
        float py = y * 760 / 374, cy = std::max(py, 0.5f);  // a round tip, the finger going on below the picture
        return (x - 0.5f) * (x - 0.5f) + (py - cy) * (py - cy) <= 0.25f ? Rgba{240, 196, 170, 255} : kClear;
    });
    standIn(FingerLayer::kNailRect, 240, 380, [](float, float) { return Rgba{255, 255, 255, 255}; });
    standIn(FingerLayer::kFirstStencil, 240, 380, rounded(380.0f / 240, 0.46f, {255, 230, 235, 255}));
    standIn(FingerLayer::kShadow, 200, 120, [](float, float y) { return Rgba{0, 0, 0, static_cast<uint8_t>(50 * y)}; });
    standIn(FingerLayer::kClearSticker, 240, 380, [](float, float) { return kClear; });
    standIn(FingerLayer::kRemover, 90, 220, rounded(220.0f / 90, 0.33f, {120, 180, 255, 255}));
    standIn(FingerLayer::kRemoverTip, 40, 60, rounded(1.5f, 0.45f, {255, 255, 255, 255}));
    standIn(FingerLayer::kEraseBrush, 48, 48, rounded(1, 0.5f, {255, 255, 255, 255}));
    standIn(kPattern, 240, 380, [](float x, float y) {
        bool dark = (static_cast<int>(x * 12) + static_cast<int>(y * 19)) % 2;
        return dark ? Rgba{230, 60, 120, 255} : Rgba{250, 160, 200, 255};
    });
    standIn(kSticker, 240, 380, [](float x, float y) {
        float dx = x - 0.5f, dy = (y - 0.5f) * 380 / 240, r = std::hypot(dx, dy), a = std::atan2(dy, dx);
        return r < 0.17f + 0.08f * std::cos(5 * a) ? Rgba{255, 220, 60, 255} : kClear;  // a star
    });
    standIn(kGem, 40, 40, rounded(1, 0.5f, {120, 220, 255, 255}));
}

engine::Scene* buildFinger() {
    drawMissingPictures();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(makeBackdrop({255, 236, 242}, {236, 228, 255}));
    NailController* registry = NailController::getInstance();
    registry->clearData();
    FingerLayer* finger = registry->findFingerLayer(kFinger);
    if (!finger) return scene;
    scene->addChild(finger);
    registry->setFingerUseBrush(kFinger, FingerLayer::kEraseBrush);
    registry->setFingerStickerScribble(kFinger, kPattern);
    registry->setPaintEnable(kFinger, true);
    return scene;
}

// Down the middle of the nail and back up beside it.
Step paintNail() {
    return [](support::Player& player) {
        FingerLayer* finger = NailController::getInstance()->findFingerLayer(kFinger);
        if (!finger) return;
        const engine::Rect nail = finger->getNailRect();
        const engine::Vec2 top{nail.getMidX() - 30, nail.getMaxY() - 40}, bottom{nail.getMidX(), nail.getMinY() + 40};
        steps::drag(top, bottom)(player);
        steps::drag(bottom + engine::Vec2{40, 0}, top + engine::Vec2{70, 0})(player);
    };
}

Step decorateNail() {
    return [](support::Player& player) {
        NailController* registry = NailController::getInstance();
        registry->setFingerStickerSkin(kFinger, kSticker);
        registry->addFingerGem(kFinger, kGem);
        steps::wait(0.4f)(player);
    };
}

[[maybe_unused]] const bool registered =
    ScreenRegistry::add({"nail-finger",
                         buildFinger,
                         {{"bare", {steps::wait(0.1f)}},
                          {"painted", {steps::wait(0.1f), paintNail()}},
                          {"decorated", {steps::wait(0.1f), paintNail(), decorateNail()}}}});

}  // namespace

}  // namespace lab
