/*
 * Bundles the node work of the scenes behind one shared object: touch callbacks, the screen lock,
 * bone skins, movement sequences, widget margins, captures, delays and small time and text tools.
 * Most methods add checks or defaults and pass the work to a narrower helper. Movement sequences
 * keep state here: playSequence fills the list, playNext takes from its front, and onSequenceEvent
 * moves on when a movement completes. The tuning tools do nothing unless the debug flag is set.
 */
#include "framework/helpers/NodeHelper.h"

#include <algorithm>
#include <optional>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureAnimation.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/animation/ArmatureSkin.h"
#include "engine/core/Log.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "framework/helpers/BoneDisplays.h"
#include "framework/helpers/DelayedCall.h"
#include "framework/helpers/NodeCapture.h"
#include "framework/helpers/NodeTouch.h"
#include "framework/helpers/RandomDraw.h"
#include "framework/helpers/TextSplitter.h"
#include "framework/helpers/WidgetWiring.h"

using engine::Node;
using engine::Vec2;

namespace framework {

// Filled by the first getInstance call and kept from then on.
NodeHelper* NodeHelper::_pHelper = nullptr;

namespace {
// Alpha 0 makes the lock invisible; the red never shows.
constexpr engine::Color4B kLockColour{255, 0, 0, 0};
constexpr engine::Color4B kDebugColour{255, 255, 0, 160};
constexpr float kDebugEnterSide = 100;
constexpr float kDebugScaleSide = 50;
// Distance of each square's centre from the node's centre. With sides of 50 the squares reach from
// 10 to 60 on either side, leaving a gap of 20 between them.
constexpr float kDebugScaleSpread = 35;
constexpr int kUUIDLength = 36;

// The dash places of the 8-4-4-4-12 pattern.
bool isUUIDDash(int position) {
    return position == 8 || position == 13 || position == 18 || position == 23;
}

// Margins live in the widget's pin. A side the pin does not hold is no margin of the widget: adding to it would
// pin the widget where the layout never put it, so only a side given outright is taken up. Nothing for a widget
// without any margin. A move's own offsets are never the keep-this-side value, whatever they are.
enum class Sentinel { Keeps, IsANumber };

// Works on a copy of the pin and leaves writing it to the caller. With left at 10 and no right
// margin, changing both by 5 gives left 15 and still no right; setting both to 5 gives 5 and 5.
std::optional<engine::ui::Pin> changedMargins(const engine::ui::Widget* widget, float left, float top, float right,
                                              float bottom, bool by, Sentinel sentinel = Sentinel::Keeps) {
    if (!widget) return std::nullopt;
    engine::ui::Pin pin = widget->getPin();
    // Without a single margin the layout does not hold the widget by its pin, so even setting one
    // outright is refused here.
    if (!pin.left && !pin.top && !pin.right && !pin.bottom) {
        engine::logf(engine::LogLevel::Warning, "Widget %s has no margins to change", widget->getName().c_str());
        return std::nullopt;
    }
    auto change = [by, sentinel](std::optional<float>& side, float value) {
        if (sentinel == Sentinel::Keeps && value == NodeHelper::kKeepMargin) return;
        if (!by) {
            side = value;
        } else if (side) {
            side = *side + value;
        }
    };
    change(pin.left, left);
    change(pin.top, top);
    change(pin.right, right);
    change(pin.bottom, bottom);
    return pin;
}

engine::Scene* runningScene() {
    return engine::Director::getInstance()->getRunningScene();
}
}  // namespace

NodeHelper* NodeHelper::getInstance() {
    if (!_pHelper) _pHelper = new NodeHelper();
    return _pHelper;
}

// --- Touches on nodes, widgets and bones ------------------------------------------------------------------

void NodeHelper::setNodeEvent(Node* node, bool follow, NodeCallback callback, bool swallow) {
    NodeTouch::Handler handler;
    // An empty callback leaves the handler empty but the node is still attached, which is how
    // lockScreen takes touches without acting on them.
    if (callback) {
        handler = [node, callback = std::move(callback)](NodeTouch::State state, engine::Touch* touch,
                                                         engine::Event* event) {
            callback({node, state, touch, event});
        };
    }
    NodeTouch::attach(node, engine::Director::getInstance()->getEventDispatcher(), follow, swallow, std::move(handler));
}

void NodeHelper::addNodeEvent(Node* node, NodeCallback callback, bool swallow) {
    setNodeEvent(node, false, std::move(callback), swallow);
}

void NodeHelper::addNodeMoveEvent(Node* node, NodeCallback callback) {
    setNodeEvent(node, true, std::move(callback), true);
}

void NodeHelper::addBoneEvent(Node* parent, engine::Armature* armature, const std::string& boneName,
                              NodeCallback callback) {
    // Lays an invisible node over the bone's current display and listens on that. Its place, size
    // and scale are read once, so it does not follow the bone through an animation.
    engine::ArmatureBone* bone = armature ? armature->getBone(boneName) : nullptr;
    if (!bone) {
        // A null armature ends up here too, not just an unknown bone name.
        engine::assertFailed("The Bone is nullptr");
        return;
    }
    Node* display = bone->getDisplayRenderNode();
    if (!display || !parent) return;
    const engine::Size& size = display->getContentSize();
    // The scale comes from the bone's setup pose, not from the pose it has at the moment.
    const engine::BonePose& setup = bone->getBoneData().bone.setup;
    Node* area = Node::create();
    area->setName(boneName);
    area->setAnchorPoint({0.5f, 0.5f});
    // The world point goes in as it is: the nail screen's parent fills the screen from its origin.
    area->setPosition(BoneDisplays::displayCentreInWorld(*bone));
    area->setContentSize(size);
    area->setScale(setup.scaleX, setup.scaleY);
    parent->addChild(area);
    setNodeEvent(area, false, std::move(callback), true);
}

engine::ui::Widget* NodeHelper::findViewByName(Node* root, const std::string& name,
                                               engine::ui::Widget::TouchCallback callback) const {
    return WidgetWiring::find(root, name, std::move(callback));
}

void NodeHelper::addWidgetEvent(engine::ui::Widget* widget, const std::string& name,
                                engine::ui::Widget::TouchCallback callback) {
    // Searched without a callback, so that wiring happens once, below, and a missing widget can be
    // logged.
    engine::ui::Widget* found = findViewByName(widget, name);
    if (!found) {
        engine::logf(engine::LogLevel::Warning, "No widget %s to wire", name.c_str());
        return;
    }
    found->addTouchEventListener(std::move(callback));
}

void NodeHelper::setWidgetsEvent(Node* node, const engine::ui::Widget::TouchCallback& callback) {
    WidgetWiring::wire(node, callback, false);
}

void NodeHelper::setButtonsEvent(Node* node, const engine::ui::Widget::TouchCallback& callback) {
    WidgetWiring::wire(node, callback, true);
}

engine::ui::Widget* NodeHelper::loadWidgetFromJson(const std::string& path) {
    return WidgetWiring::loadFromJson(path);
}

void NodeHelper::lockScreen() {
    engine::Scene* scene = runningScene();
    // One lock for each scene: a second call adds nothing, and one unlockScreen lifts it.
    if (!scene || scene->getChildByTag(kLockTag)) return;
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::LayerColor* lock = createLayerColor({0, 0, visible.width, visible.height}, kLockColour);
    // createLayerColor anchors by the centre; with that, a layer at (0, 0) would cover only a
    // quarter of the screen.
    lock->setAnchorPoint({0, 0});
    lock->setGlobalZOrder(kLockZOrder);
    scene->addChild(lock, kLockZOrder, kLockTag);
    // No callback, but swallowing is on, so touches stop at the lock.
    addNodeEvent(lock, {}, true);
}

void NodeHelper::unlockScreen() {
    engine::Scene* scene = runningScene();
    if (!scene) return;
    if (Node* lock = scene->getChildByTag(kLockTag)) lock->removeFromParentAndCleanup(true);
}

// --- Geometry --------------------------------------------------------------------------------------------

engine::LayerColor* NodeHelper::createLayerColor(const engine::Rect& rect, const engine::Color4B& color) {
    engine::LayerColor* layer = engine::LayerColor::create(color);
    // With the centre as anchor and the ignore flag off, rect.origin is where the layer's middle
    // goes. Callers that mean a corner set the anchor again, as lockScreen and debugRect do.
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setPosition(rect.origin);
    layer->setContentSize(rect.size);
    return layer;
}

void NodeHelper::setLayerColorCenterOfScreen(engine::LayerColor* layer) {
    if (!layer) return;
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Counted from the parent's origin, so the layer covers the screen only in a parent that
    // starts at the screen's corner.
    layer->setPosition(visible.width / 2, visible.height / 2);
    layer->setContentSize(visible);
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setIgnoreAnchorPointForPosition(false);
}

bool NodeHelper::isAncestorsVisible(const Node* node) {
    return NodeTouch::isAncestorsVisible(node);
}

engine::Rect NodeHelper::getNodeRect(const Node* node) {
    if (!node) return {};
    // The corner is in world space but the size is the node's own, before any scale or rotation,
    // so isPointInNode tests that unscaled area as well.
    return {node->convertToWorldSpace({0, 0}), node->getContentSize()};
}

bool NodeHelper::isPointInNode(const Vec2& worldPoint, const Node* node) {
    return node && getNodeRect(node).containsPoint(worldPoint);
}

void NodeHelper::setPositionBy(Node* node, float dx, float dy) {
    if (node) node->setPosition(node->getPosition() + Vec2(dx, dy));
}

bool NodeHelper::isTouchInBone(engine::ArmatureBone*, const Vec2&) {
    return false;
}

// --- Armatures -------------------------------------------------------------------------------------------

void NodeHelper::changeBoneSkin(Node* node, const std::string& childName, const std::string& imageName,
                                const std::string& path) {
    // Looks in two steps, the named child first and then the image view directly under it; either
    // one missing ends in the same warning.
    Node* child = node ? node->getChildByName(childName) : nullptr;
    auto* image = child ? child->getChildByName<engine::ui::ImageView>(imageName) : nullptr;
    if (!image) {
        engine::logf(engine::LogLevel::Warning, "No image view %s in %s for %s", imageName.c_str(), childName.c_str(),
                     path.c_str());
        return;
    }
    image->loadTexture(path);
}

void NodeHelper::changeBoneSkin(engine::Armature* armature, const std::string& boneName, const std::string& path) {
    // Whatever create returns goes on, since the overload for sprites accepts null.
    changeBoneSkin(armature, boneName, engine::Sprite::create(path));
}

void NodeHelper::changeBoneSkin(engine::Armature* armature, const std::string& boneName, engine::Sprite* sprite) {
    if (!armature) {
        engine::assertFailed("The Armature is nullptr");
        return;
    }
    engine::ArmatureBone* bone = armature->getBone(boneName);
    if (!bone) return;
    // Display 0 has to be current before the render node is asked for, or the check below would
    // look at another display. This switch happens for a null sprite too.
    bone->changeDisplayWithIndex(0);
    if (auto* skin = dynamic_cast<engine::ArmatureSkin*>(bone->getDisplayRenderNode())) {
        // An existing skin only gets a new frame, so its place on the bone stays as the armature
        // set it.
        if (sprite) skin->setSpriteFrame(sprite->getSpriteFrame());
        return;
    }
    if (!sprite) return;
    // With no skin to reuse, the sprite itself becomes display 0, and the index is chosen again so
    // that it shows.
    bone->addDisplay(sprite, 0);
    bone->changeDisplayWithIndex(0);
}

void NodeHelper::setBoneOpacity(engine::Armature* armature, const std::string& boneName, uint8_t opacity) {
    if (!armature) {
        engine::logf(engine::LogLevel::Info, "Armature can not be nullptr!");
        return;
    }
    engine::ArmatureBone* bone = armature->getBone(boneName);
    // Touches the display current at this moment; another display of the same bone keeps its own
    // opacity.
    Node* display = bone ? bone->getDisplayRenderNode() : nullptr;
    if (display) display->setOpacity(opacity);
}

void NodeHelper::hideBone(engine::Armature* armature, const std::string& boneName) {
    // The bone is only made transparent: its display stays in place and showBone brings it back at
    // full opacity.
    setBoneOpacity(armature, boneName, 0);
}

void NodeHelper::showBone(engine::Armature* armature, const std::string& boneName) {
    setBoneOpacity(armature, boneName, 255);
}

void NodeHelper::setBonesBlendFuncAlpha(engine::Armature* armature) {
    BoneDisplays::setPremultipliedBlend(armature);
}

void NodeHelper::changeSkinWithScale(engine::Armature* armature, const std::string& boneName, Node* node, float scale) {
    BoneDisplays::dressWithScale(armature, boneName, node, scale, false);
}

void NodeHelper::playSequence(engine::Armature* armature, std::vector<std::string> names) {
    // Names from the end marker on are dropped; without a marker find returns end() and nothing
    // goes.
    names.erase(std::find(names.begin(), names.end(), kSequenceEnd), names.end());
    // Replaces what was left of an earlier sequence, on whichever armature that ran: the helper
    // keeps one list for all.
    sequence_ = std::move(names);
    nowPlaying_.clear();
    // playNext takes the front of the list unchecked, so an empty list must stop here.
    if (!armature || !armature->getAnimation() || sequence_.empty()) {
        sequence_.clear();
        return;
    }
    playNext(armature);
}

void NodeHelper::playNext(engine::Armature* armature) {
    nowPlaying_ = sequence_.front();
    // Removed as it starts, so the list holds only what is still to come. For a then b, it holds b
    // while a plays and is empty while b plays.
    sequence_.erase(sequence_.begin());
    engine::ArmatureAnimation* animation = armature->getAnimation();
    // Set before play, so that the movement's own start event already finds the listener.
    animation->setMovementEventCallFunc(
        [this](engine::Armature* target, engine::MovementEventType type, const std::string& movement) {
            onSequenceEvent(target, type, movement);
        });
    animation->play(nowPlaying_, engine::ArmatureAnimation::kLoopAsFileSays);
}

// The listener lets go at the first event after the list ran empty, which is normally the last movement's start.
void NodeHelper::onSequenceEvent(engine::Armature* armature, engine::MovementEventType type,
                                 const std::string& movement) {
    engine::logf(engine::LogLevel::Debug, "%s = %s, t = %d, size = %d", movement.c_str(), nowPlaying_.c_str(),
                 static_cast<int>(type), static_cast<int>(sequence_.size()));
    // Both the name and the type must fit: an event of another movement, or one that is not
    // Complete, leaves the waiting names alone.
    if (movement == nowPlaying_ && type == engine::MovementEventType::Complete && !sequence_.empty()) {
        playNext(armature);
    } else if (sequence_.empty()) {
        // Letting go here keeps later movements, played by others on this armature, from reaching
        // the helper.
        armature->getAnimation()->setMovementEventCallFunc({});
        nowPlaying_.clear();
    }
}

// --- Tuning tools ----------------------------------------------------------------------------------------

engine::LayerColor* NodeHelper::makeDebugLayer(const engine::Rect& rect) {
    return createLayerColor(rect, kDebugColour);
}

void NodeHelper::debugRect(const engine::Rect& rect, Node* parent) {
    if (!debug_) return;
    // Without a parent the overlay goes into the running scene; with no scene either, nothing is
    // made.
    Node* host = parent ? parent : runningScene();
    if (!host) return;
    engine::LayerColor* overlay = makeDebugLayer(rect);
    // Back to the corner, so that the drawn area matches the rect as it is written in code.
    overlay->setAnchorPoint({0, 0});
    host->addChild(overlay, kDebugZOrder);
    addNodeMoveEvent(overlay, [](const _EventParams& params) {
        if (!params.isTouchEnded()) return;
        // Read on release, after the drag, and in the parent's coordinates, so the logged Rect can
        // be used for the same parent.
        engine::Rect box = params.getRef()->getBoundingBox();
        engine::logf(engine::LogLevel::Info, "Rect(%.01f, %.01f, %.01f, %.01f);", box.origin.x, box.origin.y,
                     box.size.width, box.size.height);
    });
}

void NodeHelper::debugEnter(const Vec2& point, Node* parent, std::function<void()> function) {
    if (!debug_ || !parent) return;
    // A square of side 100 with its middle at the point.
    engine::LayerColor* overlay = makeDebugLayer({point.x, point.y, kDebugEnterSide, kDebugEnterSide});
    addNodeEvent(
        overlay,
        [function = std::move(function)](const _EventParams& params) {
            // An empty function still gets its square; touching it does nothing.
            if (params.isTouchEnded() && function) function();
        },
        true);
    overlay->setLocalZOrder(kDebugZOrder);
    parent->addChild(overlay);
}

void NodeHelper::debugPosition(Node* node, const Vec2& base) {
    if (!debug_ || !node) return;
    // base is captured by value because the callback runs long after the caller's vector may be
    // gone.
    addNodeMoveEvent(node, [base](const _EventParams& params) {
        if (!params.isTouchEnded()) return;
        Node* target = params.getRef();
        // Logged relative to base: a node let go at (120, 80) with base (100, 50) prints
        // Vec2(20.00f, 30.00f).
        Vec2 offset = target->getPosition() - base;
        engine::logf(engine::LogLevel::Info, "%s: Vec2(%.2ff, %.2ff)", target->getName().c_str(), offset.x, offset.y);
    });
}

void NodeHelper::debugScale(Node* node, float step) {
    if (!debug_ || !node) return;
    const engine::Size& size = node->getContentSize();
    // The left square takes step off the scale with each touch, the right one adds it.
    for (float sign : {-1.0f, 1.0f}) {
        engine::LayerColor* overlay = makeDebugLayer(
            {size.width * 0.5f + sign * kDebugScaleSpread, size.height * 0.5f, kDebugScaleSide, kDebugScaleSide});
        // The squares are the node's children, so the node is there whenever they are touched.
        addNodeEvent(
            overlay,
            [node, change = sign * step](const _EventParams& params) {
                if (!params.isTouchEnded()) return;
                node->setScale(node->getScale() + change);
                engine::logf(engine::LogLevel::Info, "scaleX:%f, scaleY:%f", node->getScaleX(), node->getScaleY());
            },
            true);
        node->addChild(overlay);
    }
}

// --- Widget margins --------------------------------------------------------------------------------------

void NodeHelper::addMarginTo(engine::ui::Widget* widget, float left, float top, float right, float bottom, bool by) {
    // Nothing is written for a null widget or one without margins, so its pin stays untouched.
    if (std::optional<engine::ui::Pin> pin = changedMargins(widget, left, top, right, bottom, by)) widget->setPin(*pin);
}

void NodeHelper::widgetMarginTo(engine::ui::Widget* widget, float left, float top, float right, float bottom) {
    addMarginTo(widget, left, top, right, bottom, false);
}

void NodeHelper::widgetMarginBy(engine::ui::Widget* widget, float left, float top, float right, float bottom) {
    addMarginTo(widget, left, top, right, bottom, true);
}

// The margins are worked out now and written when the move has run, as the layout would have them then.
engine::Action* NodeHelper::widgetMoveBy(engine::ui::Widget* widget, float duration, Vec2 offset) {
    if (!widget) return nullptr;
    // Moving right by 10 adds 10 to the left margin and takes 10 off the right; moving up by 5
    // adds 5 at the bottom and takes 5 off the top.
    std::optional<engine::ui::Pin> moved =
        changedMargins(widget, offset.x, -offset.y, -offset.x, offset.y, true, Sentinel::IsANumber);
    // A move without duration takes effect now, even if the caller never runs the action. Zeroing
    // the offset keeps the returned action from moving the widget a second time.
    if (duration == 0) {
        if (moved) widget->setPin(*moved);
        widget->setPosition(widget->getPosition() + offset);
        offset = Vec2();
    }
    // The caller may run the move on another node than the widget, which can go first.
    auto* writeMargins = engine::CallFunc::create([target = engine::WeakPtr<engine::ui::Widget>(widget), moved] {
        engine::ui::Widget* alive = target.get();
        if (alive && moved) alive->setPin(*moved);
    });
    // The action is only built here; the caller runs it, and the margins follow the move.
    return engine::Sequence::create(engine::MoveBy::create(duration, offset), writeMargins);
}

// --- Capture ---------------------------------------------------------------------------------------------

engine::RenderTexture* NodeHelper::captureScreen(const std::vector<Node*>& nodes, const engine::Size& size,
                                                 bool keepScale) {
    // Without keepScale the nodes are scaled so that a full screen fills the canvas, cutting off
    // what runs over on one axis.
    float scale = keepScale ? 1.0f : NodeCapture::fillScale(size);
    engine::RenderTexture* canvas = NodeCapture::centred(nodes, size, scale, NodeCapture::Canvas::ClearedDeep);
    if (canvas) canvas->getTexture()->setAntiAliasTexParameters();
    return canvas;
}

engine::Sprite* NodeHelper::getScaleSprite(engine::Sprite* sprite, float scale) {
    if (!sprite) {
        engine::assertFailed("");
        return nullptr;
    }
    // NodeCapture::scaled moves the sprite to the origin and anchors it at its corner, so both are
    // kept here. The new scale is not undone.
    Vec2 anchor = sprite->getAnchorPoint();
    Vec2 position = sprite->getPosition();
    engine::RenderTexture* canvas = NodeCapture::scaled(sprite, scale);
    // Put back before the canvas is checked, so a failed capture restores them too.
    sprite->setPosition(position);
    sprite->setAnchorPoint(anchor);
    if (!canvas) return nullptr;
    canvas->getSprite()->setFlippedY(true);
    // A sprite of the canvas's texture of its own, upright as the canvas's sprite shows it, that outlives the
    // canvas.
    engine::Sprite* copy = engine::Sprite::createWithTexture(canvas->getTexture());
    copy->setFlippedY(true);
    return copy;
}

// --- Delays, random numbers, time and text -----------------------------------------------------------------

std::string NodeHelper::delayInvoked(float delay, std::function<void()> function, Node* node) {
    // Made for each call and returned in every case. It names a scheduler entry only when no node
    // is given; with a node the wait is an action and the key is not attached to it.
    std::string key = randomUUID(false);
    if (!function) return key;
    if (node) {
        node->runAction(
            engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(std::move(function))));
    } else {
        // The wrapper drops the elapsed time that the scheduler passes in.
        DelayedCall::schedule(this, key, delay, [function = std::move(function)](float) { function(); });
    }
    return key;
}

