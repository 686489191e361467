#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"
#include "widgets/grid/GridView.h"

namespace engine {
class Node;
}

namespace widgets {
class IAPAdapter;
}

namespace scenes {

// The item grid of the outfit, make-up and stage screens: one column of cells `spacing` apart, `size` large,
// centred `offset` away from the middle of `panel` and put into it; a pick goes to `onPick`.
widgets::GridView* makeItemColumn(engine::Node* panel, const engine::Size& size, const engine::Vec2& offset,
                                  float spacing, widgets::GridView::ItemClick onPick);

// Shows a category's icons as the grid's cells, its chosen item marked.
void showItems(widgets::IAPAdapter* adapter, const std::vector<engine::Ptr<engine::Node>>& icons,
               const std::string& category);

}  // namespace scenes
