#include "widgets/pages/PageViewer.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace widgets {

namespace {
constexpr float kTurnShare = 0.1f;  // of the bar's width, dragged and released, turns the page
constexpr uint8_t kOpaque = 255;
}  // namespace

PageViewer* PageViewer::create(float height) {
    auto* bar = new PageViewer();
    if (bar->initPages(height)) {
        bar->autorelease();
        return bar;
    }
    bar->release();
    return nullptr;
}

PageViewer::~PageViewer() = default;

bool PageViewer::initPages(float height) {
    if (!initWithColor({255, 255, 0, 0})) return false;
    setContentSize({engine::Director::getInstance()->getVisibleSize().width, height});
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return maskTouchBegin(touch, event);
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { maskTouchMove(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { maskTouchEnd(touch, event); };
    listener->onTouchCancelled = listener->onTouchEnded;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void PageViewer::onEnter() {
    LayerColor::onEnter();
    scheduleUpdate();
}

// --- Pages and items -----------------------------------------------------------------------------

void PageViewer::addItem(engine::Node* node, int page) {
    if (!node) return;
    if (pages_.empty() || page > getPageCount()) {
        addItem(node);
        return;
    }
    addItemToPage(node, static_cast<std::size_t>(std::max(page, 1) - 1));
}

void PageViewer::addItem(engine::Node* node) {
    if (!node) return;
    createPage();
    addItemToPage(node, pages_.size() - 1);
}

void PageViewer::createPage() {
    engine::Layer* page = engine::Layer::create();
    page->setContentSize(getContentSize());
    addChild(page, 0);
    pages_.emplace_back(page);
    pageItems_.emplace_back();
    if (indicatorOn_) addDot();
    layoutDirty_ = true;
}

// Each item is centred in an equal share of the page, its bottom on the margin line.
void PageViewer::addItemToPage(engine::Node* node, std::size_t page) {
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(node)) widget->setTouchEnabled(false);
    engine::Layer* layer = pages_[page];
    layer->addChild(node);
    items_.emplace_back(node);
    pageItems_[page].emplace_back(node);
    const auto& children = layer->getChildren();
    float shares = 2.0f * static_cast<float>(children.size());
    float width = layer->getContentSize().width;
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->setIgnoreAnchorPointForPosition(false);
        children[i]->setAnchorPoint({0.5f, 0});
        children[i]->setPosition((2.0f * static_cast<float>(i) + 1) * width / shares, marginBottom_);
    }
    if (pages_.size() > 1) pageable_ = true;
    layoutDirty_ = true;
}

engine::Node* PageViewer::getItem(int page, int position) const {
    if (page < 1 || page > getPageCount()) return nullptr;
    const auto& items = pageItems_[static_cast<std::size_t>(page - 1)];
    if (position < 1 || position > static_cast<int>(items.size())) return nullptr;
    return items[static_cast<std::size_t>(position - 1)];
}

float PageViewer::getPositionXByIndex(int index) const {
    return getContentSize().width * static_cast<float>(index - currentIndex());
}

engine::Node* PageViewer::isTouchItem(engine::Vec2 point) const {
    if (pages_.empty()) return nullptr;
    for (const auto& item : pageItems_[static_cast<std::size_t>(currentIndex())]) {
        if (item->getBoundingBox().containsPoint(point)) return item;
    }
    return nullptr;
}

int PageViewer::getPageItemIndex(int page, engine::Node* node) const {
    if (page < 0 || page >= getPageCount()) return -1;
    const auto& items = pageItems_[static_cast<std::size_t>(page)];
    auto found = std::find(items.begin(), items.end(), node);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// Nothing in the game keeps item tables for the bar: the file is read and its entries are left unused.
void PageViewer::loadItemConfig(const std::string& path, std::vector<engine::Node*>& nodes) {
    nodes.clear();
    engine::FileUtils::getInstance()->getStringFromFile(path);
}

// --- Dots ------------------------------------------------------------------------------------------

void PageViewer::setIndicate(const std::string& dotImage, const std::string& selectedDotImage) {
    engine::Ptr<engine::Sprite> probe = engine::Sprite::create(dotImage);
    if (!probe) {
        ENGINE_WARN("not found img:%s", dotImage.c_str());
        return;
    }
    dotImage_ = dotImage;
    selectedDotImage_ = selectedDotImage;
    dotWidth_ = probe->getContentSize().width;
    dotHeight_ = probe->getContentSize().height;
    if (indicatorOn_) removeDots();
    indicatorOn_ = true;
    for (std::size_t i = 0; i < pages_.size(); ++i) addDot();
    layoutDirty_ = true;
}

void PageViewer::removeDots() {
    for (const auto& dot : dots_) dot->removeFromParent();
    dots_.clear();
}

void PageViewer::addDot() {
    engine::Sprite* dot = engine::Sprite::create(dotImage_);
    if (!dot) return;
    engine::Sprite* selected = engine::Sprite::create(selectedDotImage_);
    if (!selected) {
        ENGINE_WARN("not found img:%s", selectedDotImage_.c_str());
        selected = engine::Sprite::create();
    }
    selected->setPosition(dotWidth_ / 2, dotHeight_ / 2);
    dot->addChild(selected, 0, kSelectedDotTag);
    addChild(dot, kDotZ);
    dots_.emplace_back(dot);
}

void PageViewer::updateIndicate() {
    if (!indicatorOn_) return;
    float count = static_cast<float>(dots_.size());
    float x = (getContentSize().width - (dotWidth_ * count + kDotGap * (count - 1))) / 2 + dotWidth_ / 2;
    for (const auto& dot : dots_) {
        dot->setPosition(x, dotHeight_ / 2);
        x += dotWidth_ + kDotGap;
    }
    setSelected(currentPage_);
}

void PageViewer::setSelected(int index) {
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        if (engine::Node* mark = dots_[i]->getChildByTag(kSelectedDotTag)) {
            mark->setVisible(static_cast<int>(i) == index);
        }
    }
}

// --- Layout ----------------------------------------------------------------------------------------

int PageViewer::currentIndex() const {
    if (pages_.empty()) return 0;
    return std::clamp(currentPage_, 0, getPageCount() - 1);
}

void PageViewer::setPage(int page) {
    currentPage_ = page - 1;
    layoutDirty_ = true;
}

void PageViewer::doLayout() {
    updateAllPagesPosition();
    updateAllPagesSize();
    updateBoundaryPages();
    updateIndicate();
    layoutDirty_ = false;
}

void PageViewer::updateAllPagesPosition() {
    currentPage_ = currentIndex();
    float width = getContentSize().width;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->setPosition((static_cast<float>(i) - static_cast<float>(currentPage_)) * width, 0);
    }
}

