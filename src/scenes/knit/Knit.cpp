/*
 * Builds the jacket once as a tree of sprites, then answers each choice by putting another picture
 * into a sprite that already stands there. The yarn pictures of body and collar go through
 * HairColorManager on their way in; details, ornaments and the clip's stencil come straight from
 * the texture cache. The current shape, collar and colour numbers are kept because a new colour
 * has to redraw the pictures the other two name. init has to run first, since every change finds
 * its sprites by tag and passes over one that is missing.
 */
#include "scenes/knit/Knit.h"

#include <cstdio>

#include "engine/actions/TransformActions.h"
#include "engine/core/Log.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/helpers/CMVisibleRect.h"
#include "scenes/knit/HairColorManager.h"
#include "widgets/sprites/MoveScaleSprite.h"
#include "widgets/sprites/MoveSprite.h"

namespace scenes {

namespace {
using engine::Sprite;
using engine::Vec2;

constexpr const char* kRoot = "content/knit";
constexpr const char* kPlainOutline = "content/knit/default.png";
constexpr float kClipThreshold = 0.05f;
constexpr float kPlainOutlineAbove = 0.99f;
constexpr Vec2 kBeltPlace{140, 32};
constexpr Vec2 kOrnamentOffset{20, 0};  // the stamp and the rivets start just right of the middle
constexpr Vec2 kZipperOffset{-50, 60};
constexpr Vec2 kCollarOffset{-33, 40};
constexpr float kOrnamentGrowSeconds = 0.3f;

// "content/knit/shape/2_4.png": a layer of a numbered choice; an ornament has no layer number.
std::string picture(const std::string& type, long index, int layerNumber = 0) {
    // Ample for the names in use: "content/knit/shape/2_4.png" takes 26 characters, and snprintf
    // would cut a longer path instead of running past the end.
    char path[128];
    if (layerNumber > 0) {
        std::snprintf(path, sizeof path, "%s/%s/%ld_%d.png", kRoot, type.c_str(), index, layerNumber);
    } else {
        std::snprintf(path, sizeof path, "%s/%s/%ld.png", kRoot, type.c_str(), index);
    }
    return path;
}

// The rectangle is set anew from the texture's own size, so a picture larger or smaller than the
// last one is shown in full. The texture must not be null; both callers check it first.
void showWhole(Sprite* layer, engine::Texture2D* texture) {
    layer->setTexture(texture);
    layer->setTextureRect({{0, 0}, texture->getContentSize()});
}

// The layer shows the picture as drawn; a picture that is not there leaves it as it was.
bool takeFrame(Sprite* layer, const std::string& path) {
    engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(path);
    if (!layer || !texture) return false;
    showWhole(layer, texture);
    return true;
}

// The result is in the node's own coordinates, so it suits the node's children and not its
// siblings. A node without size gives (0, 0).
Vec2 middleOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return {size.width * 0.5f, size.height * 0.5f};
}

// A sprite of the picture, centred on its parent's middle.
Sprite* addDetail(engine::Node* parent, const std::string& path, int tag) {
    Sprite* detail = Sprite::create(path);
    // An empty sprite keeps the tag in the tree, so a later takeFrame still finds a layer to fill.
    if (!detail) detail = Sprite::create();
    detail->setPosition(middleOf(parent));
    parent->addChild(detail, 0, tag);
    return detail;
}

// Taking a null parent lets lookups be chained, as bodyLayer does to reach a detail through its
// layer.
Sprite* childSprite(const engine::Node* parent, int tag) {
    return parent ? dynamic_cast<Sprite*>(parent->getChildByTag(tag)) : nullptr;
}

Sprite* spriteOf(const std::string& path) {
    Sprite* sprite = Sprite::create(path);
    return sprite ? sprite : Sprite::create();
}
}  // namespace

