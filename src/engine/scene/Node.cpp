/*
 * Keeps the scene tree and passes stage events, colour, transforms and drawing down it. A parent
 * owns its children through Ptr, while the link up is a raw pointer, so adding and detaching must
 * change both. insertChild() and detachChild() bring a child on or off stage to match its parent;
 * onEnter() and onExit() resume and pause the node's timers, actions and listeners. Placement and
 * order changes only set dirty flags: the matrix is rebuilt when next asked for, the children
 * sorted in visit(). Hooks may change the tree, so the stage walks hold the node and copy its
 * child list.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/core/Log.h"
#include "engine/graphics/GLProgramState.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

namespace {
// Shared by all nodes and only counts up, so two children never tie on arrival; 0 stays the mark
// of a node never added.
uint64_t nextOrderOfArrival = 1;

// The generation of the engine a new node is made under, starting one when none runs.
unsigned engineGenerationNow() {
    Director::getInstance();
    return Director::currentGeneration();
}
}  // namespace

// The service pointers are raw and kept for life, so they are good only while the director of
// engineGeneration_ lives.
Node::Node()
    : engineGeneration_(engineGenerationNow()),
      scheduler_(Director::getInstance()->getScheduler()),
      actionManager_(Director::getInstance()->getActionManager()),
      eventDispatcher_(Director::getInstance()->getEventDispatcher()) {}

Node::~Node() {
    // Children held elsewhere outlive this node, and their raw parent_ would dangle.
    for (auto& child : children_) child->setParent(nullptr);
    // A node kept by a singleton may die after the engine it was made under: its services are gone with it.
    if (!Director::isAlive(engineGeneration_)) return;
    // Timers and actions are registered under this address, so they must go before the memory
    // does.
    actionManager_->forgetTarget(this);
    scheduler_->forgetTarget(this);
    eventDispatcher_->removeEventListenersForTarget(this);
}

bool Node::init() {
    return true;
}

// --- Children -----------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // Reuses the z the child already has; null passes 0 and is dealt with by the overload below.
    addChild(child, child ? child->localZOrder_ : 0);
}

// The other overloads all end here, so a subclass that overrides this one sees every add.
void Node::addChild(Node* child, int localZOrder) {
    ENGINE_ASSERT(child != nullptr, "Argument must be non-nil");
    ENGINE_ASSERT(!child || child->parent_ == nullptr, "child already added. It can't be added again");
    // Where the asserts let execution go on, a null child, one that still has a parent, or the
    // node itself is left unadded.
    if (!child || child->parent_ || child == this) return;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // Set before the add, so that onEnter() hooks run by it can already look the child up by tag.
    if (child) child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->setName(name);
    addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int z) {
    // An entry hook may remove the child again, and with it the last hold, while this method still
    // uses it.
    Ptr<Node> keep(child);
    children_.push_back(child);
    child->localZOrder_ = z;
    child->orderOfArrival_ = nextOrderOfArrival++;
    child->setParent(this);
    reorderDirty_ = true;
    // Brings the child's displayed values in line with its new parent; 255 and white are the
    // neutral factors when the parent doesn't cascade.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);
    if (running_) {
        // A parent on stage won't send its entry again, so the child gets it now. If the parent's
        // transition is still running, the second notice reaches the child later, through the
        // parent.
        child->onEnter();
        if (transitionFinished_) child->onEnterTransitionDidFinish();
    }
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& child : children_) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
    }
    return nullptr;
}

// The first match in child order wins, and a child's whole subtree is searched before its next
// sibling.
Node* Node::seekByName(const std::string& name) {
    if (name_ == name) return this;
    for (const auto& child : children_) {
        if (Node* found = child->seekByName(name)) return found;
    }
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* node = this;
    while (node->parent_) node = node->parent_;
    // Null when the topmost node is no Scene, as in a tree not yet put on stage. A node without a
    // parent is tested itself.
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// A null pointer or a node that isn't a direct child is ignored.
void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) detachChild(static_cast<std::size_t>(it - children_.begin()), cleanup);
}

// Removes just the first match; others with the same tag stay.
void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

// Works from the back and reads the size anew each round, since exit hooks may remove further
// children.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::detachChild(std::size_t index, bool cleanup) {
    Ptr<Node> child = children_[index];  // alive until the end of this call, whatever its hooks do
    if (child->running_) {
        // Exit hooks run while parent_ is still set, so they can reach the parent and the scene.
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->setParent(nullptr);
    // Looked up again because the hooks may have added, removed or sorted children, which makes
    // index stale.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    child->localZOrder_ = localZOrder;
    // A new number even when z is unchanged: of two children at z 0 with arrivals 5 and 9,
    // reordering the first gives it 10 or more, so it draws last.
    child->orderOfArrival_ = nextOrderOfArrival++;
    reorderDirty_ = true;
}

// Goes through the parent so that its list is marked for sorting; without a parent the value just
// waits for addChild().
void Node::setLocalZOrder(int z) {
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

void Node::sortAllChildren() {
    if (!reorderDirty_) return;
    // By z, then by arrival: z 0 arrival 9, z -1 arrival 12 and z 0 arrival 5 become 12, 5, 9.
    // visit() relies on negative z coming first.
    std::stable_sort(children_.begin(), children_.end(), [](const Ptr<Node>& a, const Ptr<Node>& b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    reorderDirty_ = false;
}

void Node::sortChildrenIfNeeded() {
    sortAllChildren();
}

void Node::setUserObject(Ref* object) {
    // Held by a Ptr, unlike the raw pointer given to setUserData().
    userObject_ = object;
}

// --- Placement ----------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    position_ = position;
    transformDirty_ = true;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
    transformDirty_ = true;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    // The anchor in points depends on the size, so the matrix changes with it.
    transformDirty_ = true;
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    transformDirty_ = true;
}

void Node::setScaleX(float scaleX) {
    setScale(scaleX, scaleY_);
}
void Node::setScaleY(float scaleY) {
    setScale(scaleX_, scaleY);
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformDirty_ = true;
}

void Node::setSkewX(float degrees) {
    skewX_ = degrees;
    transformDirty_ = true;
}

void Node::setSkewY(float degrees) {
    skewY_ = degrees;
    transformDirty_ = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
    transformDirty_ = true;
}

// Looks at visibility flags only; a node that is off stage can still give true.
bool Node::isVisibleOnStage() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_) return false;
    }
    return true;
}

// --- Colour -------------------------------------------------------------------------------------

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    // Starts from the parent's displayed value, which already includes the ancestors that cascade
    // into it.
    updateDisplayedOpacity(parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is an int, so it can't overflow, and the division rounds down: 128 under a
    // parent of 128 gives 16384 / 255 = 64.
    displayedOpacity_ = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    // Without cascading the walk stops here, and the children keep what they show.
    if (cascadeOpacity_) {
        for (auto& child : children_) child->updateDisplayedOpacity(displayedOpacity_);
    }
}

void Node::setColor(const Color3B& color) {
    color_ = color;
    updateDisplayedColor(parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::WHITE);
}

void Node::updateDisplayedColor(const Color3B& parent) {
    displayedColor_ = {static_cast<uint8_t>(color_.r * parent.r / 255), static_cast<uint8_t>(color_.g * parent.g / 255),
                       static_cast<uint8_t>(color_.b * parent.b / 255)};
    if (cascadeColor_) {
        for (auto& child : children_) child->updateDisplayedColor(displayedColor_);
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    cascadeOpacity_ = enabled;
    // Switching off recomputes the children against 255, which takes this node's share out of them
    // again.
    for (auto& child : children_) child->updateDisplayedOpacity(enabled ? displayedOpacity_ : 255);
}

void Node::setCascadeColorEnabled(bool enabled) {
    cascadeColor_ = enabled;
    for (auto& child : children_) child->updateDisplayedColor(enabled ? displayedColor_ : Color3B::WHITE);
}

// --- Transforms ---------------------------------------------------------------------------------

AffineTransform Node::getNodeToParentTransform() const {
    if (!transformDirty_) return localTransform_;
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 origin = position_;
    // Adding the anchor here cancels the unscaled shift below, so at scale 1 without rotation or
    // skew the lower-left corner lands on position_.
    if (ignoreAnchorPointForPosition_) origin += anchor;

    // Clockwise rotation in a y-up space; skew leans the axes.
    float radians = degreesToRadians(rotation_);
    float cr = std::cos(radians), sr = std::sin(radians);
    float tanX = std::tan(degreesToRadians(skewX_)), tanY = std::tan(degreesToRadians(skewY_));
    AffineTransform rotateScale{cr * scaleX_, -sr * scaleX_, sr * scaleY_, cr * scaleY_, 0, 0};
    AffineTransform skew{1, tanY, tanX, 1, 0, 0};
    AffineTransform m = skewX_ != 0 || skewY_ != 0 ? rotateScale * skew : rotateScale;
    // Moves the anchor point onto origin. Position (100, 50), size 40 x 20, anchor (0.5, 0.5) and
    // scale 2: the anchor (20, 10) becomes (40, 20), so the translation is (60, 30). With the
    // anchor ignored, origin is (120, 60) and the translation (80, 40).
    Vec2 shifted = m.applyToVector(anchor);
    m.tx = origin.x - shifted.x;
    m.ty = origin.y - shifted.y;
    localTransform_ = m;
    transformDirty_ = false;
    return m;
}

AffineTransform Node::getNodeToAncestorTransform(const Node* ancestor) const {
    AffineTransform t = getNodeToParentTransform();
    // Each parent multiplies from the left, so the innermost transform applies first. The
    // ancestor's own transform is left out; a node that isn't an ancestor gives the world
    // transform, as null does.
    for (const Node* p = parent_; p && p != ancestor; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    return getNodeToAncestorTransform(nullptr);
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // Measured from the anchor: in a 40 x 20 node anchored in the middle, node point (20, 10)
    // comes out as (0, 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return convertToNodeSpaceAR(touch->getLocation());
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

// --- Life on stage ------------------------------------------------------------------------------

void Node::onEnter() {
    if (running_) return;
    Ptr<Node> keep(this);
    transitionFinished_ = false;
    if (onEnterCallback_) {
        // Runs a copy, because the callback may replace onEnterCallback_ and so destroy the
        // function being run.
        auto callback = onEnterCallback_;
        callback();
    }
    // Children may add or remove siblings while entering: walk a copy.
    auto children = children_;
    for (auto& child : children) {
        // A sibling's hook may have removed this child since the copy was made; it must not enter
        // then.
        if (child->parent_ == this) child->onEnter();
    }
    // Set after the children have entered. Actions and timers added to this node up to here were
    // added paused, and resume() lets them go.
    running_ = true;
    resume();
}

void Node::onEnterTransitionDidFinish() {
    // The flag stops a second notice from going down the tree; onEnter() and onExit() clear it.
    if (transitionFinished_) return;
    Ptr<Node> keep(this);
    transitionFinished_ = true;
    auto children = children_;
    for (auto& child : children) {
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    Ptr<Node> keep(this);
    auto children = children_;
    for (auto& child : children) {
        if (child->parent_ == this) child->onExitTransitionDidStart();
    }
}

// Runs from the top down: the callback still sees the node running, then the node is paused and
// marked off stage before its children exit.
void Node::onExit() {
    if (!running_) return;
    Ptr<Node> keep(this);
    if (onExitCallback_) {
        auto callback = onExitCallback_;
        callback();
    }
    pause();
    running_ = false;
    transitionFinished_ = false;
    auto children = children_;
    for (auto& child : children) {
        if (child->parent_ == this) child->onExit();
    }
}

void Node::cleanup() {
    // Dropping actions and timers may free captures that hold the last reference to this node.
    Ptr<Node> keep(this);
    stopAllActions();
    unscheduleAllCallbacks();
    auto children = children_;
    for (auto& child : children) child->cleanup();
}

// --- Actions ------------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    ENGINE_ASSERT(action != nullptr, "Argument must be non-nil");
    if (!action) return nullptr;
    // Added paused while the node is off stage; the resume() in onEnter() starts it.
    actionManager_->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    actionManager_->removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    actionManager_->removeAction(action);
}
void Node::stopActionByTag(int tag) {
    actionManager_->removeActionByTag(tag, this);
}
void Node::stopAllActionsByTag(int tag) {
    actionManager_->removeAllActionsByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return actionManager_->getActionByTag(tag, this);
}
std::size_t Node::getNumberOfRunningActions() const {
    return actionManager_->getNumberOfRunningActionsInTarget(this);
}

// --- Timers -------------------------------------------------------------------------------------

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler_->scheduleUpdate(
        [this](float dt) {
            // The timer captures a raw pointer, which the destructor's forgetTarget() keeps from
            // outliving the node.
            Ptr<Node> keep(this);  // update() may remove the last hold on this node
            update(dt);
        },
        this, priority, !running_);
}

void Node::unscheduleUpdate() {
    scheduler_->unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> callback, const std::string& key) {
    schedule(std::move(callback), 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::kRepeatForever, 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    // The shorter overloads end here. Off stage the timer is added paused, as actions are.
    scheduler_->schedule(keptAlive(std::move(callback)), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    scheduler_->schedule(keptAlive(std::move(callback)), this, 0.0f, 0, delay, !running_, key);
}

// A timer may remove its own node, and with it the last hold on it, then go on using the node.
std::function<void(float)> Node::keptAlive(std::function<void(float)> callback) {
    // An empty callback stays empty; wrapped, it would look callable and throw when run.
    if (!callback) return callback;
    return [this, callback = std::move(callback)](float dt) {
        // Held only during the call. Capturing a Ptr in the lambda instead would let the timer
        // keep its own node alive.
        Ptr<Node> keep(this);
        callback(dt);
    };
}

void Node::unschedule(const std::string& key) {
    scheduler_->unschedule(key, this);
}
void Node::unscheduleAllCallbacks() {
    scheduler_->unscheduleAllForTarget(this);
}
bool Node::isScheduled(const std::string& key) const {
    return scheduler_->isScheduled(key, const_cast<Node*>(this));
}

// Touches this node only; when a tree leaves the stage, each child is paused by its own onExit().
void Node::pause() {
    scheduler_->pauseTarget(this);
    actionManager_->pauseTarget(this);
    eventDispatcher_->pauseEventListenersForTarget(this);
}

void Node::resume() {
    scheduler_->resumeTarget(this);
    actionManager_->resumeTarget(this);
    eventDispatcher_->resumeEventListenersForTarget(this);
}

// --- Drawing ------------------------------------------------------------------------------------

uint32_t Node::processParentFlags(const AffineTransform& parentTransform, uint32_t parentFlags) {
    // Read before getNodeToParentTransform() below, which clears the flag. The dirty bit is passed
    // on, so a moved parent marks its whole visited subtree.
    bool dirty = transformDirty_ || (parentFlags & kDrawFlagTransformDirty);
    uint32_t flags = parentFlags;
    if (dirty) flags |= kDrawFlagTransformDirty;
    modelView_ = parentTransform * getNodeToParentTransform();
    return flags;
}

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
    // Skips the whole subtree, and modelView_ keeps its value from the last visible pass.
    if (!visible_) return;
    uint32_t flags = processParentFlags(parentTransform, parentFlags);
    sortAllChildren();
    // One index serves both loops: with z of -2, 0 and 3, the first stops at 1, this node draws,
    // and the second goes on with 0 and 3.
    std::size_t i = 0;
    // Children with negative z draw behind this node.
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i)
        children_[i]->visit(renderer, modelView_, flags);
    draw(renderer, modelView_, flags);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, modelView_, flags);
}

void Node::setGLProgramState(GLProgramState* state) {
    programState_ = state;
}

GLProgramState* Node::getGLProgramState() const {
    // The cast holds because setGLProgramState() is the only writer of programState_.
    return static_cast<GLProgramState*>(programState_.get());
}

}  // namespace engine
