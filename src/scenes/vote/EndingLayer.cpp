/*
 * Lays out a strip, a parade of pictures, a podium and a text line during init, then leaves
 * everything but the strip at rest until startAnimation is called. From there each stage starts
 * the next through an action callback: the parade's end brings in the podium, the podium's arrival
 * starts the repeated climb steps, and the last step shows the second line and sets the timer for
 * finish. rankIndex_ carries the climber's place from step to step and ends the repetition at 0.
 */
#include "scenes/vote/EndingLayer.h"

#include <cstdio>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/helpers/CMVisibleRect.h"

namespace scenes {

namespace {
using engine::Vec2;
using framework::CMVisibleRect;

constexpr const char* kBeginRank = "EndingLayer::beginRank";
const Vec2 kCentre{320, 480};
const Vec2 kParadeStart{-680, 480};
const Vec2 kParadeTravel{4000, 0};
constexpr float kRankPictureGap = 1200;
constexpr float kSecondPictureLag = 120;
const Vec2 kPodiumStart{-680, 520};
const Vec2 kPodiumTravel{1000, 0};
constexpr float kPodiumSeconds = 1;
constexpr float kTopPlateY = 279;
constexpr float kPlateGap = 60;
constexpr float kPlaceLabelX = 80;
constexpr float kPlaceLabelRaise = 5;
const Vec2 kLineHidden{320, -380};  // below the bottom edge, out of sight
constexpr float kLineWait = 1;
constexpr float kLineMoveSeconds = 0.5f;
constexpr float kFirstLineHold = 7;
constexpr float kSecondLineHold = 2.5f;
constexpr float kPlacePulseHalf = 0.3f;

// A picture that is missing still gives a node, so that the show plays on without it.
engine::Sprite* pictureOrBlank(const std::string& path) {
    if (engine::Sprite* sprite = engine::Sprite::create(path)) return sprite;
    ENGINE_WARN("ranking show: no picture %s", path.c_str());
    return engine::Sprite::create();
}

// Both overloads cut a result off after 95 characters.
std::string formatted(const char* format, int number) {
    char path[96];
    std::snprintf(path, sizeof path, format, number);
    return path;
}

std::string formatted(const char* format, const char* text) {
    char path[96];
    std::snprintf(path, sizeof path, format, text);
    return path;
}
}  // namespace

// The layer comes back autoreleased, so the caller must add it to a parent or hold it before the
// pool drains.
EndingLayer* EndingLayer::create() {
    auto* layer = new EndingLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool EndingLayer::init() {
    if (!initWithColor({0, 0, 0, 0})) return false;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Claiming the touch is what makes the swallowing work: if this returned false, the touch
    // would go on to the scene beneath.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    initThings();
    return true;
}

void EndingLayer::initThings() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();

    strip_ = engine::Sprite::create();
    strip_->setContentSize(visible);
    // The strip must be placed before its scrolling starts, because the position read then is the
    // one each pass jumps back to.
    CMVisibleRect::setPosition(strip_.get(), kCentre);
    addChild(strip_.get());
    float stripWidth = 0;
    for (int i = 0; i < 2; ++i) {
        engine::Sprite* copy = pictureOrBlank(kStrip);
        stripWidth = copy->getContentSize().width;
        copy->setPosition(i * stripWidth + kCentre.x, kCentre.y);
        strip_->addChild(copy);
    }
    // Two copies side by side: jumping back by one picture's width after each pass looks like one endless stage.
    strip_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(kStripSeconds, {-stripWidth, 0}), engine::Place::create(strip_->getPosition()))));

    parade_ = engine::Sprite::create();
    parade_->setContentSize(visible);
    CMVisibleRect::setPosition(parade_.get(), kParadeStart);
    addChild(parade_.get());
    for (int j = 0; j < 3; ++j) {
        engine::Sprite* picture = pictureOrBlank(formatted(kRankPicture, j + 1));
        // The parade travels right, so later pictures trail to the left: x is 320, then -1000 (320
        // - 1200 - 120), then -2080.
        float x = kCentre.x - kRankPictureGap * j - (j == 1 ? kSecondPictureLag : 0);
        picture->setPosition(x, kCentre.y);
        parade_->addChild(picture);
    }

    podium_ = pictureOrBlank(kPodium);
    // The later move of 1000 brings the podium from x -680 to 320, the centre.
    CMVisibleRect::setPosition(podium_.get(), kPodiumStart);
    addChild(podium_.get());
    for (int k = 0; k < 4; ++k) {
        engine::Sprite* name = pictureOrBlank(formatted(kContestant, kNames[k]));
        // Rows run down from 279 in steps of 60: 279, 219, 159 and 99.
        name->setPosition(podium_->getContentSize().width * 0.5f, kTopPlateY - kPlateGap * k);
        podium_->addChild(name, 1);
        names_.emplace_back(name);
        engine::Sprite* place = pictureOrBlank(formatted(kContestant, kPlaces[k]));
        // Labels are separate sprites from the names. The climb is handed only names_, so each
        // label keeps its row while the contestants change places.
        place->setPosition(kPlaceLabelX, name->getPositionY() + kPlaceLabelRaise);
        podium_->addChild(place, 2);
        places_.emplace_back(place);
    }

    textLine_ = pictureOrBlank(kFirstLine);
    // Anchored at its lower edge, the line waits at -380 and rises by 500 to stand 120 above the
    // bottom.
    textLine_->setAnchorPoint({0.5f, 0});
    CMVisibleRect::setPosition(textLine_.get(), kLineHidden, framework::Design, framework::Bottom);
    addChild(textLine_.get());
}

