/*
 * Builds one finger whose nail can be painted, covered with a sticker and set with decorations and
 * gems, and renders the result into a texture. The picture fingerSkin carries nailLayer, which
 * carries clipingNode, whose stencil masks the polish, sticker, shadow and both decoration layers.
 * Touches reach scribbleShapeNode through the listener on clipingNode and paint with the current
 * brush and target; the remover uses the same canvas with a transparent target. The change methods
 * replace parts of the design with copies taken from source nodes. initFinger has to build this
 * tree before the rest can work, and the optional nodes are tested before use.
 */
#include "scenes/nail/FingerLayer.h"

#include <string>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureAnimation.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/core/Log.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "framework/helpers/CMVisibleRect.h"
#include "framework/helpers/NodeHelper.h"
#include "scenes/nail/NailController.h"
#include "scenes/nail/NailDecoSprite.h"
#include "scribble/ScribbleShapeNode.h"

namespace scenes {

namespace {

using framework::BorderType;

// Alpha is 0 here and in the next colour, so these layers give size and position to their children
// without being seen themselves.
constexpr engine::Color4B kFrameColour{255, 255, 0, 0};
constexpr engine::Color4B kDecorationLayerColour{255, 0, 0, 0};
// Left of and below the screen: the touch particles wait here while no finger is down, which saves
// creating them anew for each stroke.
constexpr engine::Vec2 kParked{-500, -500};
constexpr float kNailBase = 445;           // where the nail starts up the finger picture
constexpr float kNailFrameHeadroom = 200;  // room above the nail for decorations that stick out
constexpr float kShadowBase = 90;
constexpr float kDecorationMaxScale = 2.0f;
constexpr float kDecorationMinScale = 0.5f;
constexpr float kPlaceSeconds = 0.2f;
constexpr float kDeleteSeconds = 0.2f;
constexpr float kTipHomeSeconds = 0.15f;

engine::Vec2 middleOf(const engine::Size& size) {
    return {size.width * 0.5f, size.height * 0.5f};
}

// A sprite of the picture, or none (and a line in the log) when it does not load.
engine::Sprite* pictureOf(const std::string& path) {
    // The sprite comes back without a parent, so a caller that wants to keep it has to add it to a
    // node or hand it on.
    engine::Sprite* sprite = engine::Sprite::create(path);
    if (!sprite) ENGINE_LOG("FingerLayer: no picture %s", path.c_str());
    return sprite;
}

}  // namespace

// Shared by every FingerLayer, so the zoom hint is tried once per run of the program and not once
// per finger.
bool FingerLayer::_bFirstTips = true;

// Remembers which engine generation the layer belongs to; the destructor compares it before it
// touches any engine singleton.
FingerLayer::FingerLayer() : engineGeneration(engine::Director::currentGeneration()) {}

// When initialisation fails, release() sends a half-built layer through the destructor, which
// therefore has to cope with members that were never set, such as touchParticle.
FingerLayer* FingerLayer::create(FingerType type) {
    auto* layer = new FingerLayer();
    if (layer->initWithFingerType(type)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

FingerLayer::~FingerLayer() {
    // Once that engine generation is gone, the managers used below must not be asked for again, so
    // the cleanup is left out as a whole.
    if (!engine::Director::isAlive(engineGeneration)) return;
    if (touchParticle && touchParticle->getParent()) touchParticle->removeFromParent();
    engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(kHandMotion);
    // The children go before the texture sweep, because a texture that a living sprite still holds
    // does not count as unused.
    removeAllChildrenWithCleanup(true);
    engine::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

// Without the finger or the nail's frame there is nothing to design on.
bool FingerLayer::initWithFingerType(FingerType type) {
    if (!initWithColor(kFrameColour)) return false;
    visibleSize = engine::Director::getInstance()->getVisibleSize();
    fingerType = type;
    // A layer ignores its anchor by default. With that switched off, the position set below is the
    // place of its middle and not of its lower left corner.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setPosition(visibleSize.width / 2, visibleSize.height / 2);
    // The layer's own position is already set at this point, which matters because
    // setFingerStencil, called from in here, works out world coordinates through this layer.
    initFinger();
    // initFinger reports nothing itself; these two members tell whether it came through. The
    // remover, the particles, the canvas and the shadow may be missing without making the layer
    // fail.
    if (!fingerSkin || !clipingNode) return false;
    initRemover();
    touchParticle = engine::ParticleSystem::create(kTouchParticle);
    if (touchParticle) {
        touchParticle->setPosition(kParked);
        addChild(touchParticle, kTopZOrder);
    }
    return true;
}

// Children of clipingNode are added in drawing order: nail form, polish, sticker, shadow,
// decorations, gems. Moving an addChild changes what covers what.
void FingerLayer::initFinger() {
    // Loaded for its size alone and never added to a node; the canvas, the clipping node and the
    // decoration layers all take their size from it.
    engine::Sprite* rect = pictureOf(kNailRect);
    if (!rect) return;
    const engine::Size nailSize = rect->getContentSize();
    setFingerSkin(kFinger);
    if (!fingerSkin) return;

    nailLayer = engine::LayerColor::create(kFrameColour);
    nailLayer->setIgnoreAnchorPointForPosition(false);
    nailLayer->setContentSize({nailSize.width, nailSize.height + kNailFrameHeadroom});
    nailLayer->setAnchorPoint({0.5f, 0});
    nailLayer->setPosition(fingerSkin->getContentSize().width * 0.5f - 7, kNailBase);
    fingerSkin->addChild(nailLayer);

    // Starts without a stencil; setFingerStencil supplies it a few lines down, once the node hangs
    // in the tree.
    clipingNode = engine::ClippingNode::create(nullptr);
    // Stencil pixels with an alpha of one half or less do not count, so the soft edge of the form
    // does not widen the nail.
    clipingNode->setAlphaThreshold(0.5f);
    clipingNode->setContentSize(nailSize);
    clipingNode->setAnchorPoint({0.5f, 0});
    clipingNode->setPosition(nailLayer->getContentSize().width * 0.5f, 0);
    nailLayer->addChild(clipingNode);
    // Has to come after clipingNode joined nailLayer, since the world position is found through
    // its parents, and before the polish is added, so that the form lies beneath it.
    setFingerStencil(kFirstStencil);

    const engine::Vec2 middle = middleOf(nailSize);
    scribbleShapeNode = scribble::ScribbleShapeNode::create(nailSize);
    if (scribbleShapeNode) {
        scribbleShapeNode->antiAliasing();
        scribbleShapeNode->setBrushAlphaTestValue(0.5f);
        scribbleShapeNode->setPosition(middle);
        scribbleShapeNode->setShape(kNailRect);
        clipingNode->addChild(scribbleShapeNode);
    }
    setUseTargetColor({0, 0, 0, 0});

    // An empty sprite that shows nothing until setStickerSkin or changeStickerSkin gives it a
    // texture. Its name records which sticker is on.
    sticker = engine::Sprite::create();
    sticker->setPosition(middle);
    clipingNode->addChild(sticker);

    if (engine::Sprite* shadow = pictureOf(kShadow)) {
        shadow->setAnchorPoint({0.5f, 0});
        shadow->setPosition(nailSize.width * 0.5f, kShadowBase);
        clipingNode->addChild(shadow);
    }
    // Both layers have the nail's size and sit at the origin of clipingNode, so a position inside
    // them is a position on the nail.
    for (engine::LayerColor** layer : {&decorateLayer, &gemLayer}) {
        *layer = engine::LayerColor::create(kDecorationLayerColour);
        (*layer)->setContentSize(nailSize);
        (*layer)->setAnchorPoint({0, 0});
        (*layer)->setPosition(0, 0);
        clipingNode->addChild(*layer);
    }

    auto* listener = engine::EventListenerTouchOneByOne::create();
    // A touch claimed by onTouchBegan goes no further to the listeners behind this one. The
    // lambdas hold a bare this, so the listener must not outlive the layer.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) { onTouchCancelled(touch, event); };
    // Scene graph priority ties the listener's turn to the place of clipingNode in the drawing
    // order: nodes drawn above it are asked first.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, clipingNode);
}

// The tip is a child of the remover and is what the child drags; home is its resting place in the
// remover's coordinates. Either picture may be missing, and then there is simply no working
// remover.
void FingerLayer::initRemover() {
    engine::Sprite* remover = pictureOf(kRemover);
    if (!remover) return;
    framework::CMVisibleRect::setPositionAdapted(remover, 80, 430, BorderType::Left, BorderType::Design);
    addChild(remover);
    engine::Sprite* tip = pictureOf(kRemoverTip);
    if (!tip) return;
    const engine::Vec2 home{remover->getContentSize().width * 0.5f, 0};
    tip->setAnchorPoint({0.5f, 0});
    tip->setPosition(home);
    remover->addChild(tip);
    framework::NodeHelper::getInstance()->addNodeMoveEvent(
        tip, [this, tip, home](framework::NodeHelper::_EventParams event) {
            if (event.isTouchBegan()) {
                setRemover();
            } else if (event.isTouchMoved()) {
                // Wipes along the drag from the last touch point to the present one. Unlike
                // onTouchMoved this does not ask paintEnable, so wiping works while painting is
                // switched off.
                if (scribbleShapeNode && event.touch) {
                    scribbleShapeNode->paint(event.touch->getPreviousLocation(), event.touch->getLocation());
                }
            } else {
                // Any event other than began or moved ends up here, so a cancelled drag also gives
                // the brush back and sends the tip home.
                backRemover();
                tip->runAction(engine::MoveTo::create(kTipHomeSeconds, home));
            }
        });
}

void FingerLayer::onEnter() {
    LayerColor::onEnter();
}

void FingerLayer::onExit() {
    LayerColor::onExit();
}

// The first call creates the sprite; later calls only swap its texture, because nailLayer and
// everything on the nail hang from this sprite and would be lost with it.
void FingerLayer::setFingerSkin(const std::string& path) {
    if (fingerSkin) {
        // The load is tried first, so that a missing picture leaves the present skin in place.
        if (engine::Director::getInstance()->getTextureCache()->addImage(path)) {
            fingerSkin->setTexture(path);
        } else {
            ENGINE_LOG("FingerLayer: no picture %s", path.c_str());
        }
        return;
    }
    fingerSkin = pictureOf(path);
    if (!fingerSkin) return;
    framework::CMVisibleRect::setPositionAdapted(fingerSkin, 320, 380, BorderType::Design, BorderType::Design);
    addChild(fingerSkin);
}

// The form is drawn under the polish, so that the bare nail shows where nothing is painted, and masks the nail.
void FingerLayer::setFingerStencil(const std::string& path) {
    if (!clipingNode) return;
    engine::Sprite* stencil = pictureOf(path);
    if (!stencil) return;
    stencil->setTag(kStencilTag);
    stencil->setPosition(middleOf(clipingNode->getContentSize()));
    // On the first call one sprite serves as both visible form and stencil. Later calls give the
    // visible form the new frame, while the new sprite becomes the stencil and is not added as a
    // child.
    auto* form = dynamic_cast<engine::Sprite*>(clipingNode->getChildByTag(kStencilTag));
    if (form) {
        form->setSpriteFrame(stencil->getSpriteFrame());
    } else {
        clipingNode->addChild(stencil, 0, kStencilTag);
        form = stencil;
    }
    clipingNode->setStencil(stencil);
    // The box is in the coordinates of clipingNode. It is converted through the parent of form,
    // because from the second call on the stencil itself has not been added to the tree. adopt
    // hands the resulting nailRect to the decorations.
    nailRect = stencil->getBoundingBox();
    nailRect.origin = form->getParent()->convertToWorldSpace(nailRect.origin);
}

void FingerLayer::setUseBrush(const std::string& path) {
    // Kept so that backRemover can return to this brush after the eraser was in use.
    brushPath = path;
    if (scribbleShapeNode) scribbleShapeNode->useBrush(path, scribble::Scribble::Paint, 1.0f);
}

void FingerLayer::setUseTargetColor(const engine::Color4B& colour) {
    targetColor = colour;
    // Maps 0..255 to 0..1: {255, 51, 0, 255} becomes {1, 0.2, 0, 1}. The divisor is a float, since
    // a whole-number division would turn everything below 255 into 0.
    const engine::Color4F fraction{colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, colour.a / 255.0f};
    ENGINE_LOG("FingerLayer: target colour %d, %d, %d, %d", colour.r, colour.g, colour.b, colour.a);
    ENGINE_LOG("FingerLayer: target colour %f, %f, %f, %f", fraction.r, fraction.g, fraction.b, fraction.a);
    if (scribbleShapeNode) scribbleShapeNode->useTargetColor(fraction);
}

// Gives the canvas a picture instead of a plain colour as its paint target, centred on the canvas.
// If the picture does not load, the former target stays.
void FingerLayer::setStickerScribble(const std::string& path) {
    if (!scribbleShapeNode) return;
    engine::Sprite* pattern = pictureOf(path);
    if (!pattern) return;
    pattern->setAnchorPoint({0.5f, 0.5f});
    scribbleShapeNode->useTarget(pattern, middleOf(scribbleShapeNode->getCanvasSize()));
}

void FingerLayer::setStickerSkin(const std::string& path) {
    ENGINE_LOG("set ++++++ %p", static_cast<void*>(this));
    setStickerSkin(sticker, path);
}

// Works as a switch with the sprite's name as its state. Choosing A sets picture and name to A;
// choosing A again finds the same name and puts on kClearSticker; a third time the names differ,
// so A returns.
void FingerLayer::setStickerSkin(engine::Sprite*& sprite, const std::string& path) {
    if (!sprite) return;
    const bool again = sprite->getName() == path;
    const std::string name = again ? kClearSticker : path;
    // Loading comes before any change, so a failure leaves texture, name and the controller's
    // current file as they were and in step with each other.
    engine::Texture2D* picture = engine::Director::getInstance()->getTextureCache()->addImage(name);
    if (!picture) {
        ENGINE_LOG("FingerLayer: no sticker %s", name.c_str());
        return;
    }
    sprite->setTexture(name);
    NailController::getInstance()->setCurFile(again ? "" : path);
    sprite->setName(name);
}

// Setup shared by newly placed and copied decorations. The area comes from this finger's nailRect,
// and the delete callback leads to deleteSprite of this layer, so a copy must not keep the
// callback of its source.
void FingerLayer::adopt(NailDecoSprite* sprite) {
    sprite->setactiveRect(nailRect);
    sprite->deleteCallback = [this](NailDecoSprite* gone) { deleteSprite(gone); };
    sprite->setMaxScale(kDecorationMaxScale);
    sprite->setMinScale(kDecorationMinScale);
    sprite->setTouchEnable(true);
}

void FingerLayer::placeDecoration(const std::string& path, engine::LayerColor* layer, engine::Vec2 start,
                                  const Spread& spread) {
    if (!layer || !nailLayer) return;
    NailDecoSprite* sprite = NailDecoSprite::create(path);
    if (!sprite) {
        ENGINE_LOG("FingerLayer: no decoration %s", path.c_str());
        return;
    }
    adopt(sprite);
    sprite->setPosition(start);
    layer->addChild(sprite);
    framework::NodeHelper* helper = framework::NodeHelper::getInstance();
    const int dx = helper->randomI(spread.dxLow, spread.dxHigh);
    const int dy = helper->randomI(spread.dyLow, spread.dyHigh);
    // This is the middle of nailLayer with its headroom. For a nail 400 high the frame is 600, so
    // the target lies around y 300. The lower left corners of frame, clipping node and decoration
    // layer coincide, so the value holds in the layer's coordinates too.
    const engine::Vec2 target = middleOf(nailLayer->getContentSize()) + engine::Vec2(dx, dy);
    // The slide ends later, so the callback asks a weak pointer and does nothing if the finger has
    // gone by then.
    engine::WeakPtr<FingerLayer> self(this);
    sprite->runAction(engine::Sequence::create(engine::MoveTo::create(kPlaceSeconds, target),
                                               engine::CallFuncN::create([self](engine::Node* placed) {
                                                   if (FingerLayer* finger = self.get()) finger->showZoomHint(placed);
                                               })));
    if (engine::ParticleSystem* sparkle = engine::ParticleSystem::create(kPlaceParticle)) {
        // The sparkle lives in the same layer as the decorations and removes itself, so for a
        // while the layer holds a child that is no decoration.
        sparkle->setAutoRemoveOnFinish(true);
        sparkle->setPosition(target);
        layer->addChild(sparkle);
    }
}

// Gems spread over the lower nail, decorations a little around its middle.
void FingerLayer::addGem(const std::string& path) {
    if (!nailLayer) return;
    const engine::Size& frame = nailLayer->getContentSize();
    // The start is taken from the taller frame: with a nail 400 high it is 600 / 2 - 200 = y 100,
    // from where the gem slides up.
    placeDecoration(path, gemLayer, {frame.width * 0.5f, frame.height * 0.5f - 200}, {-20, 20, -40, 0});
}

void FingerLayer::addDecorate(const std::string& path) {
    if (!clipingNode) return;
    const engine::Size& nail = clipingNode->getContentSize();
    // Measured on the nail without headroom: for a height of 400 the slide starts at 400 / 2 - 200
    // = y 0, the nail's lower edge.
    placeDecoration(path, decorateLayer, {nail.width * 0.5f, nail.height * 0.5f - 200}, {-10, 10, -10, 10});
}

void FingerLayer::showZoomHint(engine::Node* sprite) {
    if (!_bFirstTips || !sprite) return;
    // Cleared before the armature is loaded, so a hint that cannot be created is not tried again
    // with the next decoration.
    _bFirstTips = false;
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kHandMotion);
    engine::Armature* hint = engine::Armature::create("hand_motion");
    if (!hint) {
        ENGINE_LOG("FingerLayer: no armature hand_motion");
        return;
    }
    // The sprite sits deep in the finger's tree while the hint is a child of this layer, so its
    // middle goes through world space to get from one to the other.
    const engine::Vec2 centre = sprite->convertToWorldSpace(middleOf(sprite->getContentSize()));
    hint->setPosition(convertToNodeSpace(centre));
    addChild(hint, kTopZOrder, kZoomHintTag);
    hint->getAnimation()->play("zoom");
    // The first touch on the hint takes it away; removeTips can do so earlier by its tag.
    framework::NodeHelper::getInstance()->addNodeEvent(
        hint,
        [](framework::NodeHelper::_EventParams event) {
            if (!event.isTouchBegan()) return;
            if (auto* node = event.getRef()) node->removeFromParent();
        },
        true);
}

// Shrinks the decoration and then lets it remove itself. During those 0.2 seconds it is still a
// child of its layer. The cast also turns away null and objects of other types.
void FingerLayer::deleteSprite(engine::Ref* object) {
    auto* sprite = dynamic_cast<NailDecoSprite*>(object);
    if (!sprite) return;
    sprite->runAction(
        engine::Sequence::create(engine::ScaleTo::create(kDeleteSeconds, 0.01f), engine::RemoveSelf::create()));
}

// Empties the decorations and gems, sparkles included; polish and sticker stay as they are.
void FingerLayer::clearData() {
    if (decorateLayer) decorateLayer->removeAllChildren();
    if (gemLayer) gemLayer->removeAllChildren();
}

// Replaces this canvas with a drawing of the source. drawNode uses the node's own position, so the
// source is moved to the canvas middle for the moment and put back afterwards; the clear wipes the
// former polish first.
void FingerLayer::changeScribbleNodeSkin(scribble::ScribbleShapeNode* source) {
    if (!source || !scribbleShapeNode || !scribbleShapeNode->getCanvas()) return;
    const engine::Vec2 place = source->getPosition();
    source->setPosition(middleOf(scribbleShapeNode->getCanvasSize()));
    engine::RenderTexture* canvas = scribbleShapeNode->getCanvas();
    canvas->beginWithClear(0, 0, 0, 0);
    canvas->drawNode(source);
    canvas->end();
    source->setPosition(place);
}

// The source's own sticker, picture and name, so that this finger's next toggle starts from it.
void FingerLayer::changeStickerSkin(engine::Sprite* source) {
    if (!sticker || !source) return;
    if (engine::Texture2D* picture = source->getTexture()) {
        sticker->setTexture(picture);
        // The rectangle has to follow the texture, because the sticker shown before may have had
        // another size.
        sticker->setTextureRect(source->getTextureRect());
    } else {
        // The source has no sticker: the cast picks the overload that takes a texture and not a
        // path, and the empty rectangle leaves nothing to draw.
        sticker->setTexture(static_cast<engine::Texture2D*>(nullptr));
        sticker->setTextureRect({});
    }
    sticker->setName(source->getName());
}

// The sources must not be children of the layer being filled, because it is emptied before the
// list is read.
void FingerLayer::copyDecorations(const std::vector<engine::Node*>& sources, engine::LayerColor* layer) {
    if (!layer) return;
    layer->removeAllChildren();
    for (engine::Node* node : sources) {
        // A decoration layer can also hold sparkles from placeDecoration; they fail the cast and
        // are skipped.
        auto* source = dynamic_cast<NailDecoSprite*>(node);
        if (!source) continue;
        NailDecoSprite* copy = NailDecoSprite::create(source->getFileName());
        if (!copy) continue;
        copy->setSpriteFrame(source->getSpriteFrame());
        copy->setAnchorPoint(source->getAnchorPoint());
        // Positions can be taken over unchanged, since the decoration layers of every finger get
        // their size from the same kNailRect picture.
        copy->setPosition(source->getPosition());
        adopt(copy);
        copy->setScaleX(source->getScaleX());
        copy->setScaleY(source->getScaleY());
        copy->setRotation(source->getRotation());
        layer->addChild(copy);
    }
}

void FingerLayer::changeDecorates(const std::vector<engine::Node*>& sources) {
    copyDecorations(sources, decorateLayer);
}

void FingerLayer::changeGems(const std::vector<engine::Node*>& sources) {
    copyDecorations(sources, gemLayer);
}

void FingerLayer::setRemover() {
    if (!scribbleShapeNode) return;
    scribbleShapeNode->setAntiAliasingBrush(false);
    // Erasing is painting with a transparent target. The brush is set directly and not through
    // setUseBrush, which would overwrite brushPath and leave backRemover nothing to return to.
    scribbleShapeNode->useBrush(kEraseBrush, scribble::Scribble::Paint, 1.0f);
    // This overwrites targetColor as well, so the colour in use before is not remembered.
    setUseTargetColor({0, 0, 0, 0});
}

// The target stays transparent until a pattern or a colour is chosen again.
void FingerLayer::backRemover() {
    if (!scribbleShapeNode) return;
    scribbleShapeNode->setAntiAliasingBrush(true);
    scribbleShapeNode->useBrush(brushPath, scribble::Scribble::Paint, 1.0f);
}

void FingerLayer::showScribbleTips() {
    // The tag keeps it to one hint at a time; a second call while it still moves does nothing.
    if (!fingerSkin || fingerSkin->getChildByTag(kScribbleHintTag)) return;
    engine::Sprite* hint = pictureOf(kScribbleHint);
    if (!hint) return;
    hint->setAnchorPoint({0, 1});
    hint->setPosition(80, fingerSkin->getContentSize().height - 20);
    fingerSkin->addChild(hint, 0, kScribbleHintTag);
    // One round goes 200 right and back while sinking twice by 35. Three rounds take 3 * 1.15 =
    // 3.45 seconds and end 210 lower at the starting x, after which the hint removes itself.
    auto* zigZag = engine::Sequence::create(engine::MoveBy::create(0.55f, {200, -35}), engine::DelayTime::create(0.05f),
                                            engine::MoveBy::create(0.55f, {-200, -35}));
    hint->runAction(engine::Sequence::create(engine::Repeat::create(zigZag, 3), engine::RemoveSelf::create()));
}

// The two hints have different parents: the painting hint hangs on fingerSkin, the zoom hint on
// this layer.
void FingerLayer::removeTips() {
    if (fingerSkin && fingerSkin->getChildByTag(kScribbleHintTag)) fingerSkin->removeChildByTag(kScribbleHintTag);
    if (getChildByTag(kZoomHintTag)) removeChildByTag(kZoomHintTag);
}

engine::RenderTexture* FingerLayer::renderDesignNail() {
    if (!nailLayer) return nullptr;
    const engine::Size& size = nailLayer->getContentSize();
    engine::RenderTexture* render = engine::RenderTexture::create(
        static_cast<int>(size.width), static_cast<int>(size.height), engine::Texture2D::PixelFormat::RGBA8888,
        engine::RenderTexture::kDepth24Stencil8);
    // Leaving here, before nailLayer is moved, means a failure changes nothing on screen; the
    // caller gets null.
    if (!render) return nullptr;
    const engine::Vec2 anchor = nailLayer->getAnchorPoint(), place = nailLayer->getPosition();
    // The texture's origin is its lower left corner, so nailLayer is put there with its own corner
    // for the drawing, then returned to its place on the finger.
    nailLayer->setAnchorPoint({0, 0});
    nailLayer->setPosition(0, 0);
    render->beginWithClear(0, 0, 0, 0);
    render->drawNode(nailLayer);
    render->end();
    nailLayer->setAnchorPoint(anchor);
    nailLayer->setPosition(place);
    if (render->getTexture()) render->getTexture()->setAntiAliasTexParameters();
    return render;
}

// Touches anywhere on the model are taken, painting or not: while a nail is designed nothing under it answers.
bool FingerLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    engine::Vec2 point = touch->getLocation();
    // getBoundingBox is in the parent's coordinates, so the touch has to be brought there before
    // the test.
    if (getParent()) point = getParent()->convertToNodeSpace(point);
    if (!getBoundingBox().containsPoint(point)) return false;
    if (paintEnable) {
        // Start and end are the same point, so a tap without any movement still leaves a dab.
        if (scribbleShapeNode) scribbleShapeNode->paint(touch->getLocation(), touch->getLocation());
        if (touchParticle) touchParticle->setPosition(touch->getLocation());
    }
    // Claiming the touch is also what makes its moved and ended events arrive here.
    return true;
}

void FingerLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!paintEnable) return;
    // Painting from the previous point to the present one joins the separate touch reports into an
    // unbroken stroke, even when the finger moves fast.
    if (scribbleShapeNode) scribbleShapeNode->paint(touch->getPreviousLocation(), touch->getLocation());
    if (touchParticle) touchParticle->setPosition(touch->getLocation());
}

// Parks the particles whatever paintEnable says, so they do not stay on the nail if painting was
// switched off during a stroke.
void FingerLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    if (touchParticle) touchParticle->setPosition(kParked);
}

void FingerLayer::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    onTouchEnded(touch, event);
}

}  // namespace scenes
