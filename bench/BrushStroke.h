#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/graphics/Image.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "scribble/Scribble.h"
#include "scribble/ScribbleNode.h"

// A stroke's worth of work: 1,000 dabs of a 64 x 64 brush on a 512 x 512 canvas, painted three ways in the same
// run. Each iteration ends by reading one canvas back, so that the GL work is inside the time.
namespace brush {

constexpr int kDabs = 1000;
constexpr int kBrush = 64;
constexpr int kCanvas = 512;
constexpr const char* kBrushPicture = "bench/disc64";
constexpr const char* kTargetPicture = "bench/target512";

inline void addPicture(const char* key, int size, bool disc) {
    std::vector<uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(size) * size * 4);
    float radius = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float alpha = disc ? std::clamp(radius - std::hypot(x + 0.5f - radius, y + 0.5f - radius), 0.0f, 1.0f) : 1;
            auto a = static_cast<uint8_t>(alpha * 255);
            uint8_t r = disc ? a : static_cast<uint8_t>(x / 2), g = disc ? a : static_cast<uint8_t>(y / 2);
            rgba.insert(rgba.end(), {r, g, a, a});
        }
    }
    engine::Ptr<engine::Image> image = engine::Image::create();
    image->initWithRawData(rgba.data(), rgba.size(), size, size, 8, true);
    engine::Director::getInstance()->getTextureCache()->addImage(image, key);
}

// A canvas painting the target through the disc, as a stroke would.
struct BrushStroke {
    engine::Ptr<scribble::ScribbleNode> node;
    std::vector<engine::Vec2> points;

    BrushStroke() {
        addPicture(kBrushPicture, kBrush, true);
        addPicture(kTargetPicture, kCanvas, false);
        node = scribble::ScribbleNode::create({kCanvas, kCanvas});
        node->setPosition(kCanvas / 2.0f, kCanvas / 2.0f);
        node->setAntiAliasingBrush(true);
        node->useBrush(kBrushPicture, scribble::Scribble::Blend);
        node->useTarget(kTargetPicture);
        // Spread over the canvas the same way on every run.
        uint32_t seed = 7;
        auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
        for (int i = 0; i < kDabs; ++i) {
            points.push_back({static_cast<float>(next() % kCanvas), static_cast<float>(next() % kCanvas)});
        }
    }

    engine::RenderTexture* canvas() const { return node->getCanvas(); }
    engine::Sprite* brush() const { return node->getScribble()->getBrush(); }
    void finish() const { benchmark::DoNotOptimize(canvas()->newImage()); }
};

// The stroke painted through the canvas, as a finger does it.
inline void paintThroughTheCanvas(const BrushStroke& stroke) {
    stroke.node->paint(stroke.points);
    stroke.finish();
}

// The floor: the same brush quads queued in one pass, which the renderer merges into one draw.
inline void drawBareBatch(const BrushStroke& stroke) {
    stroke.canvas()->begin();
    for (engine::Vec2 p : stroke.points) {
        stroke.brush()->setPosition(p);
        stroke.canvas()->drawNode(stroke.brush());
    }
    stroke.canvas()->end();
    stroke.finish();
}

}  // namespace brush
