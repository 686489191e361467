#include "engine/graphics/GLView.h"

#include <gtest/gtest.h>

#include "engine/input/Touch.h"

using engine::Size;
using engine::Vec2;

namespace {

class PlainView : public engine::GLView {
public:
    bool isOpenGLReady() override { return true; }
    void swapBuffers() override {}
    void end() override {}
};

// A window resized after launch shows the frame centred with bands; a point on the drawable must land on the
// frame pixel drawn there.
TEST(GLViewTest, DrawablePointsMapOntoTheFrameThroughThePadding) {
    struct Case {
        Size drawable;
        Vec2 drawablePoint, framePoint;
    };
    for (const Case& c : {
             Case{{400, 600}, {100, 150}, {100, 150}},   // as launched
             Case{{800, 1200}, {200, 300}, {100, 150}},  // twice the pixels: a dense display or a larger window
             Case{{1000, 600}, {300, 0}, {0, 0}},        // wider: bands left and right
             Case{{1000, 600}, {700, 600}, {400, 600}},
             Case{{400, 1000}, {0, 200}, {0, 0}},  // taller: bands above and below
             Case{{400, 1000}, {200, 500}, {200, 300}},
         }) {
        engine::Ptr<PlainView> view(new PlainView());
        view->release();
        view->setFrameSize(400, 600);
        view->setDrawableSize(c.drawable.width, c.drawable.height);
        Vec2 mapped = view->drawableToFrame(c.drawablePoint);
        EXPECT_FLOAT_EQ(mapped.x, c.framePoint.x) << c.drawable.width << "x" << c.drawable.height;
        EXPECT_FLOAT_EQ(mapped.y, c.framePoint.y) << c.drawable.width << "x" << c.drawable.height;
    }
}

}  // namespace
