#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/graphics/LayerColor.h"

namespace engine {
class ClippingNode;
class Event;
class Node;
class ParticleSystem;
class Ref;
class RenderTexture;
class Sprite;
class Touch;
}  // namespace engine

namespace scribble {
class ScribbleShapeNode;
}

namespace scenes {

class NailDecoSprite;

// One finger and its nail, on which a design is made: the finger picture, the nail form masking the polish canvas,
// a sticker, a shadow, the decorations and gems; beside it the remover whose tip erases the polish. The nail's
// frame renders into a picture for the hand. The five fingers live in the registry, not in any screen.
class FingerLayer : public engine::LayerColor {
public:
    enum FingerType : int32_t { Thumb = 0, Index = 1, Middle = 2, Ring = 3, Little = 4, None = 5 };

    static constexpr const char* kFinger = "content/nailpreset/finger.png";
    static constexpr const char* kNailRect = "content/nailpreset/scrrible_rect.png";
    static constexpr const char* kFirstStencil = "content/nailpreset/guide_quan.png";
    static constexpr const char* kShadow = "content/nailpreset/nail_shadow.png";
    static constexpr const char* kClearSticker = "content/nailpreset/sticker_alpha.png";
    static constexpr const char* kRemover = "content/nailpreset/ui/makeup_remover_d.png";
    static constexpr const char* kRemoverTip = "content/nailpreset/ui/3_s.png";
    static constexpr const char* kScribbleHint = "content/nailpreset/ui/guide_2.png";
    static constexpr const char* kEraseBrush = "content/brush_solid/solid_brush_48.png";
    static constexpr const char* kTouchParticle = "particle/nail_touch.plist";
    static constexpr const char* kPlaceParticle = "particle/dress.plist";
    static constexpr const char* kHandMotion = "animation/hand_motion/hand_motion.ExportJson";
    static constexpr int kStencilTag = 4387;
    static constexpr int kScribbleHintTag = 11231;
    static constexpr int kZoomHintTag = 11232;
    static constexpr int kTopZOrder = 65534;

    // The zoom hint shows once a run, after the first gem or decoration on any finger.
    static bool _bFirstTips;

    static FingerLayer* create(FingerType type);
    ~FingerLayer() override;

    bool initWithFingerType(FingerType type);
    void initFinger();
    void initRemover();
    FingerType getFingerType() const { return fingerType; }

    virtual bool getPaintEnable() const { return paintEnable; }
    virtual void setPaintEnable(bool enable) { paintEnable = enable; }
    virtual engine::ClippingNode* getClipingNode() const { return clipingNode; }
    virtual void setClipingNode(engine::ClippingNode* node) { clipingNode = node; }
    virtual scribble::ScribbleShapeNode* getScribbleShapeNode() const { return scribbleShapeNode; }
    virtual void setScribbleShapeNode(scribble::ScribbleShapeNode* node) { scribbleShapeNode = node; }
    virtual engine::Sprite* getSticker() const { return sticker; }
    virtual void setSticker(engine::Sprite* sprite) { sticker = sprite; }
    virtual engine::LayerColor* getDecorateLayer() const { return decorateLayer; }
    virtual void setDecorateLayer(engine::LayerColor* layer) { decorateLayer = layer; }
    virtual engine::LayerColor* getGemLayer() const { return gemLayer; }
    virtual void setGemLayer(engine::LayerColor* layer) { gemLayer = layer; }
    virtual engine::Sprite* getHightLight() const { return hightLight; }
    virtual void setHightLight(engine::Sprite* sprite) { hightLight = sprite; }
    virtual scribble::ScribbleShapeNode* getStickerScribble() const { return stickerScribble; }
    virtual void setStickerScribble(scribble::ScribbleShapeNode* node) { stickerScribble = node; }

    void onEnter() override;
    void onExit() override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    // Pictures of the finger.
    void setFingerSkin(const std::string& path);
    void setFingerStencil(const std::string& path);
    void setFingerHighLight(const std::string& path) {}

    // Painting.
    void setUseBrush(const std::string& path);
    void setUseTargetColor(const engine::Color4B& colour);
    void setStickerScribble(const std::string& path);

    // The same sticker chosen twice clears it; a third time shows it again.
    void setStickerSkin(const std::string& path);
    void setStickerSkin(engine::Sprite*& sprite, const std::string& path);

    void addGem(const std::string& path);
    void addDecorate(const std::string& path);
    void deleteSprite(engine::Ref* object);
    void clearData();

    // Copying another finger's design.
    void changeScribbleNodeSkin(scribble::ScribbleShapeNode* source);
    void changeStickerSkin(engine::Sprite* source);
    void changeDecorates(const std::vector<engine::Node*>& sources);
    void changeGems(const std::vector<engine::Node*>& sources);
    void changeStickerScribbleSkin(scribble::ScribbleShapeNode* source) {}

    void setRemover();
    void backRemover();
    void showScribbleTips();
    void removeTips();
    // The designed nail, not flipped.
    engine::RenderTexture* renderDesignNail();

    engine::Sprite* getFingerSkin() const { return fingerSkin; }
    engine::LayerColor* getNailLayer() const { return nailLayer; }
    engine::ParticleSystem* getTouchParticle() const { return touchParticle; }
    const engine::Rect& getNailRect() const { return nailRect; }
    const std::string& getBrushPath() const { return brushPath; }
    const engine::Color4B& getTargetColor() const { return targetColor; }

protected:
    FingerLayer();

private:
    using LayerColor::init;

    // How far from the nail frame's middle a new decoration comes to rest, both bounds included.
    struct Spread {
        int dxLow, dxHigh, dyLow, dyHigh;
    };
    // A new decoration of the picture on `layer`, gliding from `start`; none when the picture does not load.
    void placeDecoration(const std::string& path, engine::LayerColor* layer, engine::Vec2 start, const Spread& spread);
    void showZoomHint(engine::Node* sprite);
    void copyDecorations(const std::vector<engine::Node*>& sources, engine::LayerColor* layer);
    // Nail rectangle, delete callback, limits and touch, as every decoration and gem of this finger has them.
    void adopt(NailDecoSprite* sprite);

    bool paintEnable = false;
    FingerType fingerType = None;
    engine::Size visibleSize;
    engine::Sprite* fingerSkin = nullptr;
    engine::LayerColor* nailLayer = nullptr;
    engine::ClippingNode* clipingNode = nullptr;
    scribble::ScribbleShapeNode* scribbleShapeNode = nullptr;
    engine::Sprite* sticker = nullptr;
    engine::LayerColor* decorateLayer = nullptr;
    engine::LayerColor* gemLayer = nullptr;
    engine::Sprite* hightLight = nullptr;
    scribble::ScribbleShapeNode* stickerScribble = nullptr;
    engine::Rect nailRect;
    std::string brushPath;
    engine::Color4B targetColor{0, 0, 0, 0};
    engine::ParticleSystem* touchParticle = nullptr;
    unsigned engineGeneration;
};

}  // namespace scenes
