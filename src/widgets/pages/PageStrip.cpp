/*
 * Holds a row of pages side by side and moves them all by the same distance, for a dragging finger
 * or for a timed glide. Touches feed the drag; a release picks a target page and starts the glide,
 * which update() then carries out frame by frame. Changes to pages, dots or the current page only
 * mark the layout dirty, and the next visible draw puts everything in place. Scrolling relies on
 * that layout, since it records the end pages that limit the movement.
 */
#include "widgets/pages/PageStrip.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace widgets {

namespace {
constexpr float kTurnShare = 0.1f;  // of the strip's width, dragged and released, turns the page
}  // namespace

PageStrip::PageStrip() = default;

PageStrip::~PageStrip() = default;

bool PageStrip::initStrip(float height) {
    if (!initWithColor({255, 255, 0, 0})) return false;
    setContentSize({engine::Director::getInstance()->getVisibleSize().width, height});
    // The strip is placed by its centre; a layer would otherwise ignore its anchor point.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return maskTouchBegin(touch, event);
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { maskTouchMove(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { maskTouchEnd(touch, event); };
    // A cancelled touch ends like a release, so the pages do not stay stranded between two
    // positions.
    listener->onTouchCancelled = listener->onTouchEnded;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void PageStrip::onEnter() {
    LayerColor::onEnter();
    scheduleUpdate();
}

// --- Pages -----------------------------------------------------------------------------------------

std::size_t PageStrip::addPage() {
    engine::Layer* page = engine::Layer::create();
    page->setContentSize(getContentSize());
    addChild(page, 0);
    pages_.emplace_back(page);
    // Keeps one dot to a page once the dots are switched on; pages added earlier get theirs in
    // setIndicate().
    if (indicatorOn_) addDot();
    layoutDirty_ = true;
    return pages_.size() - 1;
}

// The page must already exist, as the index is not checked. All items of the page are placed again
// on each call, with the present bottom margin, because every new item narrows the slots.
void PageStrip::placeOnPage(engine::Node* node, std::size_t page) {
    engine::Layer* layer = pages_[page];
    layer->addChild(node);
    const auto& children = layer->getChildren();
    float slots = 2.0f * static_cast<float>(children.size());
    float width = layer->getContentSize().width;
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->setIgnoreAnchorPointForPosition(false);
        children[i]->setAnchorPoint({0.5f, 0});
        // Item i stands at the middle of its slot: three items on a page 600 wide have 6 half
        // slots, so they stand at 100, 300 and 500.
        children[i]->setPosition((2.0f * static_cast<float>(i) + 1) * width / slots, marginBottom_);
    }
    if (pages_.size() > 1) pageable_ = true;
    layoutDirty_ = true;
}

// --- Dots ------------------------------------------------------------------------------------------

void PageStrip::setIndicate(const std::string& dotImage, const std::string& selectedDotImage) {
    // The picture is tried before anything changes, and it also supplies the dot size used by the
    // layout.
    engine::Ptr<engine::Sprite> probe = engine::Sprite::create(dotImage);
    if (!probe) {
        ENGINE_WARN("not found img:%s", dotImage.c_str());
        return;
    }
    dotImage_ = dotImage;
    selectedDotImage_ = selectedDotImage;
    dotWidth_ = probe->getContentSize().width;
    dotHeight_ = probe->getContentSize().height;
    for (const auto& dot : dots_) dot->removeFromParent();
    dots_.clear();
    indicatorOn_ = true;
    for (std::size_t i = 0; i < pages_.size(); ++i) addDot();
    layoutDirty_ = true;
}

void PageStrip::addDot() {
    engine::Sprite* dot = engine::Sprite::create(dotImage_);
    if (!dot) return;
    engine::Sprite* selected = engine::Sprite::create(selectedDotImage_);
    if (!selected) {
        ENGINE_WARN("not found img:%s", selectedDotImage_.c_str());
        // An empty sprite takes the place of the missing picture, so the plain dot still appears.
        selected = engine::Sprite::create();
    }
    selected->setPosition(dotWidth_ / 2, dotHeight_ / 2);
    dot->addChild(selected, 0, kSelectedDotTag);
    addChild(dot, kDotZ);
    dots_.emplace_back(dot);
}

void PageStrip::selectDot(int page) {
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        if (engine::Node* mark = dots_[i]->getChildByTag(kSelectedDotTag))
            mark->setVisible(static_cast<int>(i) == page);
    }
}

// --- Layout ----------------------------------------------------------------------------------------

int PageStrip::currentIndex() const {
    if (pages_.empty()) return 0;
    return static_cast<int>(std::clamp(currentPage_, 0L, static_cast<long>(pages_.size()) - 1));
}

void PageStrip::showPage(long index) {
    currentPage_ = index;
    layoutDirty_ = true;
}

void PageStrip::doLayout() {
    // Clamping happens here rather than in showPage(), so a page may be requested before it has
    // been added, as long as it exists by the next draw.
    currentPage_ = currentIndex();
    float width = getContentSize().width;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        // The current page lands at 0 and the others a width apart: with page 1 current and a
        // width of 640, page 2 stands at 640 and page 0 at -640.
        pages_[i]->setPosition((static_cast<float>(i) - static_cast<float>(currentPage_)) * width, 0);
        pages_[i]->setContentSize(getContentSize());
    }
    // Until this has run with at least one page, scrollPages() has no ends to measure and moves
    // nothing.
    firstPage_ = pages_.empty() ? nullptr : pages_.front().get();
    lastPage_ = pages_.empty() ? nullptr : pages_.back().get();
    if (indicatorOn_) {
        float count = static_cast<float>(dots_.size());
        float rowWidth = count * dotWidth_ + (count - 1) * kDotGap;
        for (std::size_t i = 0; i < dots_.size(); ++i) {
            // Centres the row: three dots 10 wide with gaps of 20 take 70, so in a width of 640
            // their centres are at 290, 320 and 350.
            float x = (width - rowWidth) / 2 + dotWidth_ / 2 + static_cast<float>(i) * (dotWidth_ + kDotGap);
            dots_[i]->setPosition(x, dotHeight_ / 2);
        }
        selectDot(static_cast<int>(currentPage_));
    }
    layoutDirty_ = false;
}

