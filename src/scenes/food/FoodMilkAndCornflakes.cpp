// The two foods made in several steps by one preparation item, the scene's current item, which changes picture,
// tag and role after each: powder box, kettle and cap for the bottle; cereal box, milk box and spoon for the bowl.
// It keeps the home of its first role throughout, so whatever it has become springs back to where the box stood.
#include <cstdio>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/helpers/CMVisibleRect.h"
#include "scenes/food/FoodScene.h"
#include "scenes/food/FoodSteps.h"
#include "widgets/sprites/MoveSprite.h"

namespace scenes {

using engine::Vec2;
using food::after;
using food::audio;
using framework::CMVisibleRect;
using widgets::MoveSprite;

namespace {
constexpr const char* kWaterSound = "sound/food/add water.mp3";
constexpr const char* kStirSound = "sound/food/stir the batter.mp3";
constexpr float kFrameSeconds = 0.1f;

constexpr const char* kBottle = "content/eat/milk/milk_bottle.png";
constexpr const char* kPowderBox = "content/eat/milk/milk_powder.png";
constexpr const char* kPowderBoxPouring = "content/eat/milk/milk_powder_1.png";
constexpr const char* kPowderStream = "content/eat/milk/milk_powde_%d.png";
constexpr const char* kKettle = "content/eat/milk/kettle.png";
constexpr const char* kKettlePouring = "content/eat/milk/kettle_1.png";
constexpr const char* kWaterStream = "content/eat/milk/water.png";
constexpr const char* kCap = "content/eat/milk/cap.png";
const Vec2 kBottleStart{900, 550};
// The bottle is held by the middle of its top edge, so a position read from it is its top, and the
// offsets below with y -50 put the pouring item 50 lower than that.
const Vec2 kBottleAnchor{0.5f, 1.0f};
const Vec2 kMilkItemStart{1200, 450};
const Vec2 kPowderOverBottle{80, -50};
const Vec2 kKettleOverBottle{100, -50};
const Vec2 kCapAnchor{0.5f, 0.9f};
const Vec2 kBottleShaken{320, 550};
const Vec2 kShake{0, 50};
constexpr float kShakeSeconds = 0.15f;
constexpr int kShakes = 5;

constexpr const char* kBowl = "content/eat/cornflakes/bowl.png";
constexpr const char* kBowlFront = "content/eat/cornflakes/bowl0_1.png";
constexpr const char* kBowlContents = "content/eat/cornflakes/cornflakes.png";
constexpr const char* kCerealBox = "content/eat/cornflakes/corn_flakes_1.png";
constexpr const char* kCerealBoxPouring = "content/eat/cornflakes/corn_flakes.png";
constexpr const char* kCerealParticles = "content/eat/cornflakes/poursugar.plist";
constexpr const char* kMilkBox = "content/eat/cornflakes/milkbox_1.png";
constexpr const char* kMilkBoxPouring = "content/eat/cornflakes/milkbox_2.png";
constexpr const char* kMilkStream = "content/eat/cornflakes/milk%d.png";
constexpr const char* kMixture = "content/eat/cornflakes/mixture_%d.png";
constexpr const char* kSpoon = "content/eat/cornflakes/spoon.png";
const Vec2 kBowlStart{950, 400};
const Vec2 kCornItemStart{1200, 480};
const Vec2 kCerealOverBowl{150, 180};
constexpr float kCerealTilt = -30;
const Vec2 kCerealSpout{10, 230};
constexpr float kCerealSpoutTurn = 30;
const Vec2 kMilkOverBowl{80, 80};
const Vec2 kSpoonAnchor{0.8f, 0.33f};
const Vec2 kSpoonBesideBowl{700, 0};
const Vec2 kStirHint{20, 0};
const Vec2 kBowlStirred{320, 400};
constexpr float kBowlToTableSeconds = 0.3f;

// The named pieces the bottle and the bowl show as they fill.
struct Part {
    const char* name;
    const char* picture;
    int z;
};
// All three are made hidden with the bottle and switched by name through showPiece, so a name
// changed here must change there too. Of the two fills the water has the higher z and covers the
// powder.
const Part kBottleParts[] = {
    {"cap", kCap, 0}, {"powder", "content/eat/milk/milk_powde_4.png", -2}, {"water", "content/eat/milk/milk.png", -1}};

// The format must hold exactly one %d: numbered(kPowderStream, 2) gives
// content/eat/milk/milk_powde_2.png. A result longer than 95 characters is cut short without a
// warning.
std::string numbered(const char* format, int n) {
    char text[96];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

engine::Vec2 middleOf(engine::Node* node) {
    return Vec2{node->getContentSize().width, node->getContentSize().height} * 0.5f;
}

// A picture at the middle of its parent, hidden or shown; null when the picture is missing.
engine::Sprite* addPiece(engine::Node* parent, const char* picture, int z, bool shown, const char* name = "") {
    // A missing picture costs no more than this piece, because showPiece passes over a name it
    // cannot find. The parent must not be null, since its size gives the place.
    engine::Sprite* piece = engine::Sprite::create(picture);
    if (!piece) {
        ENGINE_WARN("no picture %s", picture);
        return nullptr;
    }
    piece->setPosition(middleOf(parent));
    piece->setVisible(shown);
    piece->setName(name);
    parent->addChild(piece, z);
    return piece;
}

void showPiece(engine::Node* parent, const char* name, bool shown) {
    if (engine::Node* piece = parent ? parent->getChildByName(name) : nullptr) piece->setVisible(shown);
}

}  // namespace

// The current item, gone off to the right, comes back in its next role and is pointed at its target.
// The first item takes the place of what the last food left and slides in with its vessel; once there, both
// keep their places to come back to, and the item can be dragged, the hand showing it the way.
void FoodScene::bringInFirstItem(MoveSprite* vessel, const char* picture, Vec2 designPosition, int tag) {
    if (MoveSprite* left = currentItem.get()) left->removeFromParent();
    currentItem = addItem(picture, designPosition, tag);
    slideIn(vessel);
    engine::WeakPtr<MoveSprite> aim(vessel);
    slideIn(currentItem.get(), [this, aim] {
        MoveSprite* target = aim.get();
        if (target) target->savePosition();
        MoveSprite* item = currentItem.get();
        if (!item) return;
        // Saved after the slide, not at creation: the home must be the resting place, not the
        // start off to the right.
        item->savePosition();
        item->setEnable(true);
        if (target) pointFrom(item->getPosition(), target->getPosition());
    });
}

// Called once the item has finished leaving, so picture and tag change out of view. The new tag is
// what the touch reports will carry for the next step.
void FoodScene::slideBackInAs(const char* picture, int tag, Vec2 designPosition, MoveSprite* target) {
    MoveSprite* item = currentItem.get();
    if (!item) return;
    CMVisibleRect::setPosition(item, designPosition);
    item->setTexture(picture);
    item->setTag(tag);
    engine::WeakPtr<MoveSprite> aim(target);
    slideIn(item, [this, item, aim] {
        // Touch was turned off when the pouring began and comes back on here, at the end of the
        // slide, so that no drag can start a step while the item is on its way.
        item->setTouchEnabled(true);
        if (MoveSprite* at = aim.get()) pointFrom(item->getPosition(), at->getPosition());
    });
}

// Runs one whole pouring on the current item. After kPouringSeconds `filled` runs while the box is
// still over the target, and `gone` runs once it has slid away, the moment to turn it into the
// next item. For the powder, `filled` shows the powder in the bottle and `gone` brings the kettle.
// Without an item or a target neither callback runs.
void FoodScene::pourInto(MoveSprite* target, const Pouring& pouring, std::function<void()> filled,
                         std::function<void()> gone) {
    MoveSprite* box = currentItem.get();
    if (!box || !target) return;
    box->setTexture(pouring.pouringPicture);
    box->setTouchEnabled(false);
    box->setPosition(target->getPosition() + pouring.over);
    // The stream comes in two forms. Without frames it is a plain path, as for the water; with
    // frames it is a format, so the powder's {2, 3} starts on milk_powde_2.png and then alternates
    // 2 and 3, each for 0.1 seconds.
    const std::string first = pouring.frames.empty() ? pouring.stream : numbered(pouring.stream, pouring.frames[0]);
    if (engine::Sprite* stream = addPiece(box, first.c_str(), 0, true); stream && !pouring.frames.empty()) {
        std::vector<std::string> paths;
        for (int n : pouring.frames) paths.push_back(numbered(pouring.stream, n));
        stream->runAction(engine::RepeatForever::create(
            engine::Animate::create(engine::Animation::createWithFiles(paths, kFrameSeconds))));
    }
    audio()->playEffect(pouring.sound);
    box->runAction(after(kPouringSeconds,
                         [this, box, rest = pouring.restPicture, filled = std::move(filled), gone = std::move(gone)] {
                             // Takes away the stream, whose animation repeats for ever and would
                             // not end by itself. Any other child of the box would go with it.
                             box->removeAllChildren();
                             box->setTexture(rest);
                             filled();
                             slideOut(box, gone);
                         }));
}

// --- Milk -------------------------------------------------------------------------------------------

void FoodScene::milkGame() {
    MoveSprite* newBottle = addItem(kBottle, kBottleStart, kBottleTag);
    if (newBottle) {
        newBottle->setAnchorPoint(kBottleAnchor);
        for (const Part& part : kBottleParts) addPiece(newBottle, part.picture, part.z, false, part.name);
    }
    // Assigned even when the bottle could not be made, so that the later steps find null and stop
    // instead of meeting a bottle from an earlier round.
    bottle = newBottle;
    bringInFirstItem(newBottle, kPowderBox, kMilkItemStart, kPowderBoxTag);
}

void FoodScene::addPowder() {
    static const Pouring kPowder{kPowderBoxPouring, kPowderBox, kPowderOverBottle,
                                 kPowderStream,     {2, 3},     food::kPourSound};
    pourInto(
        bottle.get(), kPowder, [this] { showPiece(bottle.get(), "powder", true); }, [this] { changeToKettle(); });
}

void FoodScene::changeToKettle() {
    slideBackInAs(kKettle, kKettleTag, kMilkItemStart, bottle.get());
}

void FoodScene::addWater() {
    static const Pouring kWater{kKettlePouring, kKettle, kKettleOverBottle, kWaterStream, {}, kWaterSound};
    pourInto(
        bottle.get(), kWater, [this] { showPiece(bottle.get(), "water", true); }, [this] { changeToCap(); });
}

void FoodScene::changeToCap() {
    // The anchor is changed before slideBackInAs sets the position, so that (1200, 450) already
    // refers to the cap's new holding point.
    if (MoveSprite* item = currentItem.get()) item->setAnchorPoint(kCapAnchor);
    slideBackInAs(kCap, kCapTag, kMilkItemStart, bottle.get());
}

// The dragged cap is hidden, not removed, and the bottle's own cap piece is shown instead: as a
// child of the bottle it follows the move and the shaking. doStir starts when the move has ended.
void FoodScene::closeBottle() {
    MoveSprite* cap = currentItem.get();
    MoveSprite* target = bottle.get();
    if (!cap || !target) return;
    cap->setVisible(false);
    cap->setTouchEnabled(false);
    showPiece(target, "cap", true);
    target->runAction(engine::Sequence::create(
        engine::MoveTo::create(kSlideSeconds, CMVisibleRect::getPosition(kBottleShaken.x, kBottleShaken.y)),
        engine::CallFunc::create([this] { doStir(); })));
}

// Shakes the closed bottle; the spoon and stirCount have no part in it. Each move up is followed
// by its reverse, so after 5 * 2 * 0.15 = 1.5 seconds the bottle is back where it began, and that
// is the place saved as its home.
void FoodScene::doStir() {
    MoveSprite* target = bottle.get();
    if (!target) return;
    auto* shake = engine::MoveBy::create(kShakeSeconds, kShake);
    target->runAction(
        engine::Sequence::create(engine::Repeat::create(engine::Sequence::create(shake, shake->reverse()), kShakes),
                                 engine::CallFunc::create([this, target] {
                                     showPiece(target, "powder", false);
                                     target->setEnable(true);
                                     target->savePosition();
                                     pointToMouth(target);
                                 })));
}

// --- Cornflakes -------------------------------------------------------------------------------------

void FoodScene::cornGame() {
    MoveSprite* newBowl = addItem(kBowl, kBowlStart, kBowlTag);
    if (newBowl) {
        // Contents and front share z 0, so the order of adding matters: the front goes in second
        // and is drawn over the contents.
        addPiece(newBowl, kBowlContents, 0, false, "in");
        addPiece(newBowl, kBowlFront, 0, true);
    }
    bowl = newBowl;
    bringInFirstItem(newBowl, kCerealBox, kCornItemStart, kCerealBoxTag);
}

// Unlike the milk, the cereal falls as particles from a tipped box, so tipOver does the work of
// pourInto. The order is the same: touch off, pouring, contents shown, slide out, next item.
void FoodScene::pourCornflakes() {
    static const Tipping kCereal{kCerealTilt,      kCerealBoxPouring, kCerealBox,
                                 kCerealParticles, kCerealSpout,      kCerealSpoutTurn};
    MoveSprite* box = currentItem.get();
    MoveSprite* target = bowl.get();
    if (!box || !target) return;
    box->setTouchEnabled(false);
    box->setPosition(target->getPosition() + kCerealOverBowl);
    tipOver(box, kCereal, [this, box] {
        showPiece(bowl.get(), "in", true);
        slideOut(box, [this] { changeToMilk(); });
    });
}

void FoodScene::changeToMilk() {
    slideBackInAs(kMilkBox, kMilkBoxTag, kCornItemStart, bowl.get());
}

void FoodScene::pourMilk() {
    static const Pouring kMilk{kMilkBoxPouring, kMilkBox, kMilkOverBowl, kMilkStream, {0, 1, 2}, kWaterSound};
    pourInto(
        bowl.get(), kMilk,
        [this] {
            if (auto* contents = bowl ? bowl->getChildByName<engine::Sprite>("in") : nullptr) {
                contents->setTexture(numbered(kMixture, 1));
            }
        },
        [this] { pourEnd(); });
}

// The spoon may go anywhere in the bowl and stays where it is let go.
void FoodScene::pourEnd() {
    MoveSprite* spoon = currentItem.get();
    MoveSprite* target = bowl.get();
    if (!spoon || !target) return;
    spoon->setTexture(kSpoon);
    spoon->setTag(kSpoonTag);
    // Taken once, as the bowl stands now. It stays right because stir moves the bowl only after it
    // has turned off touch on the spoon.
    spoon->setRect(target->getBoundingBox());
    spoon->setAnchorPoint(kSpoonAnchor);
    spoon->setPosition(target->getPosition() + kSpoonBesideBowl);
    spoon->setDoEnded(false);
    slideIn(spoon, [this, spoon] {
        spoon->setTouchEnabled(true);
        if (MoveSprite* stirred = bowl.get()) {
            pointFrom(spoon->getPosition() - kStirHint, stirred->getPosition() + kStirHint, false);
        }
    });
}

// Every move of the spoon counts. The count is only reset once the stirring is done, so a stirring left for
// another tab goes on where it stopped next time.
void FoodScene::stir() {
    // With 40 moves to a mixture and 2 stages, move 1 starts the sound, moves 2 to 39 only count,
    // move 40 gives stage 1 and mixture_2, and move 80 gives stage 2 and mixture_3 and ends the
    // stirring.
    ++stirCount;
    if (stirCount == 1) stirSoundId = audio()->playEffect(kStirSound);
    if (stirCount % kMovesPerMixture != 0) return;
    if (stirSoundId != kNoSound) {
        audio()->stopEffectBySoundId(stirSoundId);
        stirSoundId = audio()->playEffect(kStirSound);
    }
    int stage = stirCount / kMovesPerMixture;
    MoveSprite* target = bowl.get();
    if (auto* contents = target ? target->getChildByName<engine::Sprite>("in") : nullptr) {
        contents->setTexture(numbered(kMixture, stage + 1));
    }
    if (stage != kMixtureStages) return;
    if (stirSoundId != kNoSound) audio()->stopEffectBySoundId(stirSoundId);
    stirSoundId = kNoSound;
    stirCount = 0;
    MoveSprite* spoon = currentItem.get();
    // The count is back at 0, so a further move would begin a new stirring; the spoon is switched
    // off before anything slides.
    if (spoon) spoon->setTouchEnabled(false);
    if (!target) return;
    target->runAction(
        engine::MoveTo::create(kBowlToTableSeconds, CMVisibleRect::getPosition(kBowlStirred.x, kBowlStirred.y)));
    // The bowl's move and the spoon's slide start together, and the bowl's new home is saved when
    // the slide ends. That is its resting place as long as the slide takes no less than
    // kBowlToTableSeconds.
    slideOut(spoon, [this] {
        MoveSprite* stirred = bowl.get();
        if (!stirred) return;
        stirred->savePosition();
        stirred->setEnable(true);
        pointToMouth(stirred);
    });
}

// The id is kept: the next fortieth move stops it again and starts it afresh.
void FoodScene::stopStirSound() {
    if (stirSoundId != kNoSound) audio()->stopEffectBySoundId(stirSoundId);
}

}  // namespace scenes