bool NodeHelper::percentToDo(float probability) {
    return RandomDraw::percent(probability);
}

int NodeHelper::randomI(int min, int max) {
    // Bounds the wrong way round give min without drawing a number.
    if (RandomDraw::isUpsideDown(min, max)) return min;
    return RandomDraw::between(min, max);
}

float NodeHelper::randomF(float min, float max, float digits) {
    if (RandomDraw::isUpsideDown(min, max)) return min;
    return RandomDraw::onGrid(min, max, digits);
}

std::string NodeHelper::randomUUID(bool lowerCase) {
    char base = lowerCase ? 'a' : 'A';
    std::string id;
    for (int position = 0; position < kUUIDLength; ++position) {
        // Each of the 32 places between the dashes is one of 26 letters, so the text has the shape
        // of a UUID but no digits and no version field.
        id += isUUIDDash(position) ? '-' : static_cast<char>(base + RandomDraw::draw() % 26);
    }
    return id;
}

int64_t NodeHelper::currentTimeMillis() {
    return CalendarClock::nowMillis();
}

std::string NodeHelper::currentTimeMillisString() {
    return atos(currentTimeMillis());
}

NodeHelper::kDate NodeHelper::currentTimeDate() {
    // Uses the fixed offset of CalendarClock, so the hour and even the day can differ from the
    // device's local time.
    return convertToDate(currentTimeMillis(), CalendarClock::kFixedOffsetHours);
}

