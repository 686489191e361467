/*
 * Places a one-column item grid in a panel and fills its adapter with a category's icons.
 */
#include "scenes/common/ItemGrid.h"

#include "engine/scene/Node.h"
#include "widgets/grid/IAPAdapter.h"

namespace scenes {

widgets::GridView* makeItemColumn(engine::Node* panel, const engine::Size& size, const engine::Vec2& offset,
                                  float spacing, widgets::GridView::ItemClick onPick) {
    widgets::GridView* grid = widgets::GridView::create(size);
    const engine::Size& room = panel->getContentSize();
    grid->setAnchorPoint({0.5f, 0.5f});
    // With the anchor in the middle, this is the grid's centre: a 400 by 600 panel and offset (10,
    // -20) give (210, 280).
    grid->setPosition({room.width / 2 + offset.x, room.height / 2 + offset.y});
    panel->addChild(grid);
    grid->setDirection(widgets::GridView::VERTICAL, 1);
    grid->setVSpace(spacing);
    grid->setOnItemClick(std::move(onPick));
    return grid;
}

void showItems(widgets::IAPAdapter* adapter, const std::vector<engine::Ptr<engine::Node>>& icons,
               const std::string& category) {
    std::vector<engine::Node*> nodes;
    for (const auto& icon : icons) nodes.push_back(icon.get());
    adapter->setData(nodes, category);
    // Comes after setData, because the choice is marked among the new category's cells.
    adapter->defaultChoose();
}

}  // namespace scenes