bool Knit::init() {
    if (!Node::init()) return false;
    // The stencil starts with the same picture as the main layer, so the clip's edge and the
    // body's edge agree. Its size also gives the middle on which body, clip, zipper and collar are
    // placed.
    Sprite* stencil = spriteOf(picture("shape", 1, 2));
    const engine::Size& outline = stencil->getContentSize();
    Vec2 middle{outline.width * 0.5f, outline.height * 0.5f};

    belt = widgets::MoveScaleSprite::create(picture("belt", 1));
    if (belt) {
        framework::CMVisibleRect::setPosition(belt, kBeltPlace, framework::Design, framework::Design);
        addChild(belt, kBelt, kBelt);
        belt->setVisible(false);
        // Home is read back after placing, because kBeltPlace is in design coordinates and
        // changeOrnament needs the node's own position.
        setBeltPos(belt->getPosition());
    }

    Sprite* body = Sprite::create();
    body->setPosition(middle);
    // Tags double as z-orders here: body 600, zipper 620, clip 621, collar 630, belt 632. The
    // stamp and rivets in the clip therefore lie over the zipper and under the collar and belt,
    // and renumbering a tag changes what covers what.
    addChild(body, kBody, kBody);
    buildBody();

    clipNode = engine::ClippingNode::create(stencil);
    clipNode->setAnchorPoint({0.5f, 0.5f});
    clipNode->setAlphaThreshold(kClipThreshold);
    clipNode->setPosition(middle);
    addChild(clipNode, kClipZ);
    buildOrnaments();
    // Comes last because it looks the layers up by tag: the builders put in the pictures as drawn,
    // and this gives them yarn colour 0.
    tintAll();
    return true;
}

// Behind: the second layer and its detail; in front: the main layer and its detail.
void Knit::buildBody() {
    engine::Node* body = getChildByTag(kBody);
    // In a shape's files, 1 is the main detail, 2 the main layer, 3 the second detail and 4 the
    // second layer. Both layers have z 0, so adding the second one first is what keeps it behind.
    Sprite* second = spriteOf(picture("shape", 1, 4));
    second->setPosition(middleOf(body));
    body->addChild(second, 0, kSecondLayer);
    addDetail(second, picture("shape", 1, 3), kSecondDetail);
    Sprite* main = spriteOf(picture("shape", 1, 2));
    main->setPosition(middleOf(body));
    body->addChild(main, 0, kMainLayer);
    addDetail(main, picture("shape", 1, 1), kMainDetail);
}

// Needs clipNode in place. The stamp and rivets are placed in the clip's coordinates, the zipper
// and collar in the jacket's, hence two different middles.
void Knit::buildOrnaments() {
    Vec2 middle = clipNode->getPosition();
    Vec2 clipStart = middleOf(clipNode) + kOrnamentOffset;
    if (widgets::MoveSprite* stamp = widgets::MoveSprite::create(picture("stamp", 1))) {
        stamp->setPosition(clipStart);
        clipNode->addChild(stamp, 0, kStamp);
        stamp->setVisible(false);
        // The rivets start from the same point, so this one home serves both.
        setStampPos(stamp->getPosition());
    }
    if (widgets::MoveSprite* rivet = widgets::MoveSprite::create(picture("rivet", 1))) {
        rivet->setPosition(clipStart);
        clipNode->addChild(rivet, 0, kRivet);
        rivet->setVisible(false);
    }
    Sprite* zipper = spriteOf(picture("zipper", 1));
    zipper->setPosition(middle + kZipperOffset);
    addChild(zipper, kZipper, kZipper);
    zipper->setVisible(false);
    Sprite* collar = spriteOf(picture("collar", 1, 2));
    collar->setPosition(middle + kCollarOffset);
    addChild(collar, kCollar, kCollar);
    addDetail(collar, picture("collar", 1, 1), kCollarDetail);
}

// The details are children of their layers and not of the body, so they take two lookups; any
// other tag is sought directly under the body.
engine::Sprite* Knit::bodyLayer(int tag) const {
    engine::Node* body = getChildByTag(kBody);
    if (tag == kBody) return dynamic_cast<Sprite*>(body);
    if (tag == kMainDetail) return childSprite(childSprite(body, kMainLayer), kMainDetail);
    if (tag == kSecondDetail) return childSprite(childSprite(body, kSecondLayer), kSecondDetail);
    return childSprite(body, tag);
}

engine::Sprite* Knit::ornament(int tag) const {
    engine::Node* found = clipNode ? clipNode->getChildByTag(tag) : nullptr;
    if (!found) found = getChildByTag(tag);
    return dynamic_cast<Sprite*>(found);
}

engine::Sprite* Knit::collarDetail() const {
    return childSprite(getChildByTag(kCollar), kCollarDetail);
}

// The layer takes the picture in the jacket's yarn colour; a picture or colour that is not there leaves it.
bool Knit::tint(engine::Sprite* layer, const std::string& path) const {
    if (!layer) return false;
    // This pointer is the new texture's only holder until the layer takes it, so it has to live
    // through showWhole.
    engine::Ptr<engine::Texture2D> texture =
        HairColorManager::getInstance()->getImageTexure(path, static_cast<int>(colourIndex));
    if (!texture) return false;
    showWhole(layer, texture.get());
    return true;
}

