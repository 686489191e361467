/*
 * Lays out item nodes in rows or columns inside a container at least as large as the view, clips
 * them to the view, and scrolls them by finger, glide or timed slide. Changes to items or spacing
 * mark the layout dirty, and doLayout measures again before drawing or before a requested slide.
 * Scrolling shifts the container along one axis, and a release outside lowerBound_ and upperBound_
 * starts a spring back. Touch handlers drive the drag and the press, update() runs the slides, and
 * scrollCallback reports the stages to the scene.
 */
#include "widgets/grid/GridView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "widgets/grid/Adapter.h"

namespace widgets {

using engine::Node;
using engine::Vec2;

namespace {
const char* const kDecelerateKey = "GridView.decelerate";

// Marks the first tick of an automatic scroll. It is one flag for every grid, so two grids sliding at once share
// a single AUTO_START report.
bool firstAutoTick = true;

float sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}
}  // namespace

GridView* GridView::create(const engine::Size& size) {
    auto* grid = new GridView();
    if (grid->initWithSize(size)) {
        grid->autorelease();
        return grid;
    }
    grid->release();
    return nullptr;
}

GridView::~GridView() = default;

bool GridView::initWithSize(const engine::Size& size) {
    if (!Layer::init()) return false;
    viewSize_ = size;
    stride_ = static_cast<int>(size.height);
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    container_ = engine::Layer::create();
    container_->setContentSize(size);
    container_->setIgnoreAnchorPointForPosition(false);
    // Anchored at its top left corner, the container keeps its first cells in place when the
    // content grows, and extends downward or to the right.
    container_->setAnchorPoint({0, 1});
    container_->setPosition(0, size.height);
    addChild(container_, 1);
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

// --- Set-up -----------------------------------------------------------------------------------------

void GridView::setDirection(int direction, int count) {
    // A count below one would divide by zero when the grid is counted.
    count = std::max(count, 1);
    // The count fixes the cells across the scroll axis; countRowAndCol derives the other dimension
    // from the number of items. The stride is one view length along the axis, the page that
    // getAdjustDistance snaps to.
    if (direction == HORIZONTAL) {
        direction_ = HORIZONTAL;
        rows_ = count;
        stride_ = static_cast<int>(viewSize_.width);
    } else {
        direction_ = VERTICAL;
        columns_ = count;
        stride_ = static_cast<int>(viewSize_.height);
    }
}

void GridView::setMarginTop(float margin) {
    marginTop_ = margin;
    markDirty();
}

void GridView::setMarginRight(float margin) {
    marginRight_ = margin;
    markDirty();
}

void GridView::setHSpace(float space) {
    hSpace_ = space;
    markDirty();
}

void GridView::setVSpace(float space) {
    vSpace_ = space;
    markDirty();
}

void GridView::setAdapter(Adapter* adapter) {
    adapter_ = adapter;
}

void GridView::setTouchEnabled(bool enabled) {
    // The old listener goes first, so enabling twice does not make each touch arrive twice.
    if (listener_) {
        getEventDispatcher()->removeEventListener(listener_);
        listener_ = nullptr;
    }
    if (!enabled) return;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return touchBegin(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { touchMove(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { touchEnd(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) { touchCancel(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    listener_ = listener;
}

// --- Items ------------------------------------------------------------------------------------------

void GridView::addGridChild(Node* node) {
    if (!node) return;
    items_.emplace_back(node);
    // The cell has no place of its own yet; the next layout pass gives it one.
    container_->addChild(node);
    markDirty();
}

void GridView::addGridChildren(const std::vector<Node*>& nodes) {
    for (Node* node : nodes) addGridChild(node);
}

void GridView::removeItem(Node* node) {
    if (!node) return;
    // A category tab touched by a second finger replaces the cells under the first: that press ends here,
    // while its cell is still in the grid.
    if (pressed_.get() == node && isItem(node)) cancelPress();
    auto found = std::find(items_.begin(), items_.end(), node);
    if (found == items_.end()) return;
    // This reference keeps the node alive after its entry is erased, so that it can still be taken
    // off its parent.
    engine::Ptr<Node> item = *found;
    items_.erase(found);
    item->removeFromParent();
    markDirty();
}

bool GridView::isItem(Node* node) const {
    return std::find(items_.begin(), items_.end(), node) != items_.end();
}

Node* GridView::getItemNode(long index) const {
    if (index < 1 || index > static_cast<long>(items_.size())) return nullptr;
    return items_[static_cast<std::size_t>(index - 1)].get();
}

void GridView::refresh() {
    markDirty();
    if (adapter_) adapter_->refresh();
}

// --- Offsets ----------------------------------------------------------------------------------------

void GridView::setContentOffset(float offset) {
    if (isHorizontal()) {
        container_->setPosition(offset, viewSize_.height);
    } else {
        container_->setPosition(0, viewSize_.height + offset);
    }
}

float GridView::getContentOffset() const {
    return isHorizontal() ? container_->getPositionX() : container_->getPositionY() - viewSize_.height;
}

// The offset that shows the end of the content: a 400 high view over 900 of content gives 500, a
// 600 wide view over 1000 gives -400. The bounds come from the last layout.
float GridView::getMaxOffset() const {
    return isHorizontal() ? lowerBound_ : upperBound_ - viewSize_.height;
}

float GridView::axisPosition() const {
    return isHorizontal() ? container_->getPositionX() : container_->getPositionY();
}

Vec2 GridView::alongAxis(Vec2 delta) const {
    return isHorizontal() ? Vec2{delta.x, 0} : Vec2{0, delta.y};
}

Vec2 GridView::alongAxis(float distance) const {
    return isHorizontal() ? Vec2{distance, 0} : Vec2{0, distance};
}

// Drags, glides and slides all pass through here, so scrollEnabled_ stops each of them at this one
// point.
void GridView::moveContainer(Vec2 delta) {
    if (scrollEnabled_) container_->setPosition(container_->getPosition() + delta);
}

void GridView::pushContainer(Vec2 delta) {
    moveContainer(delta);
    // A running automatic scroll still goes the rest of its distance from wherever the finger or the glide put
    // the cells, instead of snapping back to where it meant to end.
    if (autoScrolling_ && scrollEnabled_) autoTarget_ += isHorizontal() ? delta.x : delta.y;
}

bool GridView::isOutOfOffset() const {
    float p = axisPosition();
    return p < lowerBound_ || p > upperBound_;
}

// --- Slides -----------------------------------------------------------------------------------------

void GridView::scrollToLeftAndTop(float duration, bool jumpFirst) {
    requestedDuration_ = duration;
    requestedJumpFirst_ = jumpFirst;
    requestedSide_ = START;
    slideRequested_ = true;
}

void GridView::scrollToRightAndBottom(float duration, bool jumpFirst) {
    requestedDuration_ = duration;
    requestedJumpFirst_ = jumpFirst;
    requestedSide_ = END;
    slideRequested_ = true;
}

void GridView::scrollToLeftAndTop() {
    // Jumping to the far end first makes the slide run across the whole content.
    if (requestedJumpFirst_) setContentOffset(getMaxOffset());
    // A container at x = -300 has 300 to go; in a 400 high view one at y = 700 has -300. The clamp
    // gives 0 when the cells are already at or past the start.
    float distance = isHorizontal() ? std::max(-container_->getPositionX(), 0.0f)
                                    : std::min(viewSize_.height - container_->getPositionY(), 0.0f);
    startAutoScroll(distance, requestedDuration_);
}

void GridView::scrollToRightAndBottom() {
    if (requestedJumpFirst_) setContentOffset(0);
    const engine::Size& content = container_->getContentSize();
    // From the start, a 600 wide view over 1000 of content gives -400, and a 400 high view over
    // 900 gives 500. Content that fits the view gives 0.
    float distance = isHorizontal() ? std::min(viewSize_.width - content.width - container_->getPositionX(), 0.0f)
                                    : std::max(content.height - container_->getPositionY(), 0.0f);
    startAutoScroll(distance, requestedDuration_);
}

void GridView::scrollContentOffset() {
    if (requestedSide_ == START) {
        scrollToLeftAndTop();
    } else {
        scrollToRightAndBottom();
    }
}

void GridView::startRequestedSlide() {
    // Scenes ask for the entrance slide at init, before any drawing pass has measured the cells.
    doLayout();
    scrollContentOffset();
}

void GridView::startAutoScroll(float distance, float seconds) {
    // No time to spend means a jump: the cells move at once and no AUTO states are reported. This
    // also keeps the division below from meeting a zero.
    if (seconds <= 0) {
        moveContainer(alongAxis(distance));
        remaining_ = 0;
        autoScrolling_ = false;
        return;
    }
    remaining_ = distance;
    autoSpeed_ = distance / seconds;
    autoTarget_ = axisPosition() + distance;
    autoScrolling_ = true;
}

void GridView::autoScroll(float dt) {
    if (firstAutoTick) {
        firstAutoTick = false;
        scrollCallback(AUTO_START);
    }
    // A slide of 400 in 0.8 s runs at 500 a second, or about 8.3 per frame at 60 frames a second.
    // A slide of length 0 has a step of 0 and arrives on its first tick.
    float step = autoSpeed_ * dt;
    remaining_ -= step;
    // The steps add up with rounding: a hair short of the target counts as there, so that a slide of 0.8 s
    // arrives on the frame at which 0.8 s have passed.
    bool arrived = step > 0 ? remaining_ <= kArrivalSlack : remaining_ >= -kArrivalSlack;
    if (!arrived) {
        moveContainer(alongAxis(step));
        scrollCallback(AUTO_SCROLLING);
        return;
    }
    autoScrolling_ = false;
    firstAutoTick = true;
    // The last move is measured from the actual position, which drops the rounding of the earlier
    // steps. It comes before the report, so the listener reads the final offset.
    moveContainer(alongAxis(autoTarget_ - axisPosition()));
    scrollCallback(AUTO_END);
}

void GridView::update(float dt) {
    if (slideRequested_) {
        // The slide waits until the counter has passed 1. Once started, it takes its first step in
        // this same update, through the autoScroll call below.
        if (requestTicks_ > 1) {
            slideRequested_ = false;
            requestTicks_ = 0;
            startRequestedSlide();
        }
        ++requestTicks_;
    }
    if (autoScrolling_) autoScroll(dt);
}

void GridView::scrollCallback(ScrollState state) {
    if (!scrollStateCallback) return;
    // Calling a copy lets the listener replace or clear scrollStateCallback while it is still
    // running.
    auto callback = scrollStateCallback;
    callback(state, getContentOffset());
}

// --- Release: spring back, snap and glide -----------------------------------------------------------

void GridView::countAdjustDistance() {
    float p = axisPosition();
    if (p < lowerBound_) {
        startAutoScroll(lowerBound_ - p, kReturnSeconds);
    } else if (p > upperBound_) {
        startAutoScroll(upperBound_ - p, kReturnSeconds);
    } else if (paging_) {
        startAutoScroll(getAdjustDistance(), kReturnSeconds);
    }
}

float GridView::getAdjustDistance() const {
    Vec2 moved = alongAxis(container_->getPosition() - dragStart_);
    int d = static_cast<int>(isHorizontal() ? moved.x : moved.y);
    if (stride_ <= 0) return 0;
    // With a stride of 400, a drag of 150 goes back by 150, one of 250 goes on by 150, and one of
    // 850 goes back by 50 to the second page. Exactly half a page goes on. Negative drags mirror
    // this.
    int r = std::abs(d) % stride_;
    if (r == 0) return 0;
    if (r < stride_ / 2) return static_cast<float>(-r) * sign(static_cast<float>(d));
    return static_cast<float>(stride_ - r) * sign(static_cast<float>(d));
}

// Works per tick and not per second: velocity_ is the distance of the last touch move and shrinks
// by the same factor each time. The glide ends when it is slow or leaves the bounds, and the
// release logic then springs back or snaps.
void GridView::decelerateScrolling(float) {
    velocity_ *= kDeceleration;
    pushContainer(velocity_);
    bool resting = std::abs(velocity_.x) <= kRestingSpeed && std::abs(velocity_.y) <= kRestingSpeed;
    if (resting || isOutOfOffset()) {
        unschedule(kDecelerateKey);
        handleReleaseLogic(nullptr);
    }
}

// --- Touch ------------------------------------------------------------------------------------------

engine::Rect GridView::getViewRect() const {
    // Touches arrive in world coordinates, so the view is measured there too, with the scales of
    // all its ancestors multiplied in.
    Vec2 origin = convertToWorldSpace({0, 0});
    float scaleX = getScaleX(), scaleY = getScaleY();
    for (Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        scaleX *= ancestor->getScaleX();
        scaleY *= ancestor->getScaleY();
    }
    // A mirrored grid has its origin on the right edge. With the origin at 500 and a scaled width
    // of -300, the rectangle becomes 200 to 500.
    if (scaleX < 0) {
        origin.x += viewSize_.width * scaleX;
        scaleX = -scaleX;
    }
    if (scaleY < 0) {
        origin.y += viewSize_.height * scaleY;
        scaleY = -scaleY;
    }
    return {origin, {viewSize_.width * scaleX, viewSize_.height * scaleY}};
}

Node* GridView::getTouchNode(engine::Touch* touch) const {
    Vec2 location = touch->getLocation();
    // Cells are tested in list order, so the earlier one wins where two overlap. A touch in a gap
    // finds null, yet it can still drag the grid.
    for (const auto& item : items_) {
        engine::Rect box{item->convertToWorldSpace({0, 0}), item->getContentSize()};
        if (box.containsPoint(location)) return item.get();
    }
    return nullptr;
}

void GridView::pressItem(Node* item) {
    pressed_ = item;
    if (adapter_ && item) adapter_->itemDown(item);
}

void GridView::cancelPress() {
    engine::Ptr<Node> item = pressed_.lock();
    // Cleared before the adapter is told, so a nested call finds no press left to cancel.
    pressed_ = nullptr;
    if (adapter_ && item) adapter_->itemCancel(item);
}

bool GridView::touchBegin(engine::Touch* touch, engine::Event*) {
    if (!isVisible() || !getViewRect().containsPoint(touch->getLocation())) return false;
    // A finger put down catches sliding cells where they are.
    autoScrolling_ = false;
    // A second finger must not leave the first one's cell dimmed, nor let both lifts click.
    cancelPress();
    movedDistance_ = 0;
    velocity_ = {};
    // Paging measures the whole drag from here.
    dragStart_ = container_->getPosition();
    pressItem(getTouchNode(touch));
    return true;
}

void GridView::touchMove(engine::Touch* touch, engine::Event*) {
    Vec2 delta = touch->getDelta();
    // Just the latest move is kept, so a lift glides at the speed the finger had at the end.
    velocity_ = alongAxis(delta);
    if (getViewRect().containsPoint(touch->getLocation())) {
        handleMoveLogic(touch);
    } else {
        handleReleaseLogic(touch);
    }
    if (movedDistance_ > kClickSlop) return;
    // This adds up the path and not the displacement: 3 to the right and 3 back count as 6.
    // Movement across the scroll axis counts as well, so a sideways stroke also gives up the
    // click.
    movedDistance_ += delta.length();
    if (movedDistance_ > kClickSlop) cancelPress();
}

void GridView::handleMoveLogic(engine::Touch* touch) {
    // The container moves before the report, so the listener reads the new offset.
    pushContainer(alongAxis(touch->getDelta()));
    if (dragging_) {
        scrollCallback(DRAGGING);
        return;
    }
    dragging_ = true;
    scrollCallback(DRAG_START);
}

void GridView::handleReleaseLogic(engine::Touch*) {
    dragging_ = false;
    countAdjustDistance();
}

void GridView::touchEnd(engine::Touch* touch, engine::Event*) {
    // Reported before the spring back is set up, while the offset is still the one the finger
    // left.
    scrollCallback(RELEASED);
    handleReleaseLogic(touch);
    movedDistance_ = 0;
    engine::Ptr<Node> item = pressed_.lock();
    pressed_ = nullptr;
    if (item) {
        if (adapter_) adapter_->itemUp(item);
        // Looked up after itemUp, since that hook may have taken the cell out of the grid; such a
        // cell gets no click. The position passed on is 1-based.
        auto found = std::find(items_.begin(), items_.end(), item);
        if (itemClick_ && found != items_.end()) {
            auto click = itemClick_;
            click(this, static_cast<long>(found - items_.begin()) + 1);
        }
    }
    if (inertia_) schedule([this](float dt) { decelerateScrolling(dt); }, kDecelerateKey);
}

// A cancelled touch springs back like a lift, but it neither clicks nor starts a glide.
void GridView::touchCancel(engine::Touch* touch, engine::Event*) {
    scrollCallback(RELEASED);
    handleReleaseLogic(touch);
    cancelPress();
}

// --- Layout -----------------------------------------------------------------------------------------

void GridView::doLayout() {
    // However many items or margins have changed since the last pass, they cost one measurement.
    if (!layoutDirty_) return;
    updateAllItemsPosition();
    layoutDirty_ = false;
}

void GridView::updateAllItemsPosition() {
    // The order matters: the totals need the row and column counts, and both layouts start from
    // the height of the resized container.
    countRowAndCol();
    // Content never counts as smaller than the view. When all cells fit, both bounds are equal,
    // and any drag springs back.
    engine::Size content{std::max(viewSize_.width, getTotalWidth()), std::max(viewSize_.height, getTotalHeight())};
    container_->setContentSize(content);
    if (isHorizontal()) {
        upperBound_ = 0;
        lowerBound_ = viewSize_.width - content.width;
        horizontalLayout();
    } else {
        upperBound_ = content.height;
        lowerBound_ = viewSize_.height;
        verticalLayout();
    }
}

void GridView::countRowAndCol() {
    int count = static_cast<int>(items_.size());
    if (isHorizontal()) {
        // Rounds up, so a part-filled line counts: 7 items in lines of 3 make (7 + 2) / 3 = 3
        // lines, and no items make 0.
        columns_ = (count + rows_ - 1) / rows_;
    } else {
        rows_ = (count + columns_ - 1) / columns_;
    }
}

Node* GridView::itemAt(int column, int row) const {
    // Horizontal grids number their cells down each column, vertical ones along each row. With 3
    // cells to a line, the second cell of the third line is index 2 * 3 + 1 = 7. Places past the
    // last item give null.
    std::size_t index = static_cast<std::size_t>(isHorizontal() ? column * rows_ + row : row * columns_ + column);
    return index < items_.size() ? items_[index].get() : nullptr;
}

float GridView::columnWidth(int column) const {
    float width = 0;
    for (int row = 0; row < rows_; ++row) {
        if (Node* item = itemAt(column, row)) width = std::max(width, item->getContentSize().width);
    }
    return width;
}

float GridView::rowHeight(int row) const {
    float height = 0;
    for (int column = 0; column < columns_; ++column) {
        if (Node* item = itemAt(column, row)) height = std::max(height, item->getContentSize().height);
    }
    return height;
}

float GridView::getTotalWidth() const {
    float total = marginLeft_ + marginRight_;
    for (int column = 0; column < columns_; ++column) total += columnWidth(column);
    // Three columns have two gaps. The clamp stops an empty grid from subtracting one.
    return total + hSpace_ * static_cast<float>(std::max(columns_ - 1, 0));
}

float GridView::getTotalHeight() const {
    float total = marginTop_ + marginBottom_;
    for (int row = 0; row < rows_; ++row) total += rowHeight(row);
    return total + vSpace_ * static_cast<float>(std::max(rows_ - 1, 0));
}

namespace {
// A cell of 100 x 80 with its left at 20 and its top at 400 is centred on (70, 360).
void placeByCentre(Node* item, float left, float top) {
    const engine::Size& size = item->getContentSize();
    item->setIgnoreAnchorPointForPosition(false);
    item->setAnchorPoint({0.5f, 0.5f});
    item->setPosition(left + size.width / 2, top - size.height / 2);
}
}  // namespace

// Column by column, each filled top to bottom; the cells of a column are left-aligned.
void GridView::horizontalLayout() {
    float x = marginLeft_;
    // The y axis points up, so the layout starts at the content height and works downward.
    float top = container_->getContentSize().height - marginTop_;
    for (int column = 0; column < columns_; ++column) {
        float y = top;
        for (int row = 0; row < rows_; ++row) {
            Node* item = itemAt(column, row);
            if (!item) continue;
            placeByCentre(item, x, y);
            engine::logf(engine::LogLevel::Debug, "x = %f,y = %f", item->getPositionX(), item->getPositionY());
            // Each cell steps down by its own height, so cells of unequal height do not line up
            // across columns, while the next column starts clear of the widest cell.
            y -= item->getContentSize().height + vSpace_;
        }
        x += columnWidth(column) + hSpace_;
    }
}

// Row by row, each filled left to right; the cells of a row are top-aligned.
void GridView::verticalLayout() {
    float y = container_->getContentSize().height - marginTop_;
    for (int row = 0; row < rows_; ++row) {
        float x = marginLeft_;
        for (int column = 0; column < columns_; ++column) {
            Node* item = itemAt(column, row);
            if (!item) continue;
            placeByCentre(item, x, y);
            x += item->getContentSize().width + hSpace_;
        }
        // The next row starts below the tallest cell of this one, so rows never overlap even when
        // heights differ.
        y -= rowHeight(row) + vSpace_;
    }
}

// --- Drawing ----------------------------------------------------------------------------------------

void GridView::visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform, uint32_t parentFlags) {
    if (!isVisible()) return;
    // Must run before the children are drawn, or new cells would appear for a frame without a
    // place.
    doLayout();
    engine::AffineTransform world = parentTransform * getNodeToParentTransform();
    renderer.pushGroup(getGlobalZOrder());
    // The clip needs the grid's own transform included, while Layer::visit below is given the
    // parent's and adds the grid's itself. The scissor calls must enclose that visit, or the cells
    // outside the view would show.
    renderer.addScissorBegin(world.apply(engine::Rect{{0, 0}, viewSize_}));
    Layer::visit(renderer, parentTransform, parentFlags);
    renderer.addScissorEnd();
    renderer.popGroup();
}

}  // namespace widgets
