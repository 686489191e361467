#pragma once

#include <string>

#include "engine/core/Ptr.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/scene/Node.h"
#include "widgets/sprites/MoveScaleSprite.h"

namespace engine {
class Sprite;
}

namespace scenes {

// The knitted jacket the child designs: a body of two layers (each a yarn-coloured picture under a detail
// picture in its own colours), a collar made the same way, and the ornaments (zipper, rivets, stamp, belt),
// which start hidden. The stamp and the rivets are clipped to the body's outline, so they can be dragged
// anywhere on the jacket and never off it.
class Knit : public engine::Node {
public:
    // The layers by tag; the rivet and the collar's detail share a number but never a parent.
    static constexpr int kBody = 600;
    static constexpr int kMainLayer = 601;
    static constexpr int kMainDetail = 602;
    static constexpr int kSecondLayer = 603;
    static constexpr int kSecondDetail = 604;
    static constexpr int kZipper = 620;
    static constexpr int kStamp = 621;
    static constexpr int kCollar = 630;
    static constexpr int kCollarDetail = 631;
    static constexpr int kRivet = 631;
    static constexpr int kBelt = 632;
    static constexpr int kClipZ = 621;
    // Shapes up to this one have a second layer (the sleeves behind the body).
    static constexpr long kLastLayeredShape = 3;

    ENGINE_CREATE_FUNC(Knit)
    bool init() override;

    virtual engine::Vec2 getBeltPos() const { return beltPos; }
    virtual void setBeltPos(engine::Vec2 position) { beltPos = position; }
    virtual engine::Vec2 getStampPos() const { return stampPos; }
    virtual void setStampPos(engine::Vec2 position) { stampPos = position; }

    // One choice of one category: "shape", "collar", "color" (counted from 1), or an ornament ("zipper",
    // "rivet", "stamp", "belt"). The other categories stay as they are.
    void changeSkin(const std::string& type, long index);
    // Above 0.99 the stamp and rivets are clipped to the plain jacket outline instead of the shape's.
    void setClipAlphaThreshold(float value);

    long getShapeIndex() const { return shapeIndex; }
    long getCollarIndex() const { return collarIndex; }
    long getColourIndex() const { return colourIndex; }
    engine::ClippingNode* getClipNode() const { return clipNode.get(); }
    // The body's layers and their details by tag (600 to 604).
    engine::Sprite* bodyLayer(int tag) const;
    // An ornament or the collar by tag: the clip's child of that tag, or else this node's.
    engine::Sprite* ornament(int tag) const;
    engine::Sprite* collarDetail() const;

protected:
    Knit() = default;

private:
    void buildBody();
    void buildOrnaments();
    bool tint(engine::Sprite* layer, const std::string& path) const;
    void tintAll();
    void changeShape(const std::string& type, long index);
    void changeCollar(const std::string& type, long index);
    void changeColour(long index);
    void changeOrnament(const std::string& type, long index);
    void showStencil(const std::string& picture);

    engine::Vec2 beltPos;
    engine::Vec2 stampPos;
    long shapeIndex = 1;
    long collarIndex = 1;
    long colourIndex = 0;
    engine::Ptr<engine::ClippingNode> clipNode;
    engine::Ptr<widgets::MoveScaleSprite> belt;
};

}  // namespace scenes
