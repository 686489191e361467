#pragma once

#include <string>

namespace engine {
class Node;
}

namespace engine::ui {

class Widget;

class Helper {
public:
    // Places every pinned widget of the tree against its parent's size, from the root down. With P the parent's
    // size and W the widget's size times its scale: x = left + W.x * anchor.x, or P.x - right - W.x * (1 -
    // anchor.x), or percentX * P.x; with both left and right the width first becomes P.x - left - right.
    // Likewise y with bottom, top and percentY. An axis without a pin keeps its position; what the timeline has
    // added to it stays added.
    static void doLayout(Node* root);

    // The node itself, then its descendants depth first: the first widget of that name. For a node of any kind,
    // typed, Node::seekByName<T>() looks the same way.
    static Widget* seekWidgetByName(Node* root, const std::string& name);
};

}  // namespace engine::ui
