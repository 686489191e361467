/*
 * Wraps each node in a square cell of its own, so the grid and the adapter's list deal with cells
 * while the item sits inside as a tagged child. The wrapping happens before the base adapter gets
 * the list; the back and the marker join when a cell is viewed. A press reports the inner item,
 * not the cell.
 */
#include "widgets/grid/IAPAdapterExt.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"

namespace widgets {

IAPAdapterExt* IAPAdapterExt::create(GridView* grid, const std::string& chooseImage) {
    if (!grid) {
        ENGINE_WARN("IAPAdapterExt needs a grid");
        return nullptr;
    }
    auto* adapter = new IAPAdapterExt(grid, chooseImage);
    adapter->autorelease();
    return adapter;
}

void IAPAdapterExt::setData(const std::vector<engine::Node*>& nodes, const std::string& type) {
    type_ = type;
    std::vector<engine::Node*> cells;
    // The cells are held by the grid once setDatas has them; until then only the pool keeps them.
    for (engine::Node* node : nodes) {
        // Null nodes are dropped and later ones close up: a, null, b gives two cells, with b at
        // index 2.
        if (node) cells.push_back(wrap(node));
    }
    setDatas(cells);
    rememberFirstChoice();
}

engine::Node* IAPAdapterExt::wrap(engine::Node* node) {
    engine::Sprite* cell = engine::Sprite::create();
    cell->setContentSize({kCellSide, kCellSide});
    // Holds a reference across removeFromParent(), which may drop the last other one before the
    // cell takes the node.
    engine::Ptr<engine::Node> keep(node);
    node->removeFromParent();
    node->setPosition(42, 42);
    cell->addChild(node, kItemZ, kItemTag);
    return cell;
}

void IAPAdapterExt::itemView(engine::Node* cell, long) {
    if (!cell) return;
    const engine::Size& size = cell->getContentSize();
    if (engine::Sprite* back = engine::Sprite::create(kBackPicture)) {
        back->setPosition(size.width / 2, size.height / 2);
        // Drawing order in a cell is back at -1, marker at 0, item at kItemZ.
        cell->addChild(back, -1);
    } else {
        ENGINE_WARN("cell back %s does not load", kBackPicture);
    }
    addMarker(cell, 0);
}

void IAPAdapterExt::itemDown(engine::Node* cell) {
    Adapter::itemDown(cell);
    if (!itemDownDelegate_) return;
    auto* item = cell ? dynamic_cast<engine::Sprite*>(cell->getChildByTag(kItemTag)) : nullptr;
    // Calling a copy keeps the running function alive if it sets another delegate.
    auto delegate = itemDownDelegate_;
    delegate(item, positionOf(cell));
}

int IAPAdapterExt::positionOf(engine::Node* cell) const {
    auto found = std::find(data_.begin(), data_.end(), cell);
    return found == data_.end() ? -1 : static_cast<int>(found - data_.begin());
}

long IAPAdapterExt::getChooseIndex(const std::string& type) const {
    // Without a marker picture nothing is ever stored, so the answer is then 1 for every type.
    auto found = chosen_.find(type);
    return found == chosen_.end() ? 1 : found->second;
}

engine::Node* IAPAdapterExt::getItem(long index) const {
    if (index < 1 || index > getCount()) return nullptr;
    return data_[static_cast<std::size_t>(index - 1)].get();
}

}  // namespace widgets
