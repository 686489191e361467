#include "framework/helpers/UtilSet.h"

#include <sys/time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/BlendFunc.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"

namespace framework {

UtilSet* UtilSet::_instance = nullptr;
int UtilSet::delayCounter_ = 0;

UtilSet* UtilSet::getInstance() {
    if (!_instance) _instance = new UtilSet();
    return _instance;
}

void UtilSet::lockScreen() {
    auto* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (!scene) return;
    auto* layer = engine::LayerColor::create(engine::Color4B(255, 0, 0, 0));
    layer->setContentSize(director->getVisibleSize());
    layer->setAnchorPoint({0, 0});
    layer->setPosition(0, 0);
    scene->addChild(layer, kLockZOrder, kLockTag);

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
}

void UtilSet::unlockScreen() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (engine::Node* lock = scene->getChildByTag(kLockTag)) lock->removeFromParentAndCleanup(true);
}

std::string UtilSet::nextDelayKey() {
    char key[32];
    std::snprintf(key, sizeof key, "di_key%ld", static_cast<long>(delayCounter_++));
    return key;
}

void UtilSet::delayInvoked(float delay, std::function<void(float)> function) {
    std::string key = nextDelayKey();
    if (!function) return;
    auto* director = engine::Director::getInstance();
    director->getScheduler()->schedule(std::move(function), this, 0, 0, delay, director->isPaused(), key);
}

void UtilSet::delayInvoked(float delay, engine::Ref* owner, std::function<void(float)> function) {
    delayInvoked(delay, [owner = engine::WeakPtr<engine::Ref>(owner), function = std::move(function)](float dt) {
        engine::Ptr<engine::Ref> alive = owner.lock();
        if (alive && function) function(dt);
    });
}

// --- Widgets ---------------------------------------------------------------------------------------

engine::ui::Widget* UtilSet::findAndWire(engine::Node* root, const std::string& name,
                                         engine::ui::Widget::TouchCallback callback) const {
    if (!root) return nullptr;
    auto* widget = dynamic_cast<engine::ui::Widget*>(root->seekByName(name));
    if (widget && callback) widget->addTouchEventListener(std::move(callback));
    return widget;
}

engine::ui::Widget* UtilSet::loadWidgetFromJson(const std::string& path) {
    return dynamic_cast<engine::ui::Widget*>(engine::ui::LayoutReader::createNode(path));
}

void UtilSet::setWidgetsEvent(engine::Node* node, const engine::ui::Widget::TouchCallback& callback) {
    wireWidgets(node, callback, false);
}

void UtilSet::setButtonsEvent(engine::Node* node, const engine::ui::Widget::TouchCallback& callback) {
    wireWidgets(node, callback, true);
}

void UtilSet::wireWidgets(engine::Node* node, const engine::ui::Widget::TouchCallback& callback, bool buttonsOnly) {
    if (!node) return;
    for (const auto& child : node->getChildren()) {
        auto* widget = buttonsOnly ? dynamic_cast<engine::ui::Button*>(child.get())
                                   : dynamic_cast<engine::ui::Widget*>(child.get());
        if (widget) {
            widget->addTouchEventListener(callback);
        } else {
            wireWidgets(child.get(), callback, buttonsOnly);
        }
    }
}

// --- Touches on plain nodes ---------------------------------------------------------------------------

