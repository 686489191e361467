#include "framework/helpers/CMVisibleRect.h"

#include <gtest/gtest.h>

#include "engine/graphics/GLView.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;
using framework::BorderType;
using framework::CMVisibleRect;

namespace {

// A view with no window behind it: it reports itself ready and does nothing on swap or end, so
// that only its frame size matters to the tests.
class FixedFrameView : public engine::GLView {
public:
    static FixedFrameView* create(float width, float height) {
        auto* view = new FixedFrameView();
        view->setFrameSize(width, height);
        view->autorelease();
        return view;
    }
    bool isOpenGLReady() override { return true; }
    void swapBuffers() override {}
    void end() override {}
};

class CMVisibleRectTest : public ::testing::Test {
protected:
    // The static layout is put back to the plain 640 x 960 fit for whatever runs next. This has to
    // come before the Director is destroyed, since fitTo calls getInstance.
    void TearDown() override {
        fitTo(640, 960);
        engine::Director::destroyInstance();
    }

    // The view goes in first, because setupVisibleRect is passed only the design size and depends
    // on the view for the frame.
    static void fitTo(float width, float height) {
        engine::Director::getInstance()->setOpenGLView(FixedFrameView::create(width, height));
        CMVisibleRect::setupVisibleRect(640, 960);
    }