NodeHelper::kDate NodeHelper::convertToDate(int64_t milliseconds, int offsetHours) {
    return kDate{CalendarClock::toDate(milliseconds, offsetHours)};
}

std::string NodeHelper::convertToDateFormat(const kDate& date, const std::string& format) {
    return CalendarClock::format(date, format);
}

std::string NodeHelper::getCurrentTimeFormat(const std::string& format) {
    return convertToDateFormat(currentTimeDate(), format);
}

int NodeHelper::absDay(const kDate& date) {
    return CalendarClock::absDay(date);
}

std::vector<std::string> NodeHelper::split(const std::string& text, const std::string& delimiter) {
    // Starts from an empty list, whereas FrameWorkHelper::split appends to the caller's.
    std::vector<std::string> pieces;
    TextSplitter::split(text, delimiter, pieces);
    return pieces;
}

std::string NodeHelper::splitEdges(const std::string& text, const std::string& left, const std::string& right) {
    // left is read as a set of characters and its last match counts, while right is matched as a
    // whole. With "_" and ".", img/hair_12.png has its edges at 8 and 11 and gives 12.
    std::size_t l = text.find_last_of(left);
    if (l == std::string::npos) return "";
    // Searching from behind the left edge skips any earlier occurrence of right.
    std::size_t r = text.find(right, l + 1);
    if (r == std::string::npos || r <= l) return "";
    return text.substr(l + 1, r - l - 1);
}

}  // namespace framework