void Knit::tintAll() {
    tint(ornament(kCollar), picture("collar", collarIndex, 2));
    tint(bodyLayer(kMainLayer), picture("shape", shapeIndex, 2));
    // Shapes from 4 on have the second layer hidden and need no fourth picture; changeShape tints
    // it again in the current colour when a shape up to 3 returns.
    if (shapeIndex <= kLastLayeredShape) tint(bodyLayer(kSecondLayer), picture("shape", shapeIndex, 4));
}

void Knit::changeSkin(const std::string& type, long index) {
    if (type == "shape") {
        changeShape(type, index);
    } else if (type == "collar") {
        changeCollar(type, index);
    } else if (type == "color") {
        changeColour(index);
    } else if (type == "zipper" || type == "rivet" || type == "stamp" || type == "belt") {
        changeOrnament(type, index);
    } else {
        ENGINE_ERROR("no such part of the jacket: %s", type.c_str());
    }
    // Runs after the change, when the replaced pictures have lost their sprite and can leave the
    // cache.
    engine::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

// Shapes past the third have no sleeves behind: the second layer goes.
void Knit::changeShape(const std::string& type, long index) {
    tint(bodyLayer(kMainLayer), picture("shape", index, 2));
    takeFrame(bodyLayer(kMainDetail), picture(type, index, 1));
    Sprite* second = bodyLayer(kSecondLayer);
    Sprite* secondDetail = bodyLayer(kSecondDetail);
    if (index > kLastLayeredShape) {
        if (second) second->setVisible(false);
        if (secondDetail) secondDetail->setVisible(false);
    } else {
        // A layer hidden by shape 4 comes back only once the new picture is in it, so the sleeves
        // of an earlier shape never show beside the new body.
        if (second && tint(second, picture("shape", index, 4))) second->setVisible(true);
        if (secondDetail && takeFrame(secondDetail, picture(type, index, 3))) secondDetail->setVisible(true);
    }
    shapeIndex = index;
    // The stamp and rivets are cut to the new outline from now on, also when setClipAlphaThreshold
    // had put the plain one there.
    showStencil(picture("shape", index, 2));
}

void Knit::changeCollar(const std::string& type, long index) {
    tint(ornament(kCollar), picture("collar", index, 2));
    takeFrame(collarDetail(), picture(type, index, 1));
    collarIndex = index;
}

// The colour items count from 1; the colour table from 0. A colour the table lacks is not taken, or every later
// shape and collar would keep its old body under its new stitches.
void Knit::changeColour(long index) {
    // Item 1 becomes entry 0 and item 8 entry 7; items 0 and 9 give -1 and 8, which the
    // eight-colour table refuses.
    long entry = index - 1;
    if (entry < 0 || entry >= static_cast<long>(HairColorManager::getInstance()->colourCount())) {
        ENGINE_ERROR("no yarn colour %ld", index);
        return;
    }
    colourIndex = entry;
    tintAll();
}

// A hidden ornament comes back at home and at full size, however it was pinched or dragged before; one on show
// only changes its picture.
void Knit::changeOrnament(const std::string& type, long index) {
    // changeSkin lets four types through, so what is neither rivet, stamp nor belt is the zipper.
    int tag = kZipper;
    Vec2 home;
    if (type == "rivet" || type == "stamp") {
        tag = type == "rivet" ? kRivet : kStamp;
        home = stampPos;
    } else if (type == "belt") {
        tag = kBelt;
        home = beltPos;
    }
    Sprite* piece = ornament(tag);
    if (!piece) return;
    takeFrame(piece, picture(type, index));
    if (piece->isVisible()) return;
    piece->setVisible(true);
    // The zipper is a plain sprite that stays where buildOrnaments put it, so it has no home or
    // size to restore.
    if (tag == kZipper) return;
    piece->runAction(engine::ScaleTo::create(kOrnamentGrowSeconds, 1.0f));
    piece->setPosition(home);
}

void Knit::setClipAlphaThreshold(float value) {
    // The value only chooses the picture: 1.0 takes the plain outline, 0.5 the current shape's
    // layer 2. The clip node keeps the threshold init gave it.
    showStencil(value > kPlainOutlineAbove ? std::string(kPlainOutline) : picture("shape", shapeIndex, 2));
}

void Knit::showStencil(const std::string& path) {
    if (!clipNode) return;
    takeFrame(dynamic_cast<Sprite*>(clipNode->getStencil()), path);
}

}  // namespace scenes
