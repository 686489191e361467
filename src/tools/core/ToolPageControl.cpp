#include "tools/core/ToolPageControl.h"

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
#include "tools/core/Tool.h"
#include "tools/core/ToolManager.h"

namespace tools {

namespace {
constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kSteepDegrees = 45;
constexpr float kTurnFraction = 0.1f;  // of the tray's width, dragged and released, turns the page
}  // namespace

ToolPageControl* ToolPageControl::create(float height) {
    auto* tray = new ToolPageControl();
    if (tray->initPages(height)) {
        tray->autorelease();
        return tray;
    }
    tray->release();
    return nullptr;
}

bool ToolPageControl::initPages(float height) {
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

// --- Tools and pages ----------------------------------------------------------------------------

void ToolPageControl::addTool(Tool* tool, int pageIndex) {
    if (!tool) return;
    std::size_t index = pageIndex < 0 ? 0 : static_cast<std::size_t>(pageIndex);
    if (index >= pages_.size()) {
        addTool(tool);
        return;
    }
    addToolToPage(tool, index);
}

void ToolPageControl::addTool(Tool* tool) {
    if (!tool) return;
    addPage();
    addToolToPage(tool, pages_.size() - 1);
}

void ToolPageControl::addPage() {
    engine::Layer* page = engine::Layer::create();
    page->setContentSize(getContentSize());
    addChild(page, 0);
    pages_.emplace_back(page);
    toolsByPage_.emplace_back();
    if (indicatorsOn_) addDot();
    layoutDirty_ = true;
}

// Tools on a page are spread evenly, each centred in its own slot.
void ToolPageControl::addToolToPage(Tool* tool, std::size_t pageIndex) {
    engine::Layer* page = pages_[pageIndex];
    page->addChild(tool);
    tools_.emplace_back(tool);
    toolsByPage_[pageIndex].emplace_back(tool);
    const auto& children = page->getChildren();
    float slots = 2.0f * static_cast<float>(children.size());
    float width = getContentSize().width;
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->setIgnoreAnchorPointForPosition(false);
        children[i]->setAnchorPoint({0.5f, 0});
        children[i]->setPosition((2.0f * static_cast<float>(i) + 1) * width / slots, marginBottom_);
    }
    if (pages_.size() > 1) severalPages_ = true;
    layoutDirty_ = true;
}

Tool* ToolPageControl::getTool(int page, int index) const {
    if (page < 1 || page > getPageCount()) return nullptr;
    const ToolList& tools = toolsByPage_[static_cast<std::size_t>(page - 1)];
    if (index < 1 || index > static_cast<int>(tools.size())) return nullptr;
    return tools[static_cast<std::size_t>(index - 1)];
}

Tool* ToolPageControl::getTool(int page, const std::string& tag) const {
    if (page < 1 || page > getPageCount()) return nullptr;
    for (const auto& tool : toolsByPage_[static_cast<std::size_t>(page - 1)]) {
        if (tool->getToolTag() == tag) return tool;
    }
    return nullptr;
}

Tool* ToolPageControl::getTool(const std::string& tag) const {
    for (int page = 1; page <= getPageCount(); ++page) {
        if (Tool* tool = getTool(page, tag)) return tool;
    }
    return nullptr;
}

// --- Dots ---------------------------------------------------------------------------------------

void ToolPageControl::setIndicate(const std::string& dotImage, const std::string& selectedDotImage) {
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
    indicatorsOn_ = true;
    for (std::size_t i = 0; i < pages_.size(); ++i) addDot();
    layoutDirty_ = true;
}

void ToolPageControl::addDot() {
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

void ToolPageControl::selectDot(std::size_t page) {
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        if (engine::Node* selected = dots_[i]->getChildByTag(kSelectedDotTag)) selected->setVisible(i == page);
    }
}

// --- Layout -------------------------------------------------------------------------------------

std::size_t ToolPageControl::currentPageIndex() const {
    if (pages_.empty() || currentPage_ < 0) return 0;
    return std::min(static_cast<std::size_t>(currentPage_), pages_.size() - 1);
}

void ToolPageControl::setPage(long page) {
    currentPage_ = page - 1;
    layoutDirty_ = true;
}

void ToolPageControl::doLayout() {
    currentPage_ = static_cast<long>(currentPageIndex());
    float width = getContentSize().width;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->setPosition((static_cast<float>(i) - static_cast<float>(currentPage_)) * width, 0);
        pages_[i]->setContentSize(getContentSize());
    }
    firstPage_ = pages_.empty() ? nullptr : pages_.front().get();
    lastPage_ = pages_.empty() ? nullptr : pages_.back().get();
    if (indicatorsOn_) {
        float count = static_cast<float>(dots_.size());
        float rowWidth = count * dotWidth_ + (count - 1) * kDotGap;
        for (std::size_t i = 0; i < dots_.size(); ++i) {
            float x = (width - rowWidth) / 2 + dotWidth_ / 2 + static_cast<float>(i) * (dotWidth_ + kDotGap);
            dots_[i]->setPosition(x, dotHeight_ / 2);
        }
        selectDot(static_cast<std::size_t>(currentPage_));
    }
    layoutDirty_ = false;
}

