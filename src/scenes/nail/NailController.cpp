/*
 * Keeps one list of finger models and passes each screen's requests on to them. Calls for a single
 * finger go through findFingerLayer, which makes and stores a missing model, so they work even
 * before loadData. Calls for the whole hand walk the list and reach just the models made so far.
 * The list holds references of its own, so a model can leave one panel and be shown by another
 * with its design intact until clearData.
 */
#include "scenes/nail/NailController.h"

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "scribble/ScribbleShapeNode.h"

namespace scenes {

namespace {
constexpr FingerLayer::FingerType kFingers[] = {FingerLayer::Thumb, FingerLayer::Index, FingerLayer::Middle,
                                                FingerLayer::Ring, FingerLayer::Little};

// A copy of the layer's children, none without a layer.
std::vector<engine::Node*> childrenOf(const engine::Node* layer) {
    std::vector<engine::Node*> children;
    if (!layer) return children;
    // The pointers hold no reference, so they are good only while the layer keeps these children.
    for (const engine::Ptr<engine::Node>& child : layer->getChildren()) children.push_back(child.get());
    return children;
}
}  // namespace

NailController::~NailController() = default;

// Appends whatever is there already: a second load gives two models a finger, the first of each answering.
void NailController::loadData() {
    for (FingerLayer::FingerType type : kFingers) {
        // A finger that cannot be made is left out here; findFingerLayer tries again when it is
        // next asked for.
        if (FingerLayer* finger = FingerLayer::create(type)) fingerLayers.emplace_back(finger);
    }
}

void NailController::clearData() {
    for (engine::Ptr<FingerLayer>& finger : fingerLayers) {
        // A parent holds the model too, so dropping our reference alone would leave the finger on
        // its panel.
        if (finger) finger->removeFromParent();
        finger.reset();
    }
    fingerLayers.clear();
    curFile.clear();
}

// A linear search in creation order. A miss puts the new model at the end, so the next call finds
// it; null comes back only when creation fails.
FingerLayer* NailController::findFingerLayer(FingerLayer::FingerType type) {
    for (const engine::Ptr<FingerLayer>& finger : fingerLayers) {
        if (finger && finger->getFingerType() == type) return finger.get();
    }
    FingerLayer* finger = FingerLayer::create(type);
    if (finger) fingerLayers.emplace_back(finger);
    return finger;
}

void NailController::addFingerGem(FingerLayer::FingerType type, const std::string& path) {
    if (FingerLayer* finger = findFingerLayer(type)) finger->addGem(path);
}

void NailController::addFingerDecorate(FingerLayer::FingerType type, const std::string& path) {
    if (FingerLayer* finger = findFingerLayer(type)) finger->addDecorate(path);
}

void NailController::setFingerStickerScribble(FingerLayer::FingerType type, const std::string& path) {
    if (FingerLayer* finger = findFingerLayer(type)) finger->setStickerScribble(path);
}

void NailController::setFingerStickerSkin(FingerLayer::FingerType type, const std::string& path) {
    if (FingerLayer* finger = findFingerLayer(type)) finger->setStickerSkin(path);
}

void NailController::setFingerUseBrush(FingerLayer::FingerType type, const std::string& path) {
    if (FingerLayer* finger = findFingerLayer(type)) finger->setUseBrush(path);
}

void NailController::setFingerUseTargetColor(FingerLayer::FingerType type, const engine::Color4B& colour) {
    if (FingerLayer* finger = findFingerLayer(type)) finger->setUseTargetColor(colour);
}

void NailController::setPaintEnable(FingerLayer::FingerType type, bool enable) {
    if (FingerLayer* finger = findFingerLayer(type)) finger->setPaintEnable(enable);
}

void NailController::setFingersSkin(const std::string& path) {
    // Unlike the per-finger calls this makes no models: with an empty list it does nothing.
    for (const engine::Ptr<FingerLayer>& finger : fingerLayers) finger->setFingerSkin(path);
}

void NailController::setFingersStencil(const std::string& path) {
    for (const engine::Ptr<FingerLayer>& finger : fingerLayers) finger->setFingerStencil(path);
}

void NailController::setFingerHighLight(const std::string& path) {
    for (const engine::Ptr<FingerLayer>& finger : fingerLayers) finger->setFingerHighLight(path);
}

engine::RenderTexture* NailController::renderDesignNail(FingerLayer::FingerType type) {
    FingerLayer* finger = findFingerLayer(type);
    // Null when there is no model to render.
    return finger ? finger->renderDesignNail() : nullptr;
}

std::map<FingerLayer::FingerType, engine::Ptr<engine::RenderTexture>> NailController::renderAllDesignNail() {
    std::map<FingerLayer::FingerType, engine::Ptr<engine::RenderTexture>> renders;
    for (const engine::Ptr<FingerLayer>& finger : fingerLayers) {
        // emplace leaves a finger already in the map alone, but the render for a second model has
        // been made by then and is simply dropped.
        renders.emplace(finger->getFingerType(), finger->renderDesignNail());
    }
    return renders;
}

void NailController::applyToAllNail(FingerLayer::FingerType type) {
    FingerLayer* source = findFingerLayer(type);
    if (!source) return;
    // Keeps the source, and with it the layers whose children are listed below, for the whole
    // copy.
    engine::Ptr<FingerLayer> keep(source);
    scribble::ScribbleShapeNode* polish = source->getScribbleShapeNode();
    engine::Sprite* sticker = source->getSticker();
    const std::vector<engine::Node*> decorations = childrenOf(source->getDecorateLayer());
    const std::vector<engine::Node*> gems = childrenOf(source->getGemLayer());
    for (const engine::Ptr<FingerLayer>& finger : fingerLayers) {
        // Compares finger types and not pointers, so a second model of the same finger is passed
        // over as well. With the five loaded fingers and Ring as the source, the other four
        // change.
        if (finger->getFingerType() == source->getFingerType()) continue;
        finger->changeScribbleNodeSkin(polish);
        finger->changeStickerSkin(sticker);
        finger->changeDecorates(decorations);
        finger->changeGems(gems);
    }
}

}  // namespace scenes
