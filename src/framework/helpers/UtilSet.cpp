/*
 * Offers one shared object through which screens reach touch locks, delayed calls, widget and node
 * touches, capture, random draws, dates and text. Much of it is a thin front: the call is adapted
 * here and the work goes on to helpers such as WidgetWiring, NodeTouch, RandomDraw and
 * CalendarClock. State kept here is small, namely the instance and a counter that numbers delayed
 * calls. The screen lock keeps none: it lives as tagged children of the running scene, which is
 * where unlocking looks for it.
 */
#include "framework/helpers/UtilSet.h"

#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/helpers/BoneDisplays.h"
#include "framework/helpers/DelayedCall.h"
#include "framework/helpers/NodeCapture.h"
#include "framework/helpers/NodeTouch.h"
#include "framework/helpers/TextSplitter.h"

namespace framework {

UtilSet* UtilSet::_instance = nullptr;
int UtilSet::delayCounter_ = 0;

UtilSet* UtilSet::getInstance() {
    // Made on first use and kept from then on. delayInvoked passes this object to the scheduler as
    // its target, which is why a delayed call does not depend on any scene.
    if (!_instance) _instance = new UtilSet();
    return _instance;
}

void UtilSet::lockScreen() {
    auto* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (!scene) return;
    // Alpha 0 makes the red invisible; the layer is there only to give the listener a node to hang
    // on.
    auto* layer = engine::LayerColor::create(engine::Color4B(255, 0, 0, 0));
    layer->setContentSize(director->getVisibleSize());
    layer->setAnchorPoint({0, 0});
    layer->setPosition(0, 0);
    // The tag is the only link between locking and unlocking, so no other child of a scene may use
    // it. The high z places the layer over siblings with a smaller one.
    scene->addChild(layer, kLockZOrder, kLockTag);

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, and a claimed touch is what the swallow flag withholds from
    // listeners further down.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
}

void UtilSet::unlockScreen() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    // Takes away one tagged layer per call: after two locks in the same scene, one unlock leaves
    // the screen still locked. With no lock in the running scene nothing happens.
    if (engine::Node* lock = scene->getChildByTag(kLockTag)) lock->removeFromParentAndCleanup(true);
}

std::string UtilSet::nextDelayKey() {
    // The counter moves on with each call, giving numbers 0, 1, 2 and so on, so that calls waiting
    // on the same target do not share a key.
    return DelayedCall::numberedKey("di_key", delayCounter_++);
}

void UtilSet::delayInvoked(float delay, std::function<void(float)> function) {
    DelayedCall::schedule(this, nextDelayKey(), delay, std::move(function));
}

void UtilSet::delayInvoked(float delay, engine::Ref* owner, std::function<void(float)> function) {
    // Only a weak pointer goes into the closure, so a waiting call does not prolong the owner's
    // life.
    delayInvoked(delay, [owner = engine::WeakPtr<engine::Ref>(owner), function = std::move(function)](float dt) {
        // The strong pointer holds the owner until the function has returned, even if the function
        // drops the last other reference to it.
        engine::Ptr<engine::Ref> alive = owner.lock();
        if (alive && function) function(dt);
    });
}

// --- Widgets ---------------------------------------------------------------------------------------

engine::ui::Widget* UtilSet::loadWidgetFromJson(const std::string& path) {
    return WidgetWiring::loadFromJson(path);
}

void UtilSet::setWidgetsEvent(engine::Node* node, const engine::ui::Widget::TouchCallback& callback) {
    WidgetWiring::wire(node, callback, false);
}

void UtilSet::setButtonsEvent(engine::Node* node, const engine::ui::Widget::TouchCallback& callback) {
    WidgetWiring::wire(node, callback, true);
}

// --- Touches on plain nodes ---------------------------------------------------------------------------

void UtilSet::setNodeEvent(engine::Node* node, engine::EventDispatcher* dispatcher, const engine::Vec2&, bool follow,
                           NodeTouchCallback callback) {
    if (!callback) {
        // An empty callback must not reach the wrapper below, since calling an empty std::function
        // throws. The node is still attached, so following the finger works without a callback.
        NodeTouch::attach(node, dispatcher, follow, true, {});
        return;
    }
    NodeTouch::attach(node, dispatcher, follow, true,
                      [node, callback = std::move(callback)](NodeTouch::State state, engine::Touch*, engine::Event*) {
                          // The cast carries the number over unchanged, so NodeTouch::State and
                          // TouchEventType must list their phases with the same values.
                          callback(node, static_cast<engine::ui::TouchEventType>(state));
                      });
}

void UtilSet::addNodeEvent(engine::Node* node, engine::EventDispatcher* dispatcher, NodeTouchCallback callback) {
    setNodeEvent(node, dispatcher, {0, 0}, false, std::move(callback));
}

