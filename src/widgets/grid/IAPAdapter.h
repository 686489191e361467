#pragma once

#include <map>
#include <string>

#include "widgets/grid/Adapter.h"

namespace widgets {

// An adapter that remembers the chosen item of each category and marks it with a picture on its cell. Every cell
// gets the marker hidden when it enters; choosing shows it on one cell. Without a marker picture nothing is
// marked or remembered.
class IAPAdapter : public Adapter {
public:
    static constexpr int kMarkerTag = 10;

    static IAPAdapter* create(GridView* grid, const std::string& chooseImage);

    void itemDown(engine::Node* node) override;
    void itemUp(engine::Node* node) override;
    void itemCancel(engine::Node* node) override;
    void itemView(engine::Node* node, long index) override;

    // Makes `type` the current category and shows its nodes; a category seen the first time has item 1 chosen.
    // The marker shows only after defaultChoose().
    void setData(const std::vector<engine::Node*>& nodes, const std::string& type);
    void setChoose(long index);
    void defaultChoose();
    std::string getType() const { return type_; }
    const std::string& getChooseImage() const { return chooseImage_; }

protected:
    IAPAdapter(GridView* grid, const std::string& chooseImage);

    bool hasChooseImage() const { return !chooseImage_.empty(); }
    void rememberFirstChoice();
    void showMarker(long index);
    // The marker is added hidden, centred on the cell.
    void addMarker(engine::Node* cell, int z);

    std::string chooseImage_;
    std::string type_;
    std::map<std::string, long> chosen_;
};

}  // namespace widgets
