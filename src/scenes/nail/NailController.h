#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ptr.h"
#include "scenes/nail/FingerLayer.h"
#include "state/SingleTon.h"

namespace engine {
class RenderTexture;
}

namespace scenes {

// The finger models of the nail screens and their designs, kept outside every screen for as long as the hand
// scene lives. Per-finger calls find the finger's model, making one when it is missing.
class NailController : public state::SingleTon<NailController> {
public:
    ~NailController() override;

    virtual std::string getCurFile() const { return curFile; }
    virtual void setCurFile(const std::string& file) { curFile = file; }

    void loadData();
    void clearData();
    FingerLayer* findFingerLayer(FingerLayer::FingerType type);
    FingerLayer* getFingerLayerByType(FingerLayer::FingerType type) { return findFingerLayer(type); }

    void addFingerGem(FingerLayer::FingerType type, const std::string& path);
    void addFingerDecorate(FingerLayer::FingerType type, const std::string& path);
    void setFingerStickerScribble(FingerLayer::FingerType type, const std::string& path);
    void setFingerStickerSkin(FingerLayer::FingerType type, const std::string& path);
    void setFingerUseBrush(FingerLayer::FingerType type, const std::string& path);
    void setFingerUseTargetColor(FingerLayer::FingerType type, const engine::Color4B& colour);
    void setPaintEnable(FingerLayer::FingerType type, bool enable);
    void setFingersSkin(const std::string& path);
    void setFingersStencil(const std::string& path);
    void setFingerHighLight(const std::string& path);

    engine::RenderTexture* renderDesignNail(FingerLayer::FingerType type);
    // Each finger's render, in increasing finger order; the first model of a finger wins.
    std::map<FingerLayer::FingerType, engine::Ptr<engine::RenderTexture>> renderAllDesignNail();
    // The finger's polish, sticker, decorations and gems go onto every other finger.
    void applyToAllNail(FingerLayer::FingerType type);

    // In creation order; the registry holds each model.
    std::vector<engine::Ptr<FingerLayer>> fingerLayers;

private:
    std::string curFile;
};

}  // namespace scenes
