/*
 * Builds a screen from three sub-layers and sorts added nodes into them. Entering the stage
 * registers the screen for the back key, leaving it unregisters, and a key press ends in the
 * stored back function. Until init has run, added nodes are ignored.
 */
#include "framework/layers/CFLayer.h"

#include "framework/layers/KeypadDispatchCenter.h"

namespace framework {

bool CFLayer::init() {
    if (!Layer::init()) return false;
    backFunc_ = nullptr;
    bgLayer_ = addSubLayer(kBgZ);
    contentLayer_ = addSubLayer(kContentZ);
    uiLayer_ = addSubLayer(kUIZ);
    return true;
}

engine::Layer* CFLayer::addSubLayer(int z) {
    engine::Layer* layer = engine::Layer::create();
    layer->setPosition(0, 0);
    addChild(layer, z);
    return layer;
}

// Registered before the children enter and unregistered after they have left, so inner layers are asked first.
void CFLayer::onEnter() {
    if (!isRunning()) KeypadDispatchCenter::getInstance()->addDelegate(this);
    Layer::onEnter();
}

void CFLayer::onExit() {
    // Read before the base class leaves the stage, since isRunning() no longer tells afterwards.
    bool wasRunning = isRunning();
    // The dispatch center's entry may be the last reference, so this one keeps the object valid
    // until the function ends.
    engine::Ptr<CFLayer> keep(this);
    Layer::onExit();
    if (wasRunning) KeypadDispatchCenter::getInstance()->removeDelegate(this);
}

void CFLayer::addToBgLayer(engine::Node* node, int z, int tag) {
    if (node && bgLayer_) bgLayer_->addChild(node, z, tag);
}

void CFLayer::addToContentLayer(engine::Node* node, int z, int tag) {
    if (node && contentLayer_) contentLayer_->addChild(node, z, tag);
}

void CFLayer::addToUILayer(engine::Node* node, int z, int tag) {
    if (node && uiLayer_) uiLayer_->addChild(node, z, tag);
}

bool CFLayer::onBackKeyDown() {
    return backFunc_ ? backFunc_() : false;
}

void CFLayer::setBackFunc(std::function<bool()> backFunc) {
    backFunc_ = std::move(backFunc);
}

bool CFLayer::isNodeVisiable(engine::Node* node) const {
    return node && node->isVisibleOnStage();
}

}  // namespace framework
