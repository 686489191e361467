/*
 * Moves a picture with the finger and tells its owner about touch phases and the skeleton slots
 * its response point passes. init registers a listener that leaves touches for others too, and
 * onEnter stores the parent's origin that getJudgePosition hands on. Each drag step places the
 * picture, reports the move and then gives the track the slot test to run at the new place.
 * Registered rectangles sit in a list of their own, apart from the slots.
 */
#include "widgets/sprites/MoveIconSprite.h"

#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "widgets/sprites/DragPoint.h"

namespace widgets {

// checkAreas casts a track step straight to a RectEventType, so enums numbered apart would report
// the wrong event.
static_assert(static_cast<int>(MoveIconSprite::RectEventType::LEAVE) == static_cast<int>(ResponseTrack::Step::LEAVE),
              "the rectangle reports share the track's numbers");

MoveIconSprite* MoveIconSprite::create(const std::string& path) {
    auto* made = new MoveIconSprite();
    if (made->init(path)) {
        made->autorelease();
        return made;
    }
    made->release();
    return nullptr;
}

MoveIconSprite::~MoveIconSprite() = default;

bool MoveIconSprite::init(const std::string& path) {
    if (!Sprite::init() || !initWithFile(path)) return false;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return touchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { touchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { touchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) { touchCanceled(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    listener_ = listener;
    return true;
}

void MoveIconSprite::onEnter() {
    Sprite::onEnter();
    auto origin = ResponseTrack::parentOrigin(*this);
    if (!origin) return;
    parentOrigin_ = *origin;
    // Each entry with a parent origin puts the response point back on the anchor, so a custom
    // point has to be set after the node has entered.
    responsePoint_ = getAnchorPoint();
}

void MoveIconSprite::onExit() {
    Sprite::onExit();
}

// --- Areas -----------------------------------------------------------------------------------------

void MoveIconSprite::addResponseRect(const engine::Rect& rect) {
    if (!rects_.add(rect)) ENGINE_LOG("This rect is already exist. Please do not add it again!");
}

void MoveIconSprite::addResponseRectByNode(engine::Node* node) {
    rects_.addNode(node);
}

void MoveIconSprite::addResponseRectByBone(engine::SkeletonNode* skeleton, const std::vector<std::string>& names) {
    if (!skeleton) return;
    // Names are appended in order, so a second call continues the numbering: after three slots the
    // next name gets index 3.
    for (const std::string& name : names) slots_.push_back({skeleton, skeleton->findSlot(name)});
}

void MoveIconSprite::removeAllRect() {
    rects_.removeAll();
    // removeRectById leaves the slots alone; they go only here, and numbering then starts again at
    // 0.
    slots_.clear();
}

void MoveIconSprite::removeRectById(int id) {
    rects_.removeById(id);
}

engine::Node* MoveIconSprite::getRectNodeById(int id) const {
    return rects_.nodeById(id);
}

void MoveIconSprite::removeRectNodeById(int id) {
    rects_.forgetNode(id);
}

bool MoveIconSprite::isContainRect(const engine::Rect& rect) const {
    return rects_.contains(rect);
}

engine::Rect MoveIconSprite::getSlotBoundingBox(const engine::Slot* slot) const {
    if (!slot) return {};
    const engine::QuadCorners& corners = slot->getCorners();
    // With bottom left (10, 20), bottom right x 110 and top left y 70, the box starts at (10, 20)
    // and is 115 wide and 60 high.
    return {corners.bottomLeft,
            {corners.bottomRight.x - corners.bottomLeft.x + kSlotBoxExtraWidth,
             corners.topLeft.y - corners.bottomLeft.y + kSlotBoxExtraHeight}};
}

int MoveIconSprite::isInRect(engine::Vec2 point) const {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const SlotArea& area = slots_[i];
        if (!area.slot || !area.skeleton) continue;
        // Where slots overlap, the one registered first wins.
        if (getSlotBoundingBox(area.slot).containsPoint(point)) return static_cast<int>(i);
    }
    return ResponseRects::kNone;
}

engine::Vec2 MoveIconSprite::getJudgePosition() const {
    return ResponseTrack::judgePosition(*this, responsePoint_, parentOrigin_);
}

// --- Touch -------------------------------------------------------------------------------------------

void MoveIconSprite::report(TouchEventType type) {
    if (!touchEventCallBack) return;
    // Copied because the member is public and the callback may assign a new one while it runs.
    auto callback = touchEventCallBack;
    callback(this, type);
}

void MoveIconSprite::reportRect(int index, RectEventType type) {
    if (!rectEventCallBack) return;
    auto callback = rectEventCallBack;
    callback(this, index, type);
}

engine::Vec2 MoveIconSprite::inParent(engine::Vec2 world) const {
    return inParentOf(*this, world);
}

bool MoveIconSprite::touchBegan(engine::Touch* touch, engine::Event*) {
    if (!eventAble_) return false;
    // No hit test comes first: a touch anywhere is claimed and brings the anchor under the finger,
    // even when dragging is off.
    setPosition(inParent(touch->getLocation()));
    return true;
}

void MoveIconSprite::touchMoved(engine::Touch* touch, engine::Event*) {
    if (!eventAble_ || !dragAble_) return;
    if (dragPoint_ != kNoDragPoint) {
        // Uses the touch's previous location, so a picture held by its drag point stands one move
        // event behind the finger.
        setPosition(grabbedAt(*this, dragPoint_, inParent(touch->getPreviousLocation())));
    } else {
        setPosition(getPosition() + touch->getDelta());
    }
    report(TouchEventType::MOVED);
    if (rectEventCallBack) checkAreas();
}

// Leaving reports the entered id, which is the area's index plus one.
void MoveIconSprite::checkAreas() {
    track_.move([this] { return isInRect(getJudgePosition()); }, responsCount_,
                [this](int area, ResponseTrack::Step step) {
                    bool leaving = step == ResponseTrack::Step::LEAVE;
                    reportRect(leaving ? area + 1 : area, static_cast<RectEventType>(step));
                });
}

void MoveIconSprite::touchEnded(engine::Touch* touch, engine::Event*) {
    if (!eventAble_) return;
    report(TouchEventType::ENDED);
    // This tests the finger, while the slot test below uses the response point, so a release can
    // count as outside the picture and still inside a slot.
    bool inside = getBoundingBox().containsPoint(inParent(touch->getLocation()));
    report(inside ? TouchEventType::ENDED_INSIDE : TouchEventType::ENDED_OUTSIDE);
    int index = isInRect(getJudgePosition());
    if (index != ResponseRects::kNone) reportRect(index, RectEventType::RELEASED_INSIDE);
}

void MoveIconSprite::touchCanceled(engine::Touch*, engine::Event*) {
    if (eventAble_) report(TouchEventType::CANCELED);
}

}  // namespace widgets