void UtilSet::addNodeMoveEvent(engine::Node* node, engine::EventDispatcher* dispatcher, NodeTouchCallback callback) {
    setNodeEvent(node, dispatcher, {0, 0}, true, std::move(callback));
}

void UtilSet::addBoneEvent(engine::Armature* armature, const std::string& boneName, engine::EventDispatcher* dispatcher,
                           NodeTouchCallback callback) {
    // A null armature and an unknown bone name end in the same assertion and return; a bone
    // without a display node is passed over quietly further down.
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
    // The touch area is the display's size times the bone's setup scale, cut to 70 percent. A 200
    // by 100 display with setup scales 0.5 and 1 becomes 70 by 70.
    display->setContentSize({size.width * setup.scaleX * 0.7f, size.height * setup.scaleY * 0.7f});
    setNodeEvent(display, dispatcher, {0, 0}, false, std::move(callback));
}

bool UtilSet::isAncestorsVisible(const engine::Node* node) {
    return NodeTouch::isAncestorsVisible(node);
}

void UtilSet::setBonesBlendFuncAlpha(engine::Armature* armature) {
    BoneDisplays::setPremultipliedBlend(armature);
}

// --- Capture -------------------------------------------------------------------------------------------

engine::RenderTexture* UtilSet::captureScreen(const std::vector<engine::Node*>& nodes, const engine::Size& size) {
    return NodeCapture::centred(nodes, size, NodeCapture::fillScale(size), NodeCapture::Canvas::Plain);
}

// --- Random numbers ------------------------------------------------------------------------------------

int UtilSet::randomNum(int min, int max) {
    // Reseeds before the range is checked, so even a call that merely returns min restarts the
    // shared sequence. Use random() to go on drawing from the current one.
    RandomDraw::reseed();
    return random(min, max);
}

int UtilSet::random(int min, int max) {
    if (RandomDraw::isUpsideDown(min, max)) return min;
    return RandomDraw::between(min, max);
}

float UtilSet::randomFNum(float min, float max, float digits) {
    RandomDraw::reseed();
    return randomF(min, max, digits);
}

float UtilSet::randomF(float min, float max, float digits) {
    if (RandomDraw::isUpsideDown(min, max)) return min;
    return RandomDraw::onGrid(min, max, digits);
}

// Draws without replacement from a pool of every value in the range. Results are appended, so
// whatever `out` already holds stays. A count above the size of the range stops when the pool is
// empty: 1 to 3 with count 5 adds three values. An upside-down range adds none.
void UtilSet::randomNotRepeat(int min, int max, int count, std::vector<int>& out) {
    RandomDraw::reseed();
    if (RandomDraw::isUpsideDown(min, max)) return;
    std::vector<int> pool;
    // The 64-bit counter lets the loop end when max is the largest int; an int counter would
    // overflow on the last step.
    for (int64_t value = min; value <= max; ++value) pool.push_back(static_cast<int>(value));
    for (int i = 0; i < count && !pool.empty(); ++i) {
        // With the pool 4, 5, 6 a draw of 7 gives index 1, so 5 is taken and 4, 6 remain for the
        // next round.
        std::size_t index = static_cast<std::size_t>(RandomDraw::draw()) % pool.size();
        out.push_back(pool[index]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

bool UtilSet::percentToDo(float probability) {
    return RandomDraw::percent(probability);
}

// --- Time ----------------------------------------------------------------------------------------------

int64_t UtilSet::currentTimeMillis() {
    return CalendarClock::nowMillis();
}

std::string UtilSet::currentTimeMillisString() {
    return atos(currentTimeMillis());
}

UtilSet::kDate UtilSet::currentTimeDate() {
    return convertToDate(currentTimeMillis(), CalendarClock::kFixedOffsetHours);
}

UtilSet::kDate UtilSet::convertToDate(int64_t milliseconds, int offsetHours) {
    // kDate adds no fields of its own, so the braces simply fill its Date base with the converted
    // value.
    return kDate{CalendarClock::toDate(milliseconds, offsetHours)};
}

std::string UtilSet::convertToDateFormat(const kDate& date, const std::string& format) {
    return CalendarClock::format(date, format);
}

std::string UtilSet::getCurrentTimeFormat(const std::string& format) {
    return convertToDateFormat(currentTimeDate(), format);
}

int UtilSet::absDay(const kDate& date) {
    return CalendarClock::absDay(date);
}

// --- Text ----------------------------------------------------------------------------------------------

std::vector<std::string> UtilSet::split(const std::string& text, const std::string& delimiter) {
    std::vector<std::string> pieces;
    // The splitter fills a list handed to it, so a fresh one is made for each call and returned by
    // value.
    TextSplitter::split(text, delimiter, pieces);
    return pieces;
}

}  // namespace framework