void ToolPageControl::visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform,
                            uint32_t parentFlags) {
    if (isVisible() && layoutDirty_) doLayout();
    LayerColor::visit(renderer, parentTransform, parentFlags);
}

void ToolPageControl::onEnter() {
    LayerColor::onEnter();
    scheduleUpdate();
}

// --- Scrolling ----------------------------------------------------------------------------------

// Pages are layers placed by their lower-left corner whose anchor stays in the middle; the edge is reckoned from
// the anchor all the same, which lets the strip be dragged half a page past either end.
float ToolPageControl::pageLeftEdge(const engine::Node* page) const {
    return page->getPositionX() - page->getAnchorPoint().x * page->getContentSize().width;
}

void ToolPageControl::movePages(float dx) {
    for (const auto& page : pages_) page->setPositionX(page->getPositionX() + dx);
}

bool ToolPageControl::scrollPages(float dx) {
    engine::Layer* first = firstPage_.get();
    engine::Layer* last = lastPage_.get();
    if (pages_.empty() || !first || !last) return false;
    if (lastDragDirection_ == kLeft) {
        float rightEdge = pageLeftEdge(last) + last->getContentSize().width;
        if (rightEdge + dx <= rightLimit_) {
            movePages(rightLimit_ - rightEdge);
            return false;
        }
    } else {
        float leftEdge = pageLeftEdge(first);
        if (leftLimit_ <= leftEdge + dx) {
            movePages(leftLimit_ - leftEdge);
            return false;
        }
    }
    movePages(dx);
    return true;
}

void ToolPageControl::handleMoveLogic(engine::Touch* touch) {
    float dx = touch->getLocation().x - touch->getPreviousLocation().x;
    if (dx < 0) lastDragDirection_ = kLeft;
    if (dx > 0) lastDragDirection_ = kRight;
    scrollPages(dx);
}

// A snap back to the current page never tells anyone; only a real change of page does.
void ToolPageControl::handleReleaseLogic(engine::Touch*, bool apply) {
    if (pages_.empty()) return;
    std::size_t current = currentPageIndex();
    float x = pages_[current]->getPositionX();
    float turn = getContentSize().width * kTurnFraction;
    long page = static_cast<long>(current) + 1;
    if (apply && x <= -turn) {
        if (current + 1 < pages_.size()) {
            scrollToPage(page + 1, true);
        } else {
            scrollToPage(page, false);
        }
    } else if (apply && x >= turn) {
        if (current == 0) {
            scrollToPage(page, false);
        } else {
            scrollToPage(page - 1, true);
        }
    } else {
        scrollToPage(page, false);
    }
}

void ToolPageControl::startSnap(std::size_t page, float seconds) {
    currentPage_ = static_cast<long>(page);
    distanceLeft_ = -pages_[page]->getPositionX();
    speed_ = std::fabs(distanceLeft_) / seconds;
    scrollDirection_ = distanceLeft_ > 0 ? kRight : kLeft;
    autoScrolling_ = true;
}

void ToolPageControl::scrollToPage(long page, bool notify) {
    if (page < 1 || page > getPageCount()) return;
    startSnap(static_cast<std::size_t>(page - 1), kSnapSeconds);
    if (notify && pageCallback_) {
        PageCallback callback = pageCallback_;
        callback(page);
    }
}