void PageViewer::updateAllPagesSize() {
    for (const auto& page : pages_) page->setContentSize(getContentSize());
}

void PageViewer::updateBoundaryPages() {
    firstPage_ = pages_.empty() ? nullptr : pages_.front().get();
    lastPage_ = pages_.empty() ? nullptr : pages_.back().get();
}

void PageViewer::visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform,
                       uint32_t parentFlags) {
    if (isVisible() && layoutDirty_) doLayout();
    LayerColor::visit(renderer, parentTransform, parentFlags);
}

// --- Scrolling -------------------------------------------------------------------------------------

// Pages stand by their lower-left corner while their anchor stays in the middle, and the edges are reckoned
// from the anchor all the same: that is what lets the player pull either end half a page past the bar.
float PageViewer::getLeftBoundary(const engine::Node* page) const {
    return page->getPositionX() - page->getAnchorPoint().x * page->getContentSize().width;
}

float PageViewer::getRightBoundary(const engine::Node* page) const {
    return getLeftBoundary(page) + page->getContentSize().width;
}

void PageViewer::movePages(float offset) {
    for (const auto& page : pages_) page->setPositionX(page->getPositionX() + offset);
}

bool PageViewer::scrollPages(float offset) {
    engine::Layer* first = firstPage_.get();
    engine::Layer* last = lastPage_.get();
    if (pages_.empty() || !first || !last) return false;
    if (dragSense_ == kLeftwards) {
        float edge = getRightBoundary(last);
        if (edge + offset <= rightLimit_) {
            movePages(rightLimit_ - edge);
            return false;
        }
    } else {
        float edge = getLeftBoundary(first);
        if (edge + offset >= leftLimit_) {
            movePages(leftLimit_ - edge);
            return false;
        }
    }
    movePages(offset);
    return true;
}

