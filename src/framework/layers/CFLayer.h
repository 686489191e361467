#pragma once

#include <functional>

#include "engine/core/Ptr.h"
#include "engine/scene/Layer.h"
#include "framework/layers/KeypadDelegate.h"

namespace framework {

// A screen of three stacked sub-layers (background, content, user interface) that takes part in the back key
// while it is on stage.
class CFLayer : public engine::Layer, public KeypadDelegate {
public:
    static constexpr int kBgZ = 0;
    static constexpr int kContentZ = 50;
    static constexpr int kUIZ = 100;

    ENGINE_CREATE_FUNC(CFLayer)
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void addToBgLayer(engine::Node* node, int z = 0, int tag = 0);
    void addToContentLayer(engine::Node* node, int z = 0, int tag = 0);
    void addToUILayer(engine::Node* node, int z = 0, int tag = 0);
    engine::Layer* getBgLayer() const { return bgLayer_.get(); }
    engine::Layer* getContentLayer() const { return contentLayer_.get(); }
    engine::Layer* getUILayer() const { return uiLayer_.get(); }

    bool onBackKeyDown() override;
    virtual void setBackFunc(std::function<bool()> backFunc);

    // False when the node or any of its ancestors is hidden.
    bool isNodeVisiable(engine::Node* node) const;

protected:
    CFLayer() = default;

private:
    engine::Layer* addSubLayer(int z);

    engine::Ptr<engine::Layer> bgLayer_;
    engine::Ptr<engine::Layer> contentLayer_;
    engine::Ptr<engine::Layer> uiLayer_;
    std::function<bool()> backFunc_;
};

}  // namespace framework