void ToolPageControl::scrollToPage(long page, float duration, PageCallback callback) {
    if (page < 1 || page > getPageCount() || duration < 0) return;
    if (duration == 0) {
        setPage(page);
        if (callback) callback(page);
        return;
    }
    startSnap(static_cast<std::size_t>(page - 1), duration);
    runAction(engine::Sequence::create(engine::DelayTime::create(duration), engine::CallFunc::create([callback, page] {
                                           if (callback) callback(page);
                                       })));
}

void ToolPageControl::update(float dt) {
    if (!autoScrolling_) return;
    float step = speed_ * dt;
    if (scrollDirection_ == kLeft) {
        if (distanceLeft_ + step < 0) {
            distanceLeft_ += step;
        } else {
            step = -distanceLeft_;
            distanceLeft_ = 0;
            autoScrolling_ = false;
        }
        scrollPages(-step);
    } else {
        if (distanceLeft_ - step > 0) {
            distanceLeft_ -= step;
        } else {
            step = distanceLeft_;
            distanceLeft_ = 0;
            autoScrolling_ = false;
        }
        scrollPages(step);
    }
    if (!autoScrolling_) selectDot(currentPageIndex());
}

// --- Touch --------------------------------------------------------------------------------------

bool ToolPageControl::maskTouchBegin(engine::Touch* touch, engine::Event* event) {
    if (touchLock_ || !isVisibleOnStage() || !touch) return false;
    engine::Vec2 local = convertToNodeSpace(touch->getLocation());
    if (!engine::Rect{{0, 0}, getContentSize()}.containsPoint(local)) return false;
    toolKeepsGesture_ = false;
    upwardTravel_ = 0;
    travel_ = 0;
    ToolManager* manager = ToolManager::getInstance();
    manager->setToolInScroll(true);
    toolTouched_ = manager->toolTouchBegin(touch, event);
    return true;
}

void ToolPageControl::maskTouchMove(engine::Touch* touch, engine::Event* event) {
    ToolManager* manager = ToolManager::getInstance();
    if (!toolTouched_) {
        manager->setToolInScroll(false);
        if (severalPages_) handleMoveLogic(touch);
        return;
    }
    if (travel_ > kDecideTravel) {
        manager->toolTouchMove(touch, event);
        if (pages_.size() <= 1 || toolKeepsGesture_) return;
        scrollInsteadOfTool(touch);
        return;
    }
    travel_ += touch->getDelta().length();
    if (travel_ <= kDecideTravel) {
        manager->toolTouchMove(touch, event);
        return;
    }
    decide(touch, event);
}

// The finger has just passed 10 points: a steep move, or a tool already in use, keeps the tool; a flat one
// scrolls the pages and sends the tool back to rest.
void ToolPageControl::decide(engine::Touch* touch, engine::Event* event) {
    ToolManager* manager = ToolManager::getInstance();
    if (manager->isExecuteMove() || canDragTool(touch->getDelta())) {
        toolKeepsGesture_ = true;
        manager->setToolInScroll(false);
        manager->toolTouchMove(touch, event);
    } else {
        toolKeepsGesture_ = false;
        manager->toolExitUse();
    }
    manager->stopExecuteMoveEffect(false);
}

// While the pages have the gesture, 30 points upward give it back to the tool.
void ToolPageControl::scrollInsteadOfTool(engine::Touch* touch) {
    handleMoveLogic(touch);
    upwardTravel_ += touch->getDelta().y;
    if (upwardTravel_ < kTakeBackUpward) return;
    toolKeepsGesture_ = true;
    ToolManager* manager = ToolManager::getInstance();
    manager->setToolInScroll(false);
    manager->toolEnterUse();
    handleReleaseLogic(touch, false);
}

bool ToolPageControl::canDragTool(const engine::Vec2& delta) const {
    if (pages_.size() == 1 || delta.x == 0) return true;
    return std::fabs(std::atan(delta.y / delta.x)) * kRadiansToDegrees > kSteepDegrees;
}

void ToolPageControl::maskTouchEnd(engine::Touch* touch, engine::Event* event) {
    ToolManager* manager = ToolManager::getInstance();
    manager->setToolInScroll(false);
    if (!toolTouched_) {
        handleReleaseLogic(touch, true);
        return;
    }
    manager->toolTouchEnd(touch, event);
    toolTouched_ = false;
    if (!toolKeepsGesture_) handleReleaseLogic(touch, true);
}

}  // namespace tools
