#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
}

namespace widgets {

class GridView;

// Hands a scene's item nodes to a grid, decorates each as it enters, and gives the pressed feedback the grid
// asks for. Positions are 1-based. The grid holds its adapter; the adapter only points back at the grid.
class Adapter : public engine::Ref {
public:
    static constexpr uint8_t kPressedOpacity = 150;
    static constexpr uint8_t kReleasedOpacity = 255;

    virtual void setDatas(const std::vector<engine::Node*>& nodes);
    virtual void addDatas(const std::vector<engine::Node*>& nodes);
    virtual void addData(engine::Node* node);
    virtual void refresh();
    virtual long getCount() const { return static_cast<long>(data_.size()); }
    virtual bool isEmpty() const { return data_.empty(); }
    virtual void itemDown(engine::Node* node);
    virtual void itemUp(engine::Node* node);
    virtual void itemCancel(engine::Node* node);
    virtual void itemView(engine::Node* node, long index) {}
    virtual void itemRefresh(engine::Node* node, long index) {}

    GridView* getGrid() const;
    const std::vector<engine::Ptr<engine::Node>>& getData() const { return data_; }

protected:
    // Attaches itself to the grid, which then holds it.
    explicit Adapter(GridView* grid);
    ~Adapter() override;

    // The grid holds its adapter; a scene that keeps the adapter may outlive the grid.
    engine::WeakPtr<GridView> grid_;
    std::vector<engine::Ptr<engine::Node>> data_;
};

}  // namespace widgets