void UtilSet::setNodeEvent(engine::Node* node, engine::EventDispatcher* dispatcher, const engine::Vec2& point,
                           bool follow, NodeTouchCallback callback) {
    if (!node || !dispatcher) return;
    using engine::ui::TouchEventType;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    auto tell = [callback](engine::Node* target, TouchEventType type) {
        if (callback) callback(target, type);
    };
    listener->onTouchBegan = [node, tell](engine::Touch* touch, engine::Event*) {
        if (!isAncestorsVisible(node)) return false;
        engine::Node* parent = node->getParent();
        engine::Vec2 point = parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
        if (!node->getBoundingBox().containsPoint(point)) return false;
        tell(node, TouchEventType::Began);
        return true;
    };
    listener->onTouchMoved = [node, tell, follow](engine::Touch* touch, engine::Event*) {
        if (follow) node->setPosition(node->getPosition() + touch->getDelta());
        tell(node, TouchEventType::Moved);
    };
    listener->onTouchEnded = [node, tell](engine::Touch*, engine::Event*) { tell(node, TouchEventType::Ended); };
    listener->onTouchCancelled = [node, tell](engine::Touch*, engine::Event*) {
        tell(node, TouchEventType::Cancelled);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
}

void UtilSet::addNodeEvent(engine::Node* node, engine::EventDispatcher* dispatcher, NodeTouchCallback callback) {
    setNodeEvent(node, dispatcher, {0, 0}, false, std::move(callback));
}

void UtilSet::addNodeMoveEvent(engine::Node* node, engine::EventDispatcher* dispatcher, NodeTouchCallback callback) {
    setNodeEvent(node, dispatcher, {0, 0}, true, std::move(callback));
}

void UtilSet::addBoneEvent(engine::Armature* armature, const std::string& boneName, engine::EventDispatcher* dispatcher,
                           NodeTouchCallback callback) {
    engine::ArmatureBone* bone = armature ? armature->getBone(boneName) : nullptr;
    if (!bone) {
        engine::assertFailed("The Bone is nullptr");
        return;
    }
    engine::Node* display = bone->getDisplayRenderNode();
    if (!display) return;
    display->setPosition(display->convertToWorldSpace({0, 0}));
    const engine::BonePose& setup = bone->getBoneData().bone.setup;
    const engine::Size& size = display->getContentSize();
    display->setContentSize({size.width * setup.scaleX * 0.7f, size.height * setup.scaleY * 0.7f});
    setNodeEvent(display, dispatcher, {0, 0}, false, std::move(callback));
}

bool UtilSet::isAncestorsVisible(const engine::Node* node) {
    if (!node) return true;
    if (!node->isVisible()) return false;
    const engine::Node* parent = node->getParent();
    if (parent && !parent->isVisible()) return false;
    return isAncestorsVisible(parent);
}

void UtilSet::setBonesBlendFuncAlpha(engine::Armature* armature) {
    if (!armature) return;
    for (const auto& [name, bone] : armature->getBoneMap()) bone->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
}

// --- Capture -------------------------------------------------------------------------------------------

engine::RenderTexture* UtilSet::captureScreen(const std::vector<engine::Node*>& nodes, const engine::Size& size) {
    struct Placement {
        float scaleX, scaleY;
        bool ignoreAnchor;
        engine::Vec2 position, anchor;
    };
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    float scale = std::max(size.width / visible.width, size.height / visible.height);
    std::vector<Placement> kept;
    for (engine::Node* node : nodes) {
        kept.push_back({node->getScaleX(), node->getScaleY(), node->isIgnoreAnchorPointForPosition(),
                        node->getPosition(), node->getAnchorPoint()});
    }
    for (engine::Node* node : nodes) {
        node->setIgnoreAnchorPointForPosition(false);
        node->setScale(scale);
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(size.width / 2, size.height / 2);
    }
    auto* canvas = engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (canvas) {
        canvas->begin();
        for (engine::Node* node : nodes) canvas->drawNode(node);
        canvas->end();
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i]->setScale(kept[i].scaleX, kept[i].scaleY);
        nodes[i]->setIgnoreAnchorPointForPosition(kept[i].ignoreAnchor);
        nodes[i]->setPosition(kept[i].position);
        nodes[i]->setAnchorPoint(kept[i].anchor);
    }
    return canvas;
}

// --- Random numbers ------------------------------------------------------------------------------------

bool UtilSet::rangeIsUpsideDown(double min, double max) {
    if (min <= max) return false;
    engine::assertFailed(kRangeMessage);
    return true;
}

void UtilSet::reseed() {
    timeval now{};
    gettimeofday(&now, nullptr);
    srand48(now.tv_usec);
}

int UtilSet::randomNum(int min, int max) {
    reseed();
    return random(min, max);
}

int UtilSet::random(int min, int max) {
    if (rangeIsUpsideDown(min, max)) return min;
    int64_t span = static_cast<int64_t>(max) - min + 1;
    return static_cast<int>(min + lrand48() % span);
}

float UtilSet::randomFNum(float min, float max, float digits) {
    reseed();
    return randomOnGrid(min, max, digits);
}

float UtilSet::randomF(float min, float max, float digits) {
    return randomOnGrid(min, max, digits);
}