    static engine::Node* node(Size size, Vec2 anchor) {
        auto* n = engine::Node::create();
        n->setContentSize(size);
        n->setAnchorPoint(anchor);
        return n;
    }
};

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

// The smaller of the two frame-to-design ratios wins, and the other side is widened. For 1080 x
// 1920 the ratios are 1.6875 and 2, so the height becomes 1920 / 1.6875 = 1137.78, the offset half
// the extra 177.78, and the scale 1 / 1.6875 = 16 / 27.
TEST_F(CMVisibleRectTest, TheDesignAreaIsWidenedToTheScreensShapeAndCentred) {
    struct Case {
        Size frame;
        Size realDesign;
        Vec2 offset;
        float scale;
    };
    for (const Case& c : {Case{{1080, 1920}, {640, 1137.78f}, {0, 88.89f}, 16.0f / 27},
                          Case{{1536, 2048}, {720, 960}, {40, 0}, 0.46875f}, Case{{640, 960}, {640, 960}, {0, 0}, 1.0f},
                          Case{{320, 480}, {640, 960}, {0, 0}, 2.0f}}) {
        fitTo(c.frame.width, c.frame.height);
        EXPECT_NEAR(CMVisibleRect::getRealDesignSize().width, c.realDesign.width, 0.01f);
        EXPECT_NEAR(CMVisibleRect::getRealDesignSize().height, c.realDesign.height, 0.01f);
        expectNear(CMVisibleRect::getDesignOffset(), c.offset);
        EXPECT_NEAR(CMVisibleRect::getRealDesignScale(), c.scale, 1e-5f);
        Size visible = engine::Director::getInstance()->getVisibleSize();
        EXPECT_NEAR(visible.width, c.realDesign.width, 0.01f);
        EXPECT_NEAR(visible.height, c.realDesign.height, 0.01f);
    }
}

// The area is 720 x 960 here and the gap runs to the node's side, not its anchor. Right gives 720
// - 20 - 50 = 650 and Top 960 - 30 - 25 = 905. Design adds only the offset (40, 0) and ignores the
// node's size, and a border of 0 leaves the coordinate as given.
TEST_F(CMVisibleRectTest, ANodeIsPlacedByItsGapToAnEdge) {
    fitTo(1536, 2048);
    auto* n = node({100, 50}, {0.5f, 0.5f});
    CMVisibleRect::setPosition(n, 20, 30, BorderType::Right, BorderType::Top);
    expectNear(n->getPosition(), {650, 905});
    CMVisibleRect::setPosition(n, 50, 40, BorderType::Left, BorderType::Bottom);
    expectNear(n->getPosition(), {100, 65});
    CMVisibleRect::setPosition(n, 50, 40, BorderType::Design, BorderType::Design);
    expectNear(n->getPosition(), {90, 40});
    // Bottom is asked before Top here.
    CMVisibleRect::setPosition(n, 50, 40, 0, BorderType::Top | BorderType::Bottom);
    expectNear(n->getPosition(), {50, 65});
}

// With no node there is no size to allow for, so Left and Bottom return the numbers unchanged,
// while Right and Top subtract them from 720 and 960.
TEST_F(CMVisibleRectTest, APointWithoutANodeIgnoresTheNearEdges) {
    fitTo(1536, 2048);
    expectNear(CMVisibleRect::getPosition(50, 40, BorderType::Left, BorderType::Bottom), {50, 40});
    expectNear(CMVisibleRect::getPosition(50, 40, BorderType::Right, BorderType::Top), {670, 920});
    expectNear(CMVisibleRect::getPosition(50, 40, BorderType::Design, BorderType::Design), {90, 40});
}

// The input is a design position, not a gap. A y of 900 lies 60 below the design's top, so Top
// gives 1137.78 - 60 = 1077.78, Design adds the offset 88.89, and Bottom keeps 900.
TEST_F(CMVisibleRectTest, AnAdaptedPointKeepsItsDistanceToTheNearerEdge) {
    fitTo(1080, 1920);
    expectNear(CMVisibleRect::getPositionAdapted({100, 900}, BorderType::Left, BorderType::Top), {100, 1077.78f});
    expectNear(CMVisibleRect::getPositionAdapted({100, 900}, BorderType::Design, BorderType::Design), {100, 988.89f});
    expectNear(CMVisibleRect::getPositionAdapted({100, 900}, BorderType::Design, BorderType::Bottom), {100, 900});
    // Top is asked before Bottom here.
    expectNear(CMVisibleRect::getPositionAdapted({100, 900}, 0, BorderType::Top | BorderType::Bottom), {100, 1077.78f});
    expectNear(CMVisibleRect::getRealPositionForDesignPosition({100, 900}, true, false, true, false), {100, 1077.78f});
    Rect rect = CMVisibleRect::getRectAdapted(10, 20, 30, 40, BorderType::Design, BorderType::Design);
    expectNear(rect.origin, {10, 108.89f});
    EXPECT_EQ(rect.size, Size(30, 40));
}

// The point overload overwrites its argument, whereas getRealRects returns new rects and leaves
// the input alone. The last flag moves a rect by the whole extra width, 720 - 640 = 80, not by the
// offset of 40.
TEST_F(CMVisibleRectTest, ListsAreConvertedInPlaceOrCopied) {
    fitTo(1536, 2048);
    std::vector<Vec2> points{{0, 0}, {10, 10}};
    CMVisibleRect::getPositionAdapted(points, BorderType::Design, BorderType::Design);
    expectNear(points[1], {50, 10});
    std::vector<Rect> rects{Rect(0, 0, 5, 5)};
    std::vector<Rect> copies = CMVisibleRect::getRealRects(rects, false, false, false, true);
    expectNear(copies[0].origin, {80, 0});
    expectNear(rects[0].origin, {0, 0});
    EXPECT_TRUE(CMVisibleRect::getRealRects({}).empty());
}

// The size of this rect is the highest position, not an extent: 640 - 50 = 590 and 960 - 25 = 935,
// though the node can travel only 540 and 885.
TEST_F(CMVisibleRectTest, TheMoveRectHoldsTheLowestAndHighestPositionsOnScreen) {
    fitTo(640, 960);
    Rect moves = CMVisibleRect::getMoveRect(node({100, 50}, {0.5f, 0.5f}));
    expectNear(moves.origin, {50, 25});
    EXPECT_NEAR(moves.size.width, 590, 0.01f);
    EXPECT_NEAR(moves.size.height, 935, 0.01f);
}

}  // namespace
