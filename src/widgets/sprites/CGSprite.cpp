/*
 * Makes a picture into a touchable, draggable sprite that reports touch phases and its dealings
 * with a set of response rectangles. A touch is accepted by the bounding box and, if asked for, by
 * the picture's pixels. Each move first places the sprite, then reports, then checks the
 * rectangles in two ways: by the judge position lying in one, and by the distance between centres.
 * The end checks the judge position once more before the sprite is pushed back into its area. Long
 * touch and click come from timers started when the touch begins.
 */
#include "widgets/sprites/CGSprite.h"

#include "engine/animation/ArmatureBone.h"
#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "widgets/sprites/DragPoint.h"
#include "widgets/sprites/PixelHit.h"

namespace widgets {

// checkRectEvents casts a track step straight to a RectEventType, so the numbers must agree. Only
// LEAVE is compared here; a value added to one enum needs the same number in the other.
static_assert(static_cast<int>(CGSprite::RectEventType::LEAVE) == static_cast<int>(ResponseTrack::Step::LEAVE),
              "the rectangle reports share the track's numbers");

namespace {
const char* const kLongTouchKey = "CGSprite.longTouch";
const char* const kClickKey = "CGSprite.click";
}  // namespace

CGSprite* CGSprite::create(const std::string& path) {
    auto* made = new CGSprite();
    if (made->init(path)) {
        made->autorelease();
        return made;
    }
    made->release();
    return nullptr;
}

CGSprite::~CGSprite() = default;

bool CGSprite::init(const std::string& path) {
    if (!Sprite::init() || !initWithFile(path)) return false;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return touchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { touchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { touchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) { touchCanceled(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    listener_ = listener;
    // The area is stored at creation, and adjustPostion uses this stored size instead of asking
    // the director again.
    areaSize_ = engine::Director::getInstance()->getVisibleSize();
    // Read after the picture is loaded; until another point is set, the sprite's anchor is what
    // gets judged against the rectangles.
    responsePoint_ = getAnchorPoint();
    initImageData(path);
    return true;
}

// --- Picture -----------------------------------------------------------------------------------------

void CGSprite::initImageData(const std::string& path) {
    pixelImage_ = engine::Image::load(path);
}

void CGSprite::setTextureAndImage(const std::string& path) {
    setTexture(path);
    if (pixelAble_) initImageData(path);
}

bool CGSprite::isTouchInImage(engine::Vec2 point) const {
    return PixelHit::isOpaqueAt(pixelImage_.get(), getContentSize(), point, kAlphaLimit);
}

// --- Position ----------------------------------------------------------------------------------------

void CGSprite::setAdjustPosOffset(float top, float bottom, float left, float right) {
    margins_ = {top, bottom, left, right};
}

void CGSprite::adjustPostion() {
    if (keepInArea_) setPosition(margins_.placeInside(*this, areaSize_));
}

engine::Vec2 CGSprite::getJudgePosition() const {
    return ResponseTrack::judgePosition(*this, responsePoint_, parentOrigin_);
}

engine::Vec2 CGSprite::inParent(engine::Vec2 world) const {
    return inParentOf(*this, world);
}

void CGSprite::onEnter() {
    Sprite::onEnter();
    // The parent's origin is taken on entering and kept for getJudgePosition. When none can be
    // found, the earlier value stays.
    if (auto origin = ResponseTrack::parentOrigin(*this)) parentOrigin_ = *origin;
}

void CGSprite::onExit() {
    Sprite::onExit();
}

// --- Response rectangles -----------------------------------------------------------------------------

void CGSprite::addResponseRect(const engine::Rect& rect) {
    if (!rects_.add(rect)) ENGINE_LOG("This rect is already exist. Please do not add it again!");
}

void CGSprite::addResponseRectByNode(engine::Node* node) {
    rects_.addNode(node);
}

void CGSprite::addResponseRectByBone(engine::ArmatureBone* bone) {
    if (!bone) return;
    engine::Node* display = bone->getDisplayRenderNode();
    if (!display) return;
    // Only the corner goes through the world transform. The size is the content size times the
    // bone's setup scale, so 100 by 50 at scale 0.5 gives 50 by 25 whatever the scale of the nodes
    // above. The rectangle is a snapshot and does not follow the bone afterwards.
    engine::AffineTransform toWorld = bone->getNodeToWorldTransform() * display->getNodeToParentTransform();
    const engine::BonePose& setup = bone->getBoneData().bone.setup;
    engine::Size size = display->getContentSize();
    rects_.add({toWorld.apply(engine::Vec2{0, 0}), {size.width * setup.scaleX, size.height * setup.scaleY}});
}

bool CGSprite::isContainRect(const engine::Rect& rect) const {
    return rects_.contains(rect);
}

int CGSprite::isInRect(engine::Vec2 point) const {
    return rects_.indexHolding(point);
}

// The sprite's box stays in its parent's space while the rectangles are in the world's, as the close test
// has always compared them.
int CGSprite::isContainRect() const {
    engine::Vec2 centre = getBoundingBox().center();
    const auto& rects = rects_.rects();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        // The first rectangle within reach wins, not the nearest: with a close distance of 30 and
        // centres 28 and 5 away, the result is index 0. A distance of exactly 30 still counts.
        if (rects[i].center().distance(centre) <= closeDistance_) return static_cast<int>(i);
    }
    return ResponseRects::kNone;
}

void CGSprite::removeRectById(int id) {
    rects_.removeById(id);
}

void CGSprite::removeAllRect() {
    rects_.removeAll();
}

engine::Node* CGSprite::getRectNodeById(int id) const {
    return rects_.nodeById(id);
}

void CGSprite::removeRectNodeById(int id) {
    rects_.forgetNode(id);
}

// --- Touch -------------------------------------------------------------------------------------------

void CGSprite::report(TouchEventType type, engine::Touch* touch) {
    if (!touchEventCallback) return;
    auto callback = touchEventCallback;
    callback(this, type, touch);
}

void CGSprite::reportRect(int index, RectEventType type) {
    if (!rectEventCallback) return;
    auto callback = rectEventCallback;
    callback(this, index, type);
}

// The grab point goes under where the finger was one event ago.
void CGSprite::placeDragPoint(engine::Touch* touch) {
    // The finger's location is converted to the parent's space, the one setPosition works in.
    setPosition(grabbedAt(*this, dragPoint_, inParent(touch->getPreviousLocation())));
}

bool CGSprite::touchBegan(engine::Touch* touch, engine::Event*) {
    if (!eventAble_ || !isVisible() || !getParent()) return false;
    if (!getBoundingBox().containsPoint(inParent(touch->getLocation()))) return false;
    // With the pixel test on, the touch takes a shorter path: the sprite does not jump to the grab
    // point and no click test is started.
    if (pixelAble_) {
        if (!isTouchInImage(convertToNodeSpace(touch->getLocation()))) return false;
        report(TouchEventType::BEGAN, touch);
        scheduleOnce([this](float elapsed) { longTouchCall(elapsed); }, kLongTouchSeconds, kLongTouchKey);
        return true;
    }
    // The jump to the grab point comes before beginPosition_ is stored, so it does not count as
    // travel and spoil a click.
    if (dragPoint_ != kNoDragPoint) placeDragPoint(touch);
    report(TouchEventType::BEGAN, touch);
    scheduleOnce([this](float elapsed) { longTouchCall(elapsed); }, kLongTouchSeconds, kLongTouchKey);
    // Cleared for each touch; a value left from the last one would let clickCall take a finger
    // still held down for a click.
    ended_ = false;
    beginPosition_ = getPosition();
    scheduleOnce([this](float elapsed) { clickCall(elapsed); }, kClickSeconds, kClickKey);
    return true;
}

void CGSprite::longTouchCall(float) {
    report(TouchEventType::LONG_TOUCH, nullptr);
}

// The end does not stop this test: a touch that ended or was cancelled in time, without travelling, is a click.
void CGSprite::clickCall(float) {
    // The travel is the sprite's, not the finger's, so a sprite that stays put passes however far
    // the finger slid. The click is reported when the timer fires, not at the release.
    if (ended_ && beginPosition_.distance(getPosition()) <= kClickSlack) report(TouchEventType::CLICK, nullptr);
}

void CGSprite::touchMoved(engine::Touch* touch, engine::Event*) {
    if (!eventAble_) return;
    if (dragAble_) {
        if (dragPoint_ != kNoDragPoint) {
            placeDragPoint(touch);
        } else {
            setPosition(getPosition() + touch->getDelta());
        }
    }
    // Reported after the sprite has been placed, so the callback reads the new position.
    report(TouchEventType::MOVED, touch);
    // Without a rectangle callback the track is not advanced, while the close test below still
    // keeps its state up to date.
    if (rectEventCallback) checkRectEvents();
    checkRectCloseEvent();
}

void CGSprite::checkRectEvents() {
    // The track gets the area as a function and hands back an index and a step, which go out as a
    // rectangle report.
    track_.move([this] { return isInRect(getJudgePosition()); }, responsCount_,
                [this](int area, ResponseTrack::Step step) { reportRect(area, static_cast<RectEventType>(step)); });
}

void CGSprite::checkRectCloseEvent() {
    int index = isContainRect();
    if (index != ResponseRects::kNone && !close_) {
        // Kept because on leaving, the search finds nothing and could not name the rectangle.
        // Going from near rectangle 0 straight to near rectangle 2 reports nothing, and the later
        // CLOSE_END names 0.
        closeIndex_ = index;
        close_ = true;
        reportRect(index, RectEventType::CLOSE);
    } else if (index == ResponseRects::kNone && close_) {
        close_ = false;
        reportRect(closeIndex_, RectEventType::CLOSE_END);
    }
}

void CGSprite::touchEnded(engine::Touch* touch, engine::Event*) {
    // Set before the eventAble_ test, as is the stopping of the timer, so a touch that ends while
    // events are off is still recorded as ended.
    ended_ = true;
    unschedule(kLongTouchKey);
    if (!eventAble_) return;
    report(TouchEventType::ENDED, touch);
    bool inside = getBoundingBox().containsPoint(inParent(touch->getLocation()));
    report(inside ? TouchEventType::ENDED_INSIDE : TouchEventType::ENDED_OUTSIDE, touch);
    // A release inside a rectangle is decided by the sprite's judge position, not by where the
    // finger is.
    int index = isInRect(getJudgePosition());
    if (index != ResponseRects::kNone) reportRect(index, RectEventType::RELEASED_INSIDE);
    // Comes last, because pushing the sprite back could move its judge position out of the
    // rectangle it was released in.
    adjustPostion();
}

void CGSprite::touchCanceled(engine::Touch* touch, engine::Event*) {
    ended_ = true;
    unschedule(kLongTouchKey);
    if (!eventAble_) return;
    report(TouchEventType::CANCELED, touch);
    // A cancelled drag is also pushed back into the area, but it gives no ENDED and no
    // RELEASED_INSIDE report.
    adjustPostion();
}

}  // namespace widgets
