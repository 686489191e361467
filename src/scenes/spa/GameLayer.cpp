/*
 * Runs a drag-and-mix game as a chain of steps, where each step creates or enables what the next
 * one needs. Dragged sprites report to the layer through the touch callbacks, and touchMoved uses
 * the tag to decide whether a fruit, the yogurt or the stick is moving. Between the player's
 * steps, timed sequences carry control on: blending leads to pouring, pouring to the yogurt, the
 * yogurt to the stick. The steps share weak pointers to nodes owned by the panel's tree, so they
 * test them before use. Both ways out meet in closeLayer, which reports a single result.
 */
#include "scenes/spa/GameLayer.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/actions/ActionEase.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/ui/Button.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/helpers/CMVisibleRect.h"
#include "widgets/sprites/MoveSprite.h"

namespace scenes {

namespace {
// An alpha of 125 out of 255 leaves the scene below about half visible.
constexpr engine::Color4B kDim{0, 0, 0, 125};
constexpr const char* kFolder = "content/spa/food/";
// Each name serves twice: as the node's name and as a file stem. "apple" gives apple_d.png for the
// sprite to drag and apple_s.png for the piece that falls into the blender.
constexpr std::array<const char*, 6> kFruitNames{"apple", "banana", "cherry", "lemon", "orange", "strawberry"};

constexpr engine::Vec2 kPanelCentre{320, 480};
// From here on, positions are in the panel's own space, except kStreamPosition, which is in the
// cup's.
constexpr engine::Vec2 kClosePosition{590, 695};
constexpr float kTableY = 480, kTableScaleY = 0.7f;
constexpr float kBlenderY = 150;
constexpr int kBlenderZ = 2;
constexpr float kFruitLeft = 160, kFruitGap = 150, kFruitTop = 570, kFruitRowGap = 110;
constexpr int kFruitsPerRow = 3;
// A piece appears at height 250 and falls 80, so it comes to rest at 170, a little above the
// blender's centre at 150.
constexpr engine::Vec2 kPieceOffset{-10, 250};  // x from the panel's middle
constexpr engine::Vec2 kPieceDrop{0, -80};
constexpr float kPieceDropSeconds = 0.2f;

constexpr float kOpenSeconds = 0.5f, kCloseSeconds = 0.5f;
constexpr float kFrameSeconds = 0.2f;
constexpr float kBlendSeconds = 3.0f;
constexpr engine::Vec2 kCupToPour{100, 50};
constexpr float kBowlY = 100;
constexpr engine::Vec2 kStreamPosition{2, 51};
constexpr float kFruitGrowSeconds = 3;
constexpr engine::Vec2 kYogurtHome{490, 120};
constexpr engine::Vec2 kYogurtPouring{80, 180};  // x from the panel's middle
constexpr float kYogurtWait = 0.5f, kYogurtPourSeconds = 3.0f;
constexpr float kFinishedPause = 1.0f;

constexpr const char* kOpenSound = "sound/ui/pop_up_open.mp3";
constexpr const char* kCloseSound = "sound/ui/button_common.mp3";
constexpr const char* kSlideInSound = "sound/tool/slide_in_2.mp3";
constexpr const char* kBlenderSound = "sound/tool/stir_machine1.mp3";
constexpr const char* kPourSound = "sound/tool/add_water.mp3";
constexpr const char* kStirSound = "sound/tool/Liquid mixing.mp3";

std::string food(const std::string& name) {
    return kFolder + name;
}

// Plays three numbered pictures without end: the base "mix" loads mix1.png, mix2.png and mix3.png.
// The loop does not finish by itself, so callers hide the sprite when its step is over.
engine::Action* loopOf(const std::string& base) {
    auto* frames = engine::Animation::createWithFiles(
        {food(base + "1.png"), food(base + "2.png"), food(base + "3.png")}, kFrameSeconds);
    return engine::RepeatForever::create(engine::Animate::create(frames));
}

// The call is made by an action, so it depends on the node that runs it: if that node's actions
// are stopped first, the call does not happen.
engine::Action* after(float seconds, std::function<void()> call) {
    return engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(call)));
}