void PageViewer::handleMoveLogic(engine::Touch* touch) {
    float dx = touch->getLocation().x - touch->getPreviousLocation().x;
    if (dx < 0) dragSense_ = kLeftwards;
    if (dx > 0) dragSense_ = kRightwards;
    scrollPages(dx);
}

void PageViewer::handleReleaseLogic(engine::Touch*, bool turnAllowed) {
    if (pages_.empty()) return;
    int current = currentIndex();
    float x = pages_[static_cast<std::size_t>(current)]->getPositionX();
    float turn = getContentSize().width * kTurnShare;
    bool last = current + 1 >= getPageCount();
    if (turnAllowed && x <= -turn) {
        scrollToPage(last ? current : current + 1, !last);
    } else if (turnAllowed && x >= turn) {
        scrollToPage(current == 0 ? current : current - 1, current != 0);
    } else {
        scrollToPage(current, false);
    }
}

void PageViewer::startScroll(int index, float seconds) {
    currentPage_ = index;
    remaining_ = -pages_[static_cast<std::size_t>(index)]->getPositionX();
    speed_ = std::fabs(remaining_) / seconds;
    scrollSense_ = remaining_ > 0 ? kRightwards : kLeftwards;
    autoScrolling_ = true;
}

void PageViewer::scrollToPage(int page, float duration, std::function<void(int)> callback) {
    if (page < 1 || page > getPageCount() || duration < 0) return;
    if (duration == 0) {
        setPage(page);
        if (callback) callback(page);
        return;
    }
    startScroll(page - 1, duration);
    runAction(engine::Sequence::create(engine::DelayTime::create(duration), engine::CallFunc::create([callback, page] {
                                           if (callback) callback(page);
                                       })));
}

void PageViewer::scrollToPage(int index, bool notify) {
    if (index < 0 || index >= getPageCount()) return;
    startScroll(index, kTurnSeconds);
    if (notify && pageChangeCallback) {
        auto callback = pageChangeCallback;
        callback(index + 1);
    }
}

void PageViewer::update(float dt) {
    if (autoScrolling_) autoScroll(dt);
}

void PageViewer::autoScroll(float dt) {
    float step = speed_ * dt;
    if (scrollSense_ == kLeftwards) {
        if (remaining_ + step >= 0) {
            step = -remaining_;
            remaining_ = 0;
            autoScrolling_ = false;
        } else {
            remaining_ += step;
        }
        scrollPages(-step);
    } else {
        if (remaining_ - step > 0) {
            remaining_ -= step;
        } else {
            step = remaining_;
            remaining_ = 0;
            autoScrolling_ = false;
        }
        scrollPages(step);
    }
    if (!autoScrolling_) pageTurningEvent();
}

void PageViewer::pageTurningEvent() {
    setSelected(currentIndex());
}

// --- Touch -----------------------------------------------------------------------------------------

bool PageViewer::maskTouchBegin(engine::Touch* touch, engine::Event*) {
    if (touchDisabled_ || !isVisibleOnStage()) return false;
    engine::Vec2 local = convertToNodeSpace(touch->getLocation());
    if (!engine::Rect{{0, 0}, getContentSize()}.containsPoint(local)) return false;
    if (pressedItem_ && earlierPressCallback) {
        auto callback = earlierPressCallback;
        callback();
    }
    engine::Node* item = isTouchItem(local);
    pressedItem_ = item;
    if (item) item->setOpacity(kPressedOpacity);
    return true;
}

void PageViewer::maskTouchMove(engine::Touch* touch, engine::Event*) {
    if (pressedItem_) {
        if (std::fabs(touch->getDelta().x) <= kDragOffPress) return;
        releasePressedItem();
        pressedItem_ = nullptr;
    }
    if (pageable_) handleMoveLogic(touch);
}

void PageViewer::releasePressedItem() {
    if (engine::Node* item = pressedItem_.get()) item->setOpacity(kOpaque);
}

void PageViewer::maskTouchEnd(engine::Touch* touch, engine::Event*) {
    releasePressedItem();
    engine::Ptr<engine::Node> item = pressedItem_.lock();
    if (item && itemClickDelegate_) {
        auto delegate = itemClickDelegate_;
        int page = currentIndex();
        delegate(item, page, getPageItemIndex(page, item));
        return;
    }
    handleReleaseLogic(touch, true);
}

}  // namespace widgets