// The parade and the first line run side by side. The line is finished after 1 + 0.5 + 7 + 0.5 = 9
// seconds, before the parade's 15, so the sprite is free again when the second line needs it.
void EndingLayer::startAnimation() {
    parade_->runAction(engine::Sequence::create(engine::MoveBy::create(kParadeSeconds, kParadeTravel),
                                                engine::CallFunc::create([this] { showRank(); })));
    showText(1);
}

void EndingLayer::showText(int line) {
    float hold = line == 1 ? kFirstLineHold : kSecondLineHold;
    std::string voice = formatted(kVoice, line);
    engine::Sprite* text = textLine_.get();
    // The way down is a second sequence started with the voice, so hold counts from the moment the
    // voice begins. The moves are relative and cancel out, which brings the sprite back to its
    // hidden place; a call made while an earlier line is still moving would add its rise to that
    // one.
    text->runAction(engine::Sequence::create(
        engine::DelayTime::create(kLineWait), engine::MoveBy::create(kLineMoveSeconds, {0, kLineRise}),
        engine::CallFunc::create([text, voice, hold] {
            framework::CMAudioUtil::getInstance()->playEffect(voice);
            text->runAction(engine::Sequence::create(engine::DelayTime::create(hold),
                                                     engine::MoveBy::create(kLineMoveSeconds, {0, -kLineRise})));
        })));
}

void EndingLayer::showRank() {
    podium_->runAction(
        engine::Sequence::create(engine::EaseBackOut::create(engine::MoveBy::create(kPodiumSeconds, kPodiumTravel)),
                                 engine::CallFunc::create([this] {
                                     // The first step is made by hand, because the schedule waits
                                     // a full interval before its first call.
                                     beginRank(0);
                                     schedule([this](float dt) { beginRank(dt); }, kStepInterval, kBeginRank);
                                 })));
}

void EndingLayer::beginRank(float) {
    framework::CMAudioUtil::getInstance()->playEffect(kStepSound);
    // Steps run with climber 3, 2 and 1. rankIndex_ changes only when the climb reports back, so a
    // climb must finish within kStepInterval; otherwise the next step would start again with the
    // same climber.
    int climber = rankIndex_;
    RankClimb::climbOnePlace(this, names_, climber, [this, climber] {
        // The label of the row just reached pulses: climber 3 moves up to index 2, which is "3rd".
        if (engine::Sprite* place = places_[climber - 1].get()) place->runAction(RankClimb::pulse(kPlacePulseHalf));
        rankIndex_ = climber - 1;
        // At 0 the contestant stands on top. The schedule has to end here, since another step
        // would look up places_ at index -1.
        if (rankIndex_ > 0) return;
        // The first line has long gone down by now, so the picture is changed out of sight.
        textLine_->setTexture(kSecondLine);
        showText(2);
        unschedule(kBeginRank);
        runAction(engine::Sequence::create(engine::DelayTime::create(kLastStepToEnd),
                                           engine::CallFunc::create([this] { finish(); })));
    });
}

void EndingLayer::finish() {
    // The callback may take the overlay off the stage itself; it stays alive until it has removed itself.
    engine::Ptr<EndingLayer> self(this);
    // The callback runs while the layer is still attached. With none set, the layer just removes
    // itself.
    if (endFunction_) endFunction_();
    removeFromParent();
}

}  // namespace scenes
