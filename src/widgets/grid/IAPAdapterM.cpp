/*
 * Adds press reporting and node lookup to the choosing adapter. Each press handler lets the base
 * class act first and then passes the node and the kind of event to the optional callback, so the
 * callback sees the state the base has left.
 */
#include "widgets/grid/IAPAdapterM.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace widgets {

IAPAdapterM* IAPAdapterM::createM(GridView* grid, const std::string& chooseImage) {
    if (!grid) {
        ENGINE_WARN("IAPAdapterM needs a grid");
        return nullptr;
    }
    auto* adapter = new IAPAdapterM(grid, chooseImage);
    adapter->autorelease();
    return adapter;
}

void IAPAdapterM::itemView(engine::Node* node, long) {
    // Behind the item's picture, so that it frames the item.
    addMarker(node, -1);
}

void IAPAdapterM::itemDown(engine::Node* node) {
    IAPAdapter::itemDown(node);
    report(node, DOWN);
}

void IAPAdapterM::itemUp(engine::Node* node) {
    IAPAdapter::itemUp(node);
    report(node, UP);
}

void IAPAdapterM::itemCancel(engine::Node* node) {
    IAPAdapter::itemCancel(node);
    report(node, CANCEL);
}

void IAPAdapterM::report(engine::Node* node, TouchEventType type) {
    if (!itemTouchCallback) return;
    // The copy stays alive for the whole call even if the callback reassigns itemTouchCallback.
    auto callback = itemTouchCallback;
    callback(node, type);
}

long IAPAdapterM::getIndexByNode(engine::Node* node) const {
    if (!node || data_.empty()) return -1;
    auto found = std::find(data_.begin(), data_.end(), node);
    // Turns the 0-based place into the 1-based index the choices use: data_[0] gives 1.
    return found == data_.end() ? -1 : static_cast<long>(found - data_.begin()) + 1;
}

}  // namespace widgets
