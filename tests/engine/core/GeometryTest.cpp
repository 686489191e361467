/*
 * Checks the point and overlap tests of Rect at its borders, with values exactly on an edge and
 * just past it.
 */
#include "engine/core/Geometry.h"

#include <gtest/gtest.h>

using engine::Rect;
using engine::Vec2;

// Hit tests include the edges: a tap on a button's very border counts.
TEST(GeometryTest, RectanglesIncludeTheirEdges) {
    // Position, then size: the box spans x from 10 to 40 and y from 20 to 60.
    const Rect box{10, 20, 30, 40};
    struct Case {
        Vec2 point;
        bool inside;
    };
    for (const Case& c : {Case{{10, 20}, true}, Case{{40, 60}, true}, Case{{10, 60}, true}, Case{{25, 20}, true},
                          Case{{9.99f, 30}, false}, Case{{40.01f, 30}, false}, Case{{25, 60.01f}, false}}) {
        EXPECT_EQ(box.containsPoint(c.point), c.inside) << c.point.x << ", " << c.point.y;
    }
    EXPECT_TRUE(box.intersectsRect({40, 60, 5, 5})) << "touching at a corner";
    EXPECT_FALSE(box.intersectsRect({40.5f, 60, 5, 5}));
}
