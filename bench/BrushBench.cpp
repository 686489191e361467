#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "BrushStroke.h"
#include "engine/graphics/GLView.h"
#include "engine/graphics/Renderer.h"

// The stroke painted three ways in the same run.
namespace {

using namespace brush;

// What painting was before, dab by dab through the brush itself: the point brought into the canvas and tested,
// the dab's corner set in the program's uniform, then a pass of its own (begin, draw, end) that returns to the
// framebuffer it found, and the renderer flushed through to GL, so that the dab is on the canvas before the next
// one changes the uniform. Without that flush GL may gather every dab into one pass of its own, and the figure
// would be a pass per dab no longer.
void BM_PassPerDab(benchmark::State& state) {
    BrushStroke bench;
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
    BrushStroke bench;
    for (auto _ : state) paintThroughTheCanvas(bench);
    state.SetItemsProcessed(state.iterations() * kDabs);
}
BENCHMARK(BM_BrushPaint)->Unit(benchmark::kMillisecond);

void BM_BareBatchedDraw(benchmark::State& state) {
    BrushStroke bench;
    for (auto _ : state) drawBareBatch(bench);
    state.SetItemsProcessed(state.iterations() * kDabs);
}
BENCHMARK(BM_BareBatchedDraw)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A canvas with its own brush program, as a tool logic makes one under the first touch: after the first of its
// kind, no shader is compiled.
void BM_NewCanvas(benchmark::State& state) {
    BrushStroke bench;
    for (auto _ : state) {
        engine::Ptr<scribble::ScribbleNode> node = scribble::ScribbleNode::create({kBrush, kBrush});
        node->useBrush(kBrushPicture, scribble::Scribble::Paint);
        benchmark::DoNotOptimize(node.get());
    }
}
BENCHMARK(BM_NewCanvas)->Unit(benchmark::kMicrosecond);

}  // namespace
