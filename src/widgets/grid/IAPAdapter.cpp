/*
 * Keeps one chosen 1-based index per category and shows it through a hidden marker child on each
 * cell. Setting data switches the category before the cells are replaced, then records a first
 * choice; a later call turns on the marker that belongs to the stored index. The press handlers
 * only pass through to the base adapter.
 */
#include "widgets/grid/IAPAdapter.h"

#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"

namespace widgets {

IAPAdapter* IAPAdapter::create(GridView* grid, const std::string& chooseImage) {
    if (!grid) {
        ENGINE_WARN("IAPAdapter needs a grid");
        return nullptr;
    }
    auto* adapter = new IAPAdapter(grid, chooseImage);
    adapter->autorelease();
    return adapter;
}

IAPAdapter::IAPAdapter(GridView* grid, const std::string& chooseImage) : Adapter(grid), chooseImage_(chooseImage) {}

void IAPAdapter::itemDown(engine::Node* node) {
    Adapter::itemDown(node);
}

void IAPAdapter::itemUp(engine::Node* node) {
    Adapter::itemUp(node);
}

void IAPAdapter::itemCancel(engine::Node* node) {
    Adapter::itemCancel(node);
}

void IAPAdapter::itemView(engine::Node* node, long) {
    addMarker(node, 0);
}

void IAPAdapter::addMarker(engine::Node* cell, int z) {
    // The tag check makes this repeatable: a cell that already carries a marker does not get a
    // second one.
    if (!cell || !hasChooseImage() || cell->getChildByTag(kMarkerTag)) return;
    engine::Sprite* marker = engine::Sprite::create(chooseImage_);
    if (!marker) {
        ENGINE_WARN("chosen-item marker %s does not load", chooseImage_.c_str());
        return;
    }
    const engine::Size& size = cell->getContentSize();
    marker->setPosition(size.width / 2, size.height / 2);
    marker->setVisible(false);
    cell->addChild(marker, z, kMarkerTag);
}

void IAPAdapter::setData(const std::vector<engine::Node*>& nodes, const std::string& type) {
    type_ = type;
    setDatas(nodes);
    rememberFirstChoice();
}

void IAPAdapter::rememberFirstChoice() {
    // try_emplace leaves an existing entry alone, so coming back to a category keeps its earlier
    // choice.
    if (hasChooseImage()) chosen_.try_emplace(type_, 1);
}

void IAPAdapter::setChoose(long index) {
    if (!hasChooseImage()) return;
    showMarker(index);
    chosen_[type_] = index;
}

void IAPAdapter::defaultChoose() {
    auto found = chosen_.find(type_);
    if (found != chosen_.end()) showMarker(found->second);
}

void IAPAdapter::showMarker(long index) {
    for (std::size_t i = 0; i < data_.size(); ++i) {
        engine::Node* marker = data_[i] ? data_[i]->getChildByTag(kMarkerTag) : nullptr;
        // Each call sets every marker, which hides the previous choice too: index 3 shows the one
        // on data_[2], and index 0 hides them all.
        if (marker) {
            marker->setVisible(static_cast<long>(i) == index - 1);
        }
    }
}

}  // namespace widgets
