/*
 * Lays out one file of pinned widgets on three screen shapes and compares positions with values
 * worked out by hand. The table gives each widget a small function from the visible size to its
 * expected position. For each size a new tree is read, its root is resized, and Helper::doLayout()
 * moves the children.
 */
#include <string>

#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/UiTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

class LayoutPassTest : public UiTest {};

TEST_F(LayoutPassTest, PinnedWidgetsKeepTheirMarginsOnEveryShapeOfScreen) {
    picture("star.png", 30, 30, {255, 255, 0, 255});
    // The widgets differ in anchor, scale and parent, since a pin holds a margin at the widget's
    // edge while the position is that of its anchor.
    layout("ui/pins.csb", R"({"type": "Node", "children": [
        {"type": "Panel", "name": "top left", "size": [100, 50], "pin": {"left": 10, "top": 20}},
        {"type": "Panel", "name": "bottom right", "size": [100, 50], "anchor": [0.5, 0.5], "scale": [2, -2],
         "pin": {"right": 10, "bottom": 30}},
        {"type": "Panel", "name": "fraction", "pin": {"percentX": 0.5, "percentY": 0.25}},
        {"type": "Panel", "name": "stretched", "size": [10, 40], "position": [0, 300], "pin": {"left": 20, "right": 20},
         "children": [{"type": "Panel", "name": "corner", "size": [8, 8], "pin": {"right": 0, "top": 0}}]},
        {"type": "Sprite", "name": "sprite", "image": "star.png", "position": [5, 6], "pin": {"top": 0}},
        {"type": "Panel", "name": "free", "position": [33, 44]}
    ]})");
    struct Expected {
        const char* name;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        Vec2 (*position)(Size visible);
    };
    const Expected expected[] = {
        {"top left",
         [](Size p) {
             // On 640 x 960 this is 960 - 20 - 50 = 890.
             return Vec2{10, p.height - 20 - 50};
         }},
        {"bottom right",
         [](Size p) {
             // Scale 2 makes it 200 x 100, and the centre lies half of that from the margins: 640
             // - 10 - 100 = 530 and 30 + 50 = 80. The negative scale must count by its size alone.
             return Vec2{p.width - 10 - 100, 30 + 50};
         }},
        {"fraction",
         [](Size p) {
             return Vec2{p.width * 0.5f, p.height * 0.25f};
         }},
        {"stretched",
         [](Size) {
             return Vec2{20, 300};
         }},
        {"corner",
         [](Size p) {
             // Pinned to its parent, not the screen. The parent is 600 wide on a 640 screen, so x
             // is 592, which needs the parent stretched before its child is placed.
             return Vec2{p.width - 40 - 8, 40 - 8};
         }},
        {"sprite",
         [](Size p) {
             // Centred on its anchor, the 30-high sprite sits 15 below the top; x is not pinned
             // and stays 5.
             return Vec2{5, p.height - 15};
         }},
        {"free",
         [](Size) {
             return Vec2{33, 44};
         }},
    };
    // Screens of 2:3, 3:4 and 9:16.
    for (Size visible : {Size{640, 960}, Size{720, 960}, Size{540, 960}}) {
        Ptr<Node> root = LayoutReader::createNode("ui/pins.csb");
        ASSERT_NE(root, nullptr);
        // The pins are measured against the root's size, so it has to be set before the layout
        // pass.
        root->setContentSize(visible);
        Helper::doLayout(root);
        for (const Expected& e : expected) {
            Vec2 at = root->seekByName(e.name)->getPosition();
            Vec2 want = e.position(visible);
            EXPECT_FLOAT_EQ(at.x, want.x) << e.name << " on " << visible.width << " x " << visible.height;
            EXPECT_FLOAT_EQ(at.y, want.y) << e.name << " on " << visible.width << " x " << visible.height;
        }
        EXPECT_FLOAT_EQ(root->seekByName("stretched")->getContentSize().width, visible.width - 40);
        EXPECT_FLOAT_EQ(root->seekByName("stretched")->getContentSize().height, 40) << "only pinned both ways grows";
    }
}

}  // namespace
