// What every food game shares (the items sliding in, the hint, the dispatch by tag, the mouth, eating and
// refusing) and the two games made ready in one step each: the apple is peeled by rubbing, the cone filled by
// tipping the scoop over it.
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/CheckBox.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/hand/TipHand.h"
#include "framework/helpers/CMVisibleRect.h"
#include "framework/helpers/GameHelper.h"
#include "scenes/food/FoodScene.h"
#include "scenes/food/FoodSteps.h"
#include "scribble/ScribblePercentSprite.h"
#include "widgets/sprites/MoveSprite.h"

namespace scenes {

using engine::Vec2;
using food::after;
using food::audio;
using food::kPourSound;
using framework::CMVisibleRect;
using widgets::MoveSprite;

namespace {
constexpr const char* kEating = "chi";
constexpr const char* kDrinking = "chi2";
constexpr const char* kRefusing = "jujue";
constexpr const char* kIdle = "daiji";
constexpr const char* kAfterEating = "sound/effect/after eat.mp3";
const std::vector<std::string> kBabySounds{"sound/effect/baby1.mp3", "sound/effect/baby3.mp3",
                                           "sound/effect/baby4.mp3"};

// Slides are relative moves: before any shift CMVisibleRect adds, an item placed at x 1020 comes
// to rest at 1020 - 700 = 320. slideOut uses the negated value.
const Vec2 kSlide{-700, 0};
const Vec2 kRefusedFlight{800, 0};
// Half the width of the rubbing hint: it runs from 20 left of the apple to 20 right of it.
const Vec2 kRub{20, 0};
constexpr float kPopScale = 0.2f;

constexpr const char* kAppleBody = "content/eat/apple/apple_1.png";
constexpr const char* kPeeledApple = "content/eat/apple/apple_2.png";
constexpr const char* kPeelBrush = "content/pen/del_empty_brush.png";
constexpr const char* kPeelParticles = "content/eat/apple/peel.plist";
const Vec2 kAppleStart{1020, 400};

constexpr const char* kCone = "content/eat/ice/ice.png";
constexpr const char* kFilledCone = "content/eat/ice/ice_1.png";
constexpr const char* kScoop = "content/eat/ice/1.png";
constexpr const char* kScoopParticles = "content/eat/ice/poursugar.plist";
const Vec2 kConeStart{1020, 550};
// With this anchor the cone's position is a point 82% of the way up its picture, so the mouth test
// and the place where it is held for eating go by its upper part, not its middle.
const Vec2 kConeAnchor{0.5f, 0.82f};
const Vec2 kScoopStart{1200, 450};
const Vec2 kScoopOverCone{100, 200};
constexpr float kScoopTilt = -100;
// Given in the scoop's own space, because the particles become its child and tilt with it. The
// turn below is added to that tilt: -100 + 110 leaves them 10 degrees from upright.
const Vec2 kScoopSpout{30, 107};
constexpr float kScoopSpoutTurn = 110;

// The peel loop is the table's, not the scene's: one at most, wherever it was started.
unsigned peelSoundId = FoodScene::kNoSound;

// What the baby does with each food at the mouth and once it has eaten it.
enum class Leftover { Nothing, Contents, Water };
struct Meal {
    int tag;
    const char* animation;
    const char* sound;  // none for the cone
    // Chooses the point that atMouth is added to. With the mouth's lower edge running from {300,
    // 200} to {400, 200}, the apple is held at {410, 205} and the bowl, measured from the middle,
    // at {350, 185}.
    bool fromLeftCorner;
    Vec2 atMouth;  // from the left corner, or from the middle, of the mouth's lower edge
    // Null keeps the picture the food already has; a null pop means nothing springs up beside it.
    const char* emptyPicture;
    const char* pop;
    Leftover leftover;
    // Distance to the right that the empty food travels once eaten.
    float leaveBy;
};
constexpr const char* kMunching = "sound/eating.mp3";
constexpr const char* kDrinkingSound = "sound/food/drink.mp3";
constexpr const char* kAppleCore = "content/eat/apple/apple_3.png";
constexpr const char* kEmptyCup = "content/eat/ice/cup.png";
constexpr const char* kIcePop = "content/eat/ice/ice_2.png";
constexpr const char* kMilkPop = "content/eat/milk/waterlogging.png";
const Meal kMeals[] = {
    {FoodScene::kPeeledAppleTag, kEating, kMunching, true, {110, 5}, kAppleCore, nullptr, Leftover::Nothing, 1000},
    {FoodScene::kIceConeTag, kEating, nullptr, false, {0, 0}, kEmptyCup, kIcePop, Leftover::Nothing, 700},
    {FoodScene::kBowlTag, kDrinking, kDrinkingSound, false, {0, -15}, nullptr, nullptr, Leftover::Contents, 700},
    {FoodScene::kBottleTag, kDrinking, kDrinkingSound, false, {0, 45}, nullptr, kMilkPop, Leftover::Water, 700},
};

// Also serves as the test for whether a tag is a food at all: a null result means it can't be
// eaten.
const Meal* mealOf(int tag) {
    for (const Meal& meal : kMeals) {
        if (meal.tag == tag) return &meal;
    }
    return nullptr;
}

}  // namespace

// --- Shared ---------------------------------------------------------------------------------------

MoveSprite* FoodScene::addItem(const std::string& picture, Vec2 designPosition, int tag) {
    // The item starts disabled so that it can't be dragged during its slide; whoever slides it in
    // must enable it afterwards. A picture that fails to load gives null, which slideIn and
    // slideOut accept.
    MoveSprite* item = MoveSprite::create(picture);
    if (!item) {
        ENGINE_ERROR("no item %s", picture.c_str());
        return nullptr;
    }
    CMVisibleRect::setPosition(item, designPosition);
    item->setEnable(false);
    item->setTouchListener(this);
    item->setTag(tag);
    itemLayer->addChild(item);
    return item;
}

// An empty callback runs the bare move. With a null item nothing runs at all, the callback
// included, so no step that must happen should depend on an item that may have failed to load.
void FoodScene::slideBy(engine::Node* item, Vec2 by, std::function<void()> then) {
    if (!item) return;
    auto* move = engine::MoveBy::create(kSlideSeconds, by);
    item->runAction(
        then ? static_cast<engine::Action*>(engine::Sequence::create(move, engine::CallFunc::create(std::move(then))))
             : move);
}

void FoodScene::slideIn(engine::Node* item, std::function<void()> arrived) {
    slideBy(item, kSlide, std::move(arrived));
}

void FoodScene::slideOut(engine::Node* item, std::function<void()> gone) {
    slideBy(item, -kSlide, std::move(gone));
}

bool FoodScene::isOver(MoveSprite* item, engine::Node* target) const {
    // Position and box are compared without any conversion, so both items must share a parent, as
    // those from addItem do. Only the dragged item's position counts, not its outline, and a
    // missing item or target is simply not a hit.
    return item && target && target->getBoundingBox().containsPoint(item->getPosition());
}

void FoodScene::pointFrom(Vec2 from, Vec2 to, bool jumpBack) {
    if (hintHand) hintHand->doMoveAnimation(from, to, jumpBack);
}

// To the middle of the mouth's lower edge.
void FoodScene::pointToMouth(engine::Node* food) {
    engine::Rect mouth = slotRect(kMouthSlot);
    // A mouth rectangle without width means there is nothing to point at, so the hint stays as it
    // was.
    if (!food || mouth.size.width <= 0) return;
    pointFrom(food->getPosition(), {mouth.getMidX(), mouth.getMinY()});
}

void FoodScene::hideHint() {
    if (hintHand) hintHand->setVisible(false);
}

engine::ParticleSystem* FoodScene::addEffect(const char* file, engine::Node* parent, Vec2 position, int z) {
    // A null parent is treated like a file that fails to load: a warning and a null result.
    engine::ParticleSystem* particles = parent ? engine::ParticleSystem::create(file) : nullptr;
    if (!particles) {
        ENGINE_WARN("no particles %s", file);
        return nullptr;
    }
    particles->setPosition(position);
    parent->addChild(particles, z, 0);
    // Only the latest effect is remembered. Call removeEffect before adding another, or the
    // earlier one stays on its parent with nothing here to take it off.
    effect = particles;
    return particles;
}

void FoodScene::removeEffect() {
    if (engine::ParticleSystem* particles = effect.get()) particles->removeFromParent();
    effect = nullptr;
}

// Runs tilt, pour, wait and righting as one sequence on the item itself, so the steps end with the
// item and the lambdas can hold it as a plain pointer. The settings are copied into them because
// they run long after this call returns. The poured callback is called unconditionally and must
// not be empty.
void FoodScene::tipOver(MoveSprite* item, const Tipping& tipping, std::function<void()> poured) {
    auto pour = [this, item, tipping] {
        if (tipping.pouringPicture) item->setTexture(tipping.pouringPicture);
        audio()->playEffect(kPourSound);
        if (engine::ParticleSystem* particles = addEffect(tipping.particles, item, tipping.spout, 1)) {
            particles->setRotation(tipping.spoutTurn);
        }
    };
    auto righted = [this, item, tipping, poured = std::move(poured)] {
        // An absolute angle, while the tilt was relative: the item is expected to start upright.
        // It is upright, free of particles and back in its rest picture before the callback runs,
        // so the callback may move it on at once.
        item->setRotation(0);
        removeEffect();
        if (tipping.restPicture) item->setTexture(tipping.restPicture);
        poured();
    };
    item->runAction(engine::Sequence::create(engine::RotateBy::create(food::kTipSeconds, tipping.tilt),
                                             engine::CallFunc::create(pour), engine::DelayTime::create(kPouringSeconds),
                                             engine::CallFunc::create(righted)));
}

void FoodScene::stopPeelSound() {
    // The id is cleared after stopping, so calling this again, or with no loop running, does
    // nothing.
    if (peelSoundId == kNoSound) return;
    audio()->stopEffectBySoundId(peelSoundId);
    peelSoundId = kNoSound;
}

void FoodScene::touchBegan(MoveSprite*, int) {
    hideHint();
}

// The dispatch by tag: the apron onto the dress, a food to the mouth, the spoon on every move, and the rest onto
// the item each is poured or put on.
void FoodScene::touchMoved(MoveSprite* sprite, int tag) {
    // The target is a pointer to a member, read anew on each move, so one static table serves
    // every scene and always sees the item currently on the table. A target that doesn't exist yet
    // fails isOver and its action is not run.
    struct Drop {
        int tag;
        engine::WeakPtr<MoveSprite> FoodScene::*target;
        void (FoodScene::*action)();
    };
    static const Drop kDrops[] = {
        {kCerealBoxTag, &FoodScene::bowl, &FoodScene::pourCornflakes},
        {kMilkBoxTag, &FoodScene::bowl, &FoodScene::pourMilk},
        {kIceScoopTag, &FoodScene::iceCup, &FoodScene::fillCone},
        {kCapTag, &FoodScene::bottle, &FoodScene::closeBottle},
        {kKettleTag, &FoodScene::bottle, &FoodScene::addWater},
        {kPowderBoxTag, &FoodScene::bottle, &FoodScene::addPowder},
    };
    if (tag == kApronTag) {
        putApronOn();
    } else if (tag == kSpoonTag) {
        stir();
    } else if (mealOf(tag)) {
        if (isInMouth(sprite)) eat(sprite, tag);
    }
    // Moves keep arriving while the finger drags, so an action has to guard itself against
    // starting twice; fillCone does so by turning the scoop's touch off first. Tags without a row
    // fall through.
    for (const Drop& drop : kDrops) {
        if (drop.tag == tag && isOver(sprite, (this->*drop.target).get())) (this->*drop.action)();
    }
}

void FoodScene::touchEnded(MoveSprite*, int tag) {
    if (tag == kSpoonTag) stopStirSound();
}

// --- The mouth ------------------------------------------------------------------------------------

// Each food that reaches the mouth draws once; the tabs wait until the baby has had time to answer.
bool FoodScene::isInMouth(MoveSprite* food) {
    // More than a test: a hit locks the tabs, schedules their return and may start the refusal.
    // Call it only when the food is really to be offered, and eat on true. Both outcomes turn the
    // food's touch off, so that further moves don't draw again.
    engine::Slot* lips = model_ ? model_->findSlot(kMouthSlot) : nullptr;
    if (!food || !lips || !lips->getCorners().toRect().containsPoint(food->getPosition())) return false;
    enableTabs(false);
    runAction(after(kTabsOffSeconds, [this] { enableTabs(true); }));
    // Draws up to kLastRefusal are refusals: if it were 20, a draw of 20 would refuse and 21 would
    // let the food through.
    if (framework::GameHelper::getInstance()->getRandNum(1, 100) > kLastRefusal) return true;
    refuse(food);
    return false;
}

// The tab is unselected but still remembered, so that choosing it again starts the game afresh.
void FoodScene::refuse(MoveSprite* food) {
    // Relies on isInMouth having just found the mouth on the model, which is why model_ is used
    // unchecked here but checked again in the delayed part.
    food->setTouchEnabled(false);
    model_->setAnimation(0, kRefusing, false);
    food->runAction(engine::MoveBy::create(kLeaveSeconds, kRefusedFlight));
    runAction(after(kRefusalSeconds, [this] {
        if (model_) model_->setAnimation(0, kIdle, true);
        // Clears the whole table, not just the refused food, so the other items of the game go
        // too.
        itemLayer->removeAllChildren();
        unselectCurrentTab();
    }));
}

void FoodScene::eat(MoveSprite* food, int tag) {
    const Meal* meal = mealOf(tag);
    engine::Slot* mouth = model_ ? model_->findSlot(kMouthSlot) : nullptr;
    if (!meal || !mouth) return;
    const engine::QuadCorners& corners = mouth->getCorners();
    // The middle takes its height from the left corner alone; a tilted mouth would not shift it up
    // or down.
    Vec2 edge = meal->fromLeftCorner ? corners.bottomLeft
                                     : Vec2{(corners.bottomLeft.x + corners.bottomRight.x) / 2, corners.bottomLeft.y};
    if (meal->sound) audio()->playEffect(meal->sound);
    food->setTouchEnabled(false);
    food->setPosition(edge + meal->atMouth);
    model_->setAnimation(0, meal->animation, true);
    // The wait runs on the model, not on the food, so the food may be removed before it ends. The
    // weak pointer then comes back empty and the finish is skipped.
    engine::WeakPtr<MoveSprite> eaten(food);
    model_->runAction(after(kEatingSeconds, [this, eaten, tag] {
        if (MoveSprite* sprite = eaten.get()) finishEating(sprite, tag);
    }));
}

void FoodScene::finishEating(MoveSprite* food, int tag) {
    const Meal* meal = mealOf(tag);
    if (!meal) return;
    playBabySound();
    if (model_) model_->setAnimation(0, kIdle, true);
    audio()->playEffect(kAfterEating);
    if (meal->emptyPicture) food->setTexture(meal->emptyPicture);
    // What was put into the bowl hangs under it as children, so dropping them all empties it; the
    // bottle loses only the child named "water" and keeps the rest.
    if (meal->leftover == Leftover::Contents) food->removeAllChildren();
    if (meal->leftover == Leftover::Water) food->removeChildByName("water", true);
    engine::WeakPtr<engine::Sprite> pop;
    // The pop grows from a fifth of its size to full size in the same time as the food takes to
    // leave, and is removed when the food has gone. It is held weakly because the table may be
    // cleared in between.
    if (engine::Sprite* picture = meal->pop ? engine::Sprite::create(meal->pop) : nullptr) {
        picture->setPosition(food->getPosition());
        picture->setScale(kPopScale);
        itemLayer->addChild(picture);
        picture->runAction(engine::EaseBounceOut::create(engine::ScaleTo::create(kLeaveSeconds, 1.0f)));
        pop = picture;
    }
    food->runAction(engine::Sequence::create(engine::MoveBy::create(kLeaveSeconds, {meal->leaveBy, 0}),
                                             engine::CallFunc::create([this, pop] {
                                                 if (engine::Sprite* picture = pop.get()) picture->removeFromParent();
                                                 unselectCurrentTab();
                                                 // Unlike after a refusal, the tab is forgotten as
                                                 // well as unselected.
                                                 currentTab = nullptr;
                                             })));
}

void FoodScene::playBabySound() {
    audio()->playRandomEffect(kBabySounds);
}

// --- The apple --------------------------------------------------------------------------------------

void FoodScene::appleGame() {
    engine::Sprite* apple = engine::Sprite::create(kAppleBody);
    // The peeled picture is loaded up front because its size sets the size of the canvas. Without
    // either picture the game doesn't start.
    engine::Texture2D* peeled = engine::Director::getInstance()->getTextureCache()->addImage(kPeeledApple);
    if (!apple || !peeled) {
        ENGINE_ERROR("no apple %s or %s", kAppleBody, kPeeledApple);
        return;
    }
    CMVisibleRect::setPosition(apple, kAppleStart);
    itemLayer->addChild(apple);
    scribble::ScribblePercentSprite* canvas = scribble::ScribblePercentSprite::create(peeled->getContentSize());
    if (canvas) {
        // The canvas lies centred on the unpeeled apple and the brush paints the peeled picture
        // onto it, so rubbing seems to take the peel off. For an apple of 300 by 280 its centre
        // goes to {150, 140}. As a child it slides in with the apple.
        canvas->useTarget(kPeeledApple);
        canvas->useBrush(kPeelBrush, scribble::Scribble::Paint);
        canvas->setPosition(Vec2{apple->getContentSize().width, apple->getContentSize().height} * 0.5f);
        apple->addChild(canvas);
        canvas->setPercentage(kPeeledShare);
        engine::WeakPtr<engine::Sprite> body(apple);
        // The callbacks hold the apple weakly, so a touch reported after it has been removed does
        // nothing.
        canvas->setScribbleDone([this, body](bool done, scribble::ScribblePercentSprite*) {
            if (engine::Sprite* sprite = body.get()) peelDone(done, sprite);
        });
        canvas->setTouchBegan([this, body] {
            if (engine::Sprite* sprite = body.get()) peelStart(sprite);
        });
        peelCanvas = canvas;
    }
    slideIn(apple, [this, apple] { appleArrived(apple); });
}

void FoodScene::appleArrived(engine::Sprite* apple) {
    // Enabling the canvas is what opens the check in peelStart; until then rubbing makes no sound
    // or shavings.
    if (scribble::ScribblePercentSprite* canvas = peelCanvas.get()) canvas->enable();
    pointFrom(apple->getPosition() - kRub, apple->getPosition() + kRub, false);
}

// The canvas hears every touch that nothing above it took, from its first frame on; peeling starts only once the
// apple has arrived, and a second finger replaces the first one's sound and shavings.
void FoodScene::peelStart(engine::Sprite* apple) {
    scribble::ScribblePercentSprite* canvas = peelCanvas.get();
    if (!canvas || !canvas->isEnabled()) return;
    // The old loop must be stopped before its id is overwritten below, otherwise nothing could
    // stop it any more. The old shavings go for the same reason.
    stopPeelSound();
    removeEffect();
    addEffect(kPeelParticles, getUILayer(), apple->getPosition());
    hideHint();
    peelSoundId = audio()->playEffect(kPourSound, true);
}

void FoodScene::peelDone(bool done, engine::Sprite* apple) {
    stopPeelSound();
    removeEffect();
    // When the rub ends without enough being peeled, only the sound and shavings stop; the apple
    // and its canvas stay for another try.
    if (!done) return;
    // A draggable sprite takes the apple's place. It copies the apple's position directly instead
    // of going through addItem, whose design position would be converted again, and it needs no
    // enabling since it doesn't slide. The copy has to be made before the apple is removed.
    MoveSprite* peeled = MoveSprite::create(kPeeledApple);
    if (peeled) {
        peeled->setPosition(apple->getPosition());
        peeled->savePosition();
        peeled->setTouchListener(this);
        itemLayer->addChild(peeled);
        peeled->setTag(kPeeledAppleTag);
        peeledApple = peeled;
    }
    apple->removeFromParent();
    pointToMouth(peeled);
}

// --- The ice cream ---------------------------------------------------------------------------------

void FoodScene::iceGame() {
    MoveSprite* cone = addItem(kCone, kConeStart, kIceConeTag);
    if (cone) cone->setAnchorPoint(kConeAnchor);
    MoveSprite* scoop = addItem(kScoop, kScoopStart, kIceScoopTag);
    // Stored before the slides start, because the arrival callback finds both items through these
    // members.
    iceCup = cone;
    iceScoop = scoop;
    slideIn(cone);
    // Both slides start together and last equally long, so the scoop's arrival serves for both.
    // Positions are saved only now; earlier they would still be the starting places to the right.
    // The cone stays disabled until it is filled.
    slideIn(scoop, [this] {
        MoveSprite* cup = iceCup.get();
        MoveSprite* spoon = iceScoop.get();
        if (cup) cup->savePosition();
        if (!spoon) return;
        spoon->savePosition();
        spoon->setEnable(true);
        if (cup) pointFrom(spoon->getPosition(), cup->getPosition());
    });
}

void FoodScene::fillCone() {
    static const Tipping kScoopOverTheCone{kScoopTilt, nullptr, nullptr, kScoopParticles, kScoopSpout, kScoopSpoutTurn};
    MoveSprite* scoop = iceScoop.get();
    MoveSprite* cone = iceCup.get();
    if (!scoop || !cone) return;
    // Comes first so that later moves over the cone don't start a second pour.
    scoop->setTouchEnabled(false);
    // The scoop is fixed relative to the cone, wherever it was dropped: with the cone at {320,
    // 550} it goes to {420, 750}.
    scoop->setPosition(cone->getPosition() + kScoopOverCone);
    tipOver(scoop, kScoopOverTheCone, [this, scoop] {
        if (MoveSprite* cup = iceCup.get()) cup->setTexture(kFilledCone);
        // The cone becomes draggable only when the scoop has slid away. From then on its tag sends
        // it through the mouth branch of touchMoved like the other foods.
        slideOut(scoop, [this] {
            MoveSprite* cup = iceCup.get();
            if (!cup) return;
            cup->savePosition();
            cup->setEnable(true);
            pointToMouth(cup);
        });
    });
}

}  // namespace scenes
