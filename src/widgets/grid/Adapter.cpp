/*
 * Keeps the list of item nodes and passes each to the grid after the itemView hook has seen it.
 * The list works without a grid too: the hooks still run, and just the grid calls are skipped.
 */
#include "widgets/grid/Adapter.h"

#include "engine/scene/Node.h"
#include "widgets/grid/GridView.h"

namespace widgets {

Adapter::Adapter(GridView* grid) : grid_(grid) {
    if (grid) grid->setAdapter(this);
}

Adapter::~Adapter() = default;

GridView* Adapter::getGrid() const {
    return grid_.get();
}

void Adapter::setDatas(const std::vector<engine::Node*>& nodes) {
    // The lock keeps the grid alive through both loops. The old nodes must leave it before data_
    // is overwritten, as data_ is the record of what to remove.
    engine::Ptr<GridView> grid = grid_.lock();
    if (grid) {
        for (const auto& node : data_) grid->removeItem(node);
    }
    data_.assign(nodes.begin(), nodes.end());
    for (std::size_t i = 0; i < data_.size(); ++i) {
        itemView(data_[i], static_cast<long>(i) + 1);
        if (grid) grid->addGridChild(data_[i]);
    }
}

void Adapter::addDatas(const std::vector<engine::Node*>& nodes) {
    // Positions carry on from the present list: with 5 nodes held, the first new one is shown as
    // 6.
    std::size_t first = data_.size();
    data_.insert(data_.end(), nodes.begin(), nodes.end());
    engine::Ptr<GridView> grid = grid_.lock();
    for (std::size_t i = first; i < data_.size(); ++i) {
        itemView(data_[i], static_cast<long>(i) + 1);
        if (grid) grid->addGridChild(data_[i]);
    }
}

void Adapter::addData(engine::Node* node) {
    addDatas({node});
}

void Adapter::refresh() {
    for (std::size_t i = 0; i < data_.size(); ++i) itemRefresh(data_[i], static_cast<long>(i) + 1);
}

void Adapter::itemDown(engine::Node* node) {
    if (node) node->setOpacity(kPressedOpacity);
}

void Adapter::itemUp(engine::Node* node) {
    if (node) node->setOpacity(kReleasedOpacity);
}

void Adapter::itemCancel(engine::Node* node) {
    if (node) node->setOpacity(kReleasedOpacity);
}

}  // namespace widgets
