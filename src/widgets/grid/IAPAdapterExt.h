#pragma once

#include <functional>

#include "widgets/grid/IAPAdapter.h"

namespace engine {
class Sprite;
}

namespace widgets {

// The adapter of the nail item lists: each node is wrapped, centred, into a fixed cell over a back picture.
class IAPAdapterExt : public IAPAdapter {
public:
    static constexpr float kCellSide = 83;
    static constexpr int kItemTag = 40;
    static constexpr int kItemZ = 10;
    static constexpr const char* kBackPicture = "content/box2.png";
    // The wrapped item and the cell's 0-based position (-1 when not among the items).
    using ItemDownDelegate = std::function<void(engine::Sprite*, int)>;

    static IAPAdapterExt* create(GridView* grid, const std::string& chooseImage);

    void itemDown(engine::Node* cell) override;
    void itemView(engine::Node* cell, long index) override;
    virtual void setData(const std::vector<engine::Node*>& nodes, const std::string& type);

    void setItemDownDelegate(ItemDownDelegate delegate) { itemDownDelegate_ = std::move(delegate); }
    // The chosen index of any category; 1 for one never chosen.
    long getChooseIndex(const std::string& type) const;
    engine::Node* getItem(long index) const;

protected:
    using IAPAdapter::IAPAdapter;

private:
    static engine::Node* wrap(engine::Node* node);
    int positionOf(engine::Node* cell) const;

    ItemDownDelegate itemDownDelegate_;
};

}  // namespace widgets
