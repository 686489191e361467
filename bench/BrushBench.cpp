#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/graphics/GLView.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "scribble/Scribble.h"
#include "scribble/ScribbleNode.h"

// A stroke's worth of work: 1,000 dabs of a 64 x 64 brush on a 512 x 512 canvas, painted three ways in the same
// run. Each iteration ends by reading one canvas back, so that the GL work is inside the time.
namespace {

constexpr int kDabs = 1000;
constexpr int kBrush = 64;
constexpr int kCanvas = 512;
constexpr const char* kBrushPicture = "bench/disc64";
constexpr const char* kTargetPicture = "bench/target512";

void addPicture(const char* key, int size, bool disc) {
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
struct Bench {
    engine::Ptr<scribble::ScribbleNode> node;
    std::vector<engine::Vec2> points;

    Bench() {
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

// What painting was before, dab by dab through the brush itself: the point brought into the canvas and tested,
// the dab's corner set in the program's uniform, then a pass of its own (begin, draw, end) that returns to the
// framebuffer it found, and the renderer flushed through to GL, so that the dab is on the canvas before the next
// one changes the uniform. Without that flush GL may gather every dab into one pass of its own, and the figure
// would be a pass per dab no longer.
void BM_PassPerDab(benchmark::State& state) {
    Bench bench;
    scribble::Scribble* brush = bench.node->getScribble();
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    engine::Sprite* display = bench.canvas()->getSprite();
    // The screen's framebuffer and viewport, which a pass found bound before it and went back to.
    engine::Size screen = engine::Director::getInstance()->getOpenGLView()->getDrawableSize();
    for (auto _ : state) {
        for (engine::Vec2 p : bench.points) {
            engine::Vec2 q = display->convertToNodeSpace(p);
            if (q.x < 0 || q.y < 0 || q.x > kCanvas || q.y > kCanvas) continue;
            brush->setPaintPosition(nullptr, nullptr, q);
            bench.brush()->setPosition(q);
            bench.canvas()->begin();
            bench.canvas()->drawNode(bench.brush());
            bench.canvas()->end();
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, static_cast<GLsizei>(screen.width), static_cast<GLsizei>(screen.height));
            renderer->render();
            glFlush();
        }
        bench.finish();
    }
    state.SetItemsProcessed(state.iterations() * kDabs);
}
BENCHMARK(BM_PassPerDab)->Unit(benchmark::kMillisecond);

// Our brush: the same dabs in one paint call.
void BM_BrushPaint(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) {
        bench.node->paint(bench.points);
        bench.finish();
    }
    state.SetItemsProcessed(state.iterations() * kDabs);
}
BENCHMARK(BM_BrushPaint)->Unit(benchmark::kMillisecond);

// The floor: the same brush quads queued in one pass, which the renderer merges into one draw.
void BM_BareBatchedDraw(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) {
        bench.canvas()->begin();
        for (engine::Vec2 p : bench.points) {
            bench.brush()->setPosition(p);
            bench.canvas()->drawNode(bench.brush());
        }
        bench.canvas()->end();
        bench.finish();
    }
    state.SetItemsProcessed(state.iterations() * kDabs);
}
BENCHMARK(BM_BareBatchedDraw)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A canvas with its own brush program, as a tool logic makes one under the first touch: after the first of its
// kind, no shader is compiled.
void BM_NewCanvas(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) {
        engine::Ptr<scribble::ScribbleNode> node = scribble::ScribbleNode::create({kBrush, kBrush});
        node->useBrush(kBrushPicture, scribble::Scribble::Paint);
        benchmark::DoNotOptimize(node.get());
    }
}
BENCHMARK(BM_NewCanvas)->Unit(benchmark::kMicrosecond);

}  // namespace