framework::CMAudioUtil* audio() {
    return framework::CMAudioUtil::getInstance();
}
}  // namespace

// On failure the new layer's own reference is released and the caller gets null. On success the
// layer is autoreleased, so the caller has to add it to a parent or retain it to keep it.
GameLayer* GameLayer::create() {
    auto* layer = new GameLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

GameLayer::~GameLayer() = default;

// The colour layer has to be set up first. A false from either step makes create() drop the whole
// layer.
bool GameLayer::init() {
    if (!initWithColor(kDim)) return false;
    initTouchListener();
    return initAll();
}

// Whatever lies below hears nothing while the game is open.
void GameLayer::initTouchListener() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, and together with the swallow flag that is what keeps it
    // from going further down.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    listener_ = listener;
}

bool GameLayer::initAll() {
    panel = engine::Sprite::create(food("2.png"));
    engine::ui::Button* close = engine::ui::Button::create(food("1.png"));
    // A button without width is treated like a missing one, since there would be nothing to tap.
    // The check comes before anything is added to the layer.
    if (!panel || !close || close->getContentSize().width <= 0) {
        ENGINE_ERROR("the fruit game has no panel or close button in %s", kFolder);
        return false;
    }
    framework::CMVisibleRect::setPosition(panel.get(), kPanelCentre, framework::Design, framework::Design);
    // Starts at nothing so that the opening action at the end can grow the panel to full size; the
    // children added below grow with it.
    panel->setScale(0);
    addChild(panel.get());

    close->setPosition(kClosePosition);
    close->addTouchEventListener(
        [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { onCloseClicked(sender, type); });
    // Stays off while the panel is still growing; the end of the opening action turns it on.
    close->setTouchEnabled(false);
    panel->addChild(close);
    closeButton = close;

    addTable();
    addBlender();
    addFruits();

    audio()->playEffect(kOpenSound);
    panel->runAction(engine::Sequence::create(engine::EaseBackOut::create(engine::ScaleTo::create(kOpenSeconds, 1)),
                                              engine::CallFunc::create([this] {
                                                  // The closing_ test keeps a late end of the opening
                                                  // from reviving the button once closing has begun.
                                                  if (closeButton && !closing_) closeButton->setTouchEnabled(true);
                                              })));
    return true;
}

// This is the unscaled width, so children can be laid out correctly while the panel's scale is
// still 0.
float GameLayer::panelWidth() const {
    return panel->getContentSize().width;
}

void GameLayer::addTable() {
    engine::Sprite* table = engine::Sprite::create(food("table.png"));
    // The table is mere scenery: without its picture the game carries on.
    if (!table) return;
    table->setPosition({panelWidth() / 2, kTableY});
    table->setScaleY(kTableScaleY);
    panel->addChild(table);
}

void GameLayer::addBlender() {
    engine::ui::Button* button = engine::ui::Button::create(food("Blender.png"));
    button->setPosition({panelWidth() / 2, kBlenderY});
    button->addTouchEventListener(
        [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { onBlenderClicked(sender, type); });
    // There is nothing to blend yet; dropFruit turns the button on after the first fruit.
    button->setTouchEnabled(false);
    // The raised z order draws the blender and its cup in front of the fruits and falling pieces,
    // which are added at the default order. The cup shares the button's order and is added later,
    // so it lies over the button.
    panel->addChild(button, kBlenderZ);
    blender = button;

    if (engine::Sprite* cup = engine::Sprite::create(food("Blender_cup.png"))) {
        cup->setPosition({panelWidth() / 2, kBlenderY});
        panel->addChild(cup, kBlenderZ);
        blenderCup = cup;
    }
}

void GameLayer::addFruits() {
    for (int i = 0; i < static_cast<int>(kFruitNames.size()); ++i) {
        widgets::MoveSprite* fruit = widgets::MoveSprite::create(food(std::string(kFruitNames[i]) + "_d.png"));
        if (!fruit) continue;
        // Fills two rows of three. Index 4, the orange, is in column 1 and row 1: x = 150 + 160 =
        // 310 and y = 570 - 110 = 460.
        fruit->setPosition({static_cast<float>(i % kFruitsPerRow) * kFruitGap + kFruitLeft,
                            kFruitTop - (i / kFruitsPerRow) * kFruitRowGap});
        panel->addChild(fruit);
        // Called once the fruit is placed and has its parent, so the position saved is its slot in
        // the grid.
        fruit->savePosition();
        fruit->setName(kFruitNames[i]);
        fruit->setTouchListener(this);
        fruits.emplace_back(fruit);
    }
}

void GameLayer::touchBegan(widgets::MoveSprite* sprite, int tag) {
    // Fruits and the yogurt make no sound while held; the loop belongs to the stick.
    if (tag != kStickTag) return;
    // A second finger on the stick must not leave the first loop playing with nobody to stop it.
    stopStirSound();
    stirSoundId = audio()->playEffect(kStirSound, true);
}

void GameLayer::touchMoved(widgets::MoveSprite* sprite, int tag) {
    if (!sprite) return;
    if (tag == kYogurtTag) {
        engine::Node* parent = sprite->getParent();
        if (!bowl || !bowlFruit || !parent) return;
        // The pot is a child of the panel but the mix is a child of the bowl, so the pot's
        // position goes through world space into the bowl's space before it is compared with the
        // mix's box.
        engine::Vec2 inBowl = bowl->convertToNodeSpace(parent->convertToWorldSpace(sprite->getPosition()));
        if (bowlFruit->getBoundingBox().containsPoint(inBowl)) dropYogurt();
    } else if (tag == kStickTag) {
        // Each reported move of the stick counts as one stir, whatever its length.
        stir();
    } else if (blender && blender->getBoundingBox().containsPoint(sprite->getPosition())) {
        dropFruit(sprite);
    }
}

void GameLayer::touchEnded(widgets::MoveSprite* sprite, int tag) {
    // Runs for whichever sprite is let go; when no loop is playing, the call returns at once.
    stopStirSound();
}

void GameLayer::dropFruit(widgets::MoveSprite* fruit) {
    auto it = std::find_if(fruits.begin(), fruits.end(), [fruit](const auto& f) { return f.get() == fruit; });
    // A dropped fruit is no longer in the list, so further moves from the same drag end here and a
    // fruit goes in once.
    if (it == fruits.end()) return;
    // Keeps the fruit alive until this function returns, whatever reference the erase below gives
    // up.
    engine::Ptr<widgets::MoveSprite> held = fruit;
    audio()->playEffect(kSlideInSound);
    fruit->setTouchEnabled(false);
    fruit->setVisible(false);
    if (engine::Sprite* piece = engine::Sprite::create(food(fruit->getName() + "_s.png"))) {
        piece->setPosition({panelWidth() / 2 + kPieceOffset.x, kPieceOffset.y});
        panel->addChild(piece);
        piece->runAction(engine::MoveBy::create(kPieceDropSeconds, kPieceDrop));
        fruitPieces.emplace_back(piece);
    }
    fruits.erase(it);
    // Six fruits less one is five, which is the count right after the first drop. Later drops
    // leave four or fewer and do not touch the button, so one fruit is enough to start and more
    // are optional.
    if (fruits.size() == kFruitNames.size() - 1 && blender) blender->setTouchEnabled(true);
}

void GameLayer::onBlenderClicked(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended || !blender) return;
    // Switched off first, so a second tap cannot start another blend; the remaining fruits are
    // locked too, as the mix is now settled.
    blender->setTouchEnabled(false);
    for (const auto& fruit : fruits) fruit->setTouchEnabled(false);
    for (const auto& piece : fruitPieces) piece->setVisible(false);

    engine::Sprite* blending = engine::Sprite::create(food("mix1.png"));
    if (blending) {
        blending->setPosition(blender->getPosition());
        panel->addChild(blending);
        blending->runAction(loopOf("mix"));
    }
    unsigned blendSoundId = audio()->playEffect(kBlenderSound);
    engine::WeakPtr<engine::Sprite> blendingSprite = blending;
    // The sound's id travels in the closure, so after three seconds finishBlending stops exactly
    // this sound. The timer runs on the blending sprite, or on the panel if that picture failed to
    // load.
    runOn(blending, after(kBlendSeconds, [this, blendingSprite, blendSoundId] {
              if (blendingSprite) blendingSprite->setVisible(false);
              finishBlending(blendSoundId);
          }));
}

void GameLayer::finishBlending(unsigned blendSoundId) {
    audio()->stopEffectBySoundId(blendSoundId);
    if (blender) blender->setVisible(false);
    if (blenderCup) {
        // The same sprite turns into the pouring cup and shifts by (100, 50), from height 150 to
        // 200, to stand above the bowl at height 100.
        blenderCup->setTexture(food("pour_cup.png"));
        blenderCup->setPosition(blenderCup->getPosition() + kCupToPour);
    }
    pourJuice();
}

void GameLayer::pourJuice() {
    engine::Sprite* newBowl = engine::Sprite::create(food("bowl2.png"));
    if (newBowl) {
        newBowl->setPosition({panelWidth() / 2, kBowlY});
        panel->addChild(newBowl);
        bowl = newBowl;
    }
    if (blenderCup) {
        if (engine::Sprite* stream = engine::Sprite::create(food("pour1.png"))) {
            // With the anchor at its top right corner, the stream hangs down and to the left from
            // the given point in the cup.
            stream->setAnchorPoint({1, 1});
            stream->setPosition(kStreamPosition);
            blenderCup->addChild(stream);
            stream->runAction(loopOf("pour"));
            pourStream = stream;
        }
    }
    audio()->playEffect(kPourSound);

    engine::Sprite* fruitMix = newBowl ? engine::Sprite::create(food("fruit.png")) : nullptr;
    if (fruitMix) {
        fruitMix->setPosition({newBowl->getContentSize().width / 2, newBowl->getContentSize().height / 2});
        fruitMix->setScale(0);
        newBowl->addChild(fruitMix);
        bowlFruit = fruitMix;
    }
    // Ends the pouring for both branches below. With a mix sprite it follows the three seconds of
    // growth; without one the panel waits the same time, so the yogurt is offered in either case.
    auto grown = engine::CallFunc::create([this] {
        if (blenderCup) blenderCup->setVisible(false);
        if (pourStream) pourStream->setVisible(false);
        offerYogurt();
    });
    if (fruitMix) {
        fruitMix->runAction(engine::Sequence::create(engine::ScaleTo::create(kFruitGrowSeconds, 1), grown));
    } else {
        panel->runAction(engine::Sequence::create(engine::DelayTime::create(kFruitGrowSeconds), grown));
    }
}

void GameLayer::offerYogurt() {
    widgets::MoveSprite* pot = widgets::MoveSprite::create(food("yogurt_d.png"));
    if (!pot) return;
    pot->setPosition(kYogurtHome);
    // The tag is what makes touchMoved treat this sprite as the yogurt and not as a fruit.
    panel->addChild(pot, 0, kYogurtTag);
    pot->savePosition();
    pot->setTouchListener(this);
    yogurt = pot;
}

void GameLayer::dropYogurt() {
    if (!yogurt) return;
    // The pot leaves the player's hand here: it is switched off, shown with its pouring picture
    // and moved to a fixed spot, 80 right of the panel's middle.
    yogurt->setTouchEnabled(false);
    yogurt->setTexture(food("yogurt_u.png"));
    yogurt->setPosition({panelWidth() / 2 + kYogurtPouring.x, kYogurtPouring.y});

    engine::Sprite* pouring = engine::Sprite::create(food("yogurt1.png"));
    if (pouring) {
        // Read after the pot has been moved, so the stream starts at the pouring spot and not
        // where the finger was.
        pouring->setPosition(yogurt->getPosition());
        yogurt->getParent()->addChild(pouring);
        pouring->setVisible(false);
        pouring->runAction(loopOf("yogurt"));
    }
    audio()->playEffect(kPourSound);
    engine::WeakPtr<engine::Sprite> pouringSprite = pouring;
    auto poured = engine::CallFunc::create([this, pouringSprite] {
        if (bowlFruit) bowlFruit->setTexture(food("fruit2.png"));
        if (yogurt) yogurt->setVisible(false);
        if (pouringSprite) pouringSprite->setVisible(false);
        offerStick();
    });
    auto show = engine::CallFunc::create([pouringSprite] {
        if (pouringSprite) pouringSprite->setVisible(true);
    });
    // The stream stays hidden for 0.5 seconds and then shows for 3, so the stick is offered 3.5
    // seconds after the drop.
    runOn(pouring, engine::Sequence::create(engine::DelayTime::create(kYogurtWait), show,
                                            engine::DelayTime::create(kYogurtPourSeconds), poured));
}

void GameLayer::offerStick() {
    // The stick lives in the bowl and is sized by the mix, so without either of them there is no
    // stirring step.
    if (!bowlFruit || !bowl) return;
    engine::Size mix = bowlFruit->getContentSize();
    widgets::MoveSprite* spoon = widgets::MoveSprite::create(food("bangzi.png"), {0, 0, mix.width, mix.height});
    if (!spoon) return;
    spoon->setPosition({mix.width / 2, mix.height / 2});
    spoon->setAnchorPoint({0, 0});
    spoon->setTouchListener(this);
    spoon->setDoEnded(false);
    bowl->addChild(spoon, 0, kStickTag);
    stick = spoon;
}

void GameLayer::stir() {
    // Testing for equality makes the ending run once, on the hundredth move; moves before and
    // after it just count.
    if (++stirCount != kStirsToFinish) return;
    stopStirSound();
    if (stick) {
        stick->setTouchEnabled(false);
        stick->setVisible(false);
    }
    if (bowlFruit) bowlFruit->setTexture(food("fruit3.png"));
    // From here the game counts as finished, so the button must not report false during the
    // one-second pause.
    if (closeButton) closeButton->setTouchEnabled(false);
    runAction(after(kFinishedPause, [this] { closeLayer(true); }));
}

void GameLayer::stopStirSound() {
    // kNoSound marks that no loop is playing, which lets any path call this as often as it likes.
    if (stirSoundId == kNoSound) return;
    audio()->stopEffectBySoundId(stirSoundId);
    stirSoundId = kNoSound;
}

void GameLayer::onCloseClicked(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    audio()->playEffect(kCloseSound);
    if (closeButton) closeButton->setTouchEnabled(false);
    closeLayer(false);
}

void GameLayer::closeLayer(bool done) {
    // The first close wins: if the button was tapped and the last stir comes while the panel
    // shrinks, the later call is dropped and gameDone is not called twice.
    if (closing_) return;
    closing_ = true;
    if (closeButton) closeButton->setTouchEnabled(false);
    panel->runAction(
        engine::Sequence::create(engine::ScaleTo::create(kCloseSeconds, 0), engine::CallFunc::create([this, done] {
                                     // The callback or the removal may give up the last outside
                                     // reference to this layer, so it holds one on itself until
                                     // both are done.
                                     engine::Ptr<GameLayer> self = this;
                                     if (gameDone) gameDone(done);
                                     removeFromParent();
                                 })));
}

void GameLayer::onExit() {
    // The loop is played by the audio utility and not by a node, so taking the layer off the scene
    // would not by itself end it.
    stopStirSound();
    LayerColor::onExit();
}

// Once initAll has succeeded the panel exists, so the fallback always has a node to run on.
void GameLayer::runOn(engine::Node* node, engine::Action* action) {
    (node ? node : panel.get())->runAction(action);
}

}  // namespace scenes