// Multiples of 1/10^digits from min to max, both ends included.
float UtilSet::randomOnGrid(float min, float max, float digits) {
    if (rangeIsUpsideDown(min, max)) return min;
    auto m = static_cast<float>(std::pow(10.0, digits));
    auto steps = static_cast<long>(std::lround((max - min) * m)) + 1;
    return (static_cast<float>(lrand48() % steps) + min * m) / m;
}

void UtilSet::randomNotRepeat(int min, int max, int count, std::vector<int>& out) {
    reseed();
    if (rangeIsUpsideDown(min, max)) return;
    std::vector<int> pool;
    for (int64_t value = min; value <= max; ++value) pool.push_back(static_cast<int>(value));
    for (int i = 0; i < count && !pool.empty(); ++i) {
        std::size_t index = static_cast<std::size_t>(lrand48()) % pool.size();
        out.push_back(pool[index]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

bool UtilSet::percentToDo(float probability) {
    auto k = static_cast<float>(lrand48() % 100 + 1);
    return k <= probability * 100;
}

// --- Time ----------------------------------------------------------------------------------------------

namespace {

int64_t floorDiv(int64_t a, int64_t b) {
    int64_t quotient = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

int64_t floorMod(int64_t a, int64_t b) {
    return a - floorDiv(a, b) * b;
}

bool isLeap(int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days from 1970-01-01 to the first day of the year.
int64_t daysBefore(int64_t year) {
    int64_t y = year - 1;
    return (year - 1970) * 365 + floorDiv(y, 4) - floorDiv(1969, 4) - (floorDiv(y, 100) - floorDiv(1969, 100)) +
           floorDiv(y, 400) - floorDiv(1969, 400);
}

constexpr int kMonthStarts[2][12] = {{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
                                     {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335}};

}  // namespace

int64_t UtilSet::currentTimeMillis() {
    timeval now{};
    gettimeofday(&now, nullptr);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_usec / 1000;
}

std::string UtilSet::currentTimeMillisString() {
    return atos(currentTimeMillis());
}

UtilSet::kDate UtilSet::currentTimeDate() {
    return convertToDate(currentTimeMillis(), 8);
}

UtilSet::kDate UtilSet::convertToDate(int64_t milliseconds, int offsetHours) {
    int64_t seconds = floorDiv(milliseconds, 1000) + static_cast<int64_t>(offsetHours) * 3600;
    kDate date;
    date.second = static_cast<int>(floorMod(seconds, 60));
    date.minute = static_cast<int>(floorMod(floorDiv(seconds, 60), 60));
    date.hour = static_cast<int>(floorMod(floorDiv(seconds, 3600), 24));
    int64_t days = floorDiv(seconds, 86400);

    int64_t year = floorDiv(days, 366) + 1970;
    while (daysBefore(year) > days) --year;
    while (days - daysBefore(year) >= (isLeap(year) ? 366 : 365)) ++year;
    int64_t rest = days - daysBefore(year);

    const int* starts = kMonthStarts[isLeap(year) && rest >= 59 ? 1 : 0];
    int month = 12;
    while (month > 1 && starts[month - 1] > rest) --month;
    date.year = static_cast<int>(year);
    date.month = month;
    date.day = static_cast<int>(rest - starts[month - 1] + 1);
    date.milliseconds = milliseconds;
    return date;
}

std::string UtilSet::convertToDateFormat(const kDate& date, const std::string& format) {
    char text[64] = {};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(text, sizeof text, format.c_str(), date.year, date.month, date.day, date.hour, date.minute,
                  date.second);
#pragma GCC diagnostic pop
    return text;
}

std::string UtilSet::getCurrentTimeFormat(const std::string& format) {
    return convertToDateFormat(currentTimeDate(), format);
}

int UtilSet::absDay(const kDate& date) {
    static constexpr int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int y = date.year - 1;
    int days = y * 365 + y / 4 + y / 400 - y / 100;
    for (int month = 1; month < date.month && month <= 12; ++month) {
        days += (month == 2 && isLeap(date.year)) ? 29 : kMonthLengths[month - 1];
    }
    return days + date.day - 1;
}

// --- Text ----------------------------------------------------------------------------------------------

std::vector<std::string> UtilSet::split(const std::string& text, const std::string& delimiter) {
    if (delimiter.empty()) return {text};
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t found = text.find(delimiter); found != std::string::npos; found = text.find(delimiter, start)) {
        pieces.push_back(text.substr(start, found - start));
        start = found + delimiter.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace framework
