/*
 * Measures progress by comparing the number of visible pixels on the canvas with the number in the
 * target picture. useTarget sets the divisor, useBrush records which way the threshold is tested,
 * and the end of a touch computes the ratio and reports it. The canvas count is cached against the
 * canvas revision, because reading the pixels back is costly.
 */
#include "scribble/ScribblePercentSprite.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/RenderTexture.h"

namespace scribble {

namespace {
// Opaque pure red (255, 0, 0, 255) does not count, while (1, 1, 1, 1) does.
bool isPixelVisible(const uint8_t* pixel) {
    return pixel[0] && pixel[1] && pixel[2] && pixel[3];
}
}  // namespace

ScribblePercentSprite* ScribblePercentSprite::create(const engine::Size& size) {
    return adopt(new (std::nothrow) ScribblePercentSprite(), size);
}

bool ScribblePercentSprite::useTarget(const std::string& path) {
    // The picture is loaded as an image as well as a sprite, because counting needs its bytes in
    // memory.
    engine::Ptr<engine::Image> image = engine::Image::load(engine::FileUtils::getInstance()->fullPathForFilename(path));
    if (!image) {
        ENGINE_WARN("target %s does not load", path.c_str());
        return false;
    }
    targetPixelCount_ = calculatePixcel(image);
    return ScribbleNode::useTarget(path);
}

// Declaring this name hides the base overloads, including the one that switches only the type, so
// calls through this class keep brushType_ up to date.
bool ScribblePercentSprite::useBrush(const std::string& path, Scribble::BrushType type) {
    bool loaded = ScribbleNode::useBrush(path, type, 1.0f);
    brushType_ = type;
    return loaded;
}

int ScribblePercentSprite::calculatePixcel(const engine::Image* image) const {
    if (!image) return 0;
    int count = 0;
    const uint8_t* data = image->getData();
    // Data is read as four bytes per pixel, and an incomplete last pixel is skipped: 10 bytes give
    // two pixels.
    for (std::size_t i = 0; i + 4 <= image->getDataLen(); i += 4) count += isPixelVisible(data + i);
    return count;
}

float ScribblePercentSprite::getScribblePercent() {
    // Guards the division below as well as the missing canvas.
    if (targetPixelCount_ == 0 || !getCanvas()) return 0;
    // countedRevision_ starts at the largest unsigned value and the canvas revision at 0, so the
    // first request counts.
    if (countedRevision_ != getCanvasRevision()) {
        engine::Ptr<engine::Image> image = getCanvas()->newImage();
        canvasPixelCount_ = calculatePixcel(image);
        countedRevision_ = getCanvasRevision();
    }
    // The ratio is not capped: 50 visible pixels against a target of 200 give 0.25, and 300 give
    // 1.5.
    return static_cast<float>(canvasPixelCount_) / static_cast<float>(targetPixelCount_);
}

bool ScribblePercentSprite::isRGBAVisible(engine::Vec2 p) {
    if (!getCanvas()) return false;
    // Each call reads the whole canvas back, without the cache used for the percentage.
    engine::Ptr<engine::Image> image = getCanvas()->newImage();
    if (!image) return false;
    // Image rows run down from the top while canvas y runs up: at height 100, y = 30 is row 70.
    int row = image->getHeight() - static_cast<int>(p.y);
    int column = static_cast<int>(p.x);
    if (row < 0 || row >= image->getHeight() || column < 0 || column >= image->getWidth()) return false;
    const uint8_t* pixel = image->getData() + (static_cast<std::size_t>(row) * image->getWidth() + column) * 4;
    ENGINE_LOG("r = %d, g = %d, b = %d, a = %d", pixel[0], pixel[1], pixel[2], pixel[3]);
    return isPixelVisible(pixel);
}

bool ScribblePercentSprite::touchBegan(engine::Touch* touch, engine::Event* event) {
    if (touchBeganCallback_) touchBeganCallback_();
    return ScribbleTouchNode::touchBegan(touch, event);
}

void ScribblePercentSprite::touchMoved(engine::Touch* touch, engine::Event* event) {
    ScribbleTouchNode::touchMoved(touch, event);
}

void ScribblePercentSprite::touchEnded(engine::Touch* touch, engine::Event* event) {
    // The done callback may take the canvas off the stage: it lives until the report is over.
    engine::Ptr<ScribblePercentSprite> alive(this);
    // The base handler goes first, so whatever it still paints is part of the measured ratio.
    ScribbleTouchNode::touchEnded(touch, event);
    reportDone();
}

void ScribblePercentSprite::reportDone() {
    if (brushType_ != Scribble::Paint && brushType_ != Scribble::MaskErase) return;
    float ratio = getScribblePercent();
    // With a threshold of 0.8, Paint is done at 0.85; with 0.1, MaskErase is done at 0.05.
    bool done = brushType_ == Scribble::Paint ? ratio >= percentage_ : ratio <= percentage_;
    // The callback runs from a copy, so it may replace scribbleDone_ without destroying the
    // function being executed.
    DoneCallback callback = scribbleDone_;
    if (callback) callback(done, this);
}

}  // namespace scribble