void PageStrip::visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform,
                      uint32_t parentFlags) {
    // Must come before the base visit, so that this frame already draws the new positions. A
    // hidden strip stays dirty until it is shown.
    if (isVisible() && layoutDirty_) doLayout();
    LayerColor::visit(renderer, parentTransform, parentFlags);
}

// --- Scrolling -------------------------------------------------------------------------------------

void PageStrip::movePages(float dx) {
    for (const auto& page : pages_) page->setPositionX(page->getPositionX() + dx);
}

// Pages stand by their lower-left corner while their anchor stays in the middle, and their edges are reckoned from
// the anchor all the same: neither the last page's right edge nor the first page's left edge passes the strip's
// left edge, which lets the finger pull either end half a page past the strip.
bool PageStrip::scrollPages(float dx) {
    engine::Layer* first = firstPage_.get();
    engine::Layer* last = lastPage_.get();
    if (pages_.empty() || !first || !last) return false;
    auto leftEdge = [](const engine::Node* page) {
        return page->getPositionX() - page->getAnchorPoint().x * page->getContentSize().width;
    };
    if (dragDirection_ == kLeftwards) {
        float rightEdge = leftEdge(last) + last->getContentSize().width;
        // With a width of 640 the last page at rest has its right edge at 320. A move that would
        // reach or pass 0 is cut to land exactly there, and false tells that the limit was hit.
        if (rightEdge + dx <= 0) {
            movePages(-rightEdge);
            return false;
        }
    } else if (leftEdge(first) + dx >= 0) {
        movePages(-leftEdge(first));
        return false;
    }
    movePages(dx);
    return true;
}

