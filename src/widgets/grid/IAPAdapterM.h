#pragma once

#include <functional>

#include "widgets/grid/IAPAdapter.h"

namespace widgets {

// The adapter of the outfit, make-up, knitting, stage and photo grids: the chosen marker is a frame behind the
// item's own picture, and an item-touch callback can follow every press.
class IAPAdapterM : public IAPAdapter {
public:
    enum TouchEventType : int { DOWN = 0, UP = 1, CANCEL = 2 };

    static IAPAdapterM* createM(GridView* grid, const std::string& chooseImage);

    void itemView(engine::Node* node, long index) override;
    void itemDown(engine::Node* node) override;
    void itemUp(engine::Node* node) override;
    void itemCancel(engine::Node* node) override;
    // The node's 1-based position; -1 when it is not among the items.
    long getIndexByNode(engine::Node* node) const;

    // Assigned directly by whoever wants to follow the presses.
    std::function<void(engine::Node*, TouchEventType)> itemTouchCallback;

protected:
    using IAPAdapter::IAPAdapter;

private:
    void report(engine::Node* node, TouchEventType type);
};

}  // namespace widgets