void PageStrip::handleMoveLogic(engine::Touch* touch) {
    float dx = touch->getLocation().x - touch->getPreviousLocation().x;
    // A purely vertical move has dx 0 and keeps the earlier direction, which decides the end that
    // scrollPages() checks.
    if (dx < 0) dragDirection_ = kLeftwards;
    if (dx > 0) dragDirection_ = kRightwards;
    scrollPages(dx);
}

// A snap back to the current page never tells anyone; only a real change of page does.
void PageStrip::handleReleaseLogic(engine::Touch*, bool turnAllowed) {
    if (pages_.empty()) return;
    int current = currentIndex();
    float x = pages_[static_cast<std::size_t>(current)]->getPositionX();
    // The current page rests at 0, so its x is the distance dragged. With a width of 640 the turn
    // is at 64: -64 goes to the next page, -63 springs back. At either end the page snaps back to
    // itself without notice.
    float turn = getContentSize().width * kTurnShare;
    bool last = current + 1 >= getPageCount();
    if (turnAllowed && x <= -turn) {
        snapToPage(last ? current : current + 1, !last);
    } else if (turnAllowed && x >= turn) {
        snapToPage(current == 0 ? current : current - 1, current != 0);
    } else {
        snapToPage(current, false);
    }
}

// Expects a valid index and a length above 0, which both callers ensure. The target becomes
// current at once, while the pages are still on their way.
void PageStrip::startSnap(long index, float seconds) {
    currentPage_ = index;
    // The way left is whatever brings the target page to 0: from x 500 in 0.2 seconds it is -500
    // at a speed of 2500.
    distanceLeft_ = -pages_[static_cast<std::size_t>(index)]->getPositionX();
    speed_ = std::fabs(distanceLeft_) / seconds;
    autoScrolling_ = true;
}

void PageStrip::snapToPage(long index, bool notify) {
    if (!hasPage(index)) return;
    startSnap(index, kTurnSeconds);
    if (notify) pageTurned(index + 1);
}

void PageStrip::turnToPage(long index, float seconds, std::function<void()> done) {
    // A missing page or a negative length is ignored, and `done` is not called.
    if (!hasPage(index) || seconds < 0) return;
    if (seconds == 0) {
        showPage(index);
        // Here `done` runs before the pages have moved, as showPage() leaves that to the next
        // layout.
        if (done) done();
        return;
    }
    startSnap(index, seconds);
    // The callback is timed by its own delay action, apart from the glide that update() runs.
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create([done] {
                                           if (done) done();
                                       })));
}

void PageStrip::pageTurned(long) {}

void PageStrip::update(float dt) {
    if (!autoScrolling_) return;
    float step = speed_ * dt;
    float dx = distanceLeft_;
    // The step has no sign, so it takes that of the distance: speed 2500 and a frame of 0.016 move
    // -500 on by -40, leaving -460. The last step is exactly what is left, so the glide does not
    // overshoot.
    if (step < std::fabs(distanceLeft_)) {
        dx = std::copysign(step, distanceLeft_);
        distanceLeft_ -= dx;
    } else {
        distanceLeft_ = 0;
        autoScrolling_ = false;
    }
    scrollPages(dx);
    // The selected dot changes when the glide ends, not when it starts.
    if (!autoScrolling_) selectDot(currentIndex());
}

// --- Touch -----------------------------------------------------------------------------------------

bool PageStrip::maskTouchBegin(engine::Touch* touch, engine::Event*) {
    if (!touch || !isVisibleOnStage()) return false;
    // The touch is compared in the strip's own space, so moving or scaling the strip needs no
    // change here.
    return engine::Rect{{0, 0}, getContentSize()}.containsPoint(convertToNodeSpace(touch->getLocation()));
}

void PageStrip::maskTouchMove(engine::Touch* touch, engine::Event*) {
    // Only the drag depends on pageable_; a release still goes through and glides a resting page
    // by 0.
    if (pageable_) handleMoveLogic(touch);
}

void PageStrip::maskTouchEnd(engine::Touch* touch, engine::Event*) {
    handleReleaseLogic(touch, true);
}

}  // namespace widgets
