#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class GLProgramState;
class Renderer;
class Scene;
class Scheduler;
class Touch;

// Flags passed down a drawing pass.
enum NodeDrawFlags : uint32_t {
    kDrawFlagTransformDirty = 1u << 0,
    kDrawFlagContentDirty = 1u << 1,
};

// A node of the scene graph: a place, a size and children. y is up; rotation is in degrees, clockwise.
// A plain node has anchor (0, 0) and size 0. A node belongs to its parent; a dying parent lets its children go.
class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    ENGINE_CREATE_FUNC(Node)
    virtual bool init();

    // --- Children -------------------------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getChildByTag(int tag) const;                   // direct children only
    Node* getChildByName(const std::string& name) const;  // direct children only
    template <typename T>
    T* getChildByName(const std::string& name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    // This node, then its descendants depth first.
    Node* seekByName(const std::string& name);
    template <typename T>
    T* seekByName(const std::string& name) {
        return dynamic_cast<T*>(seekByName(name));
    }
    const std::vector<Ptr<Node>>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    Scene* getScene() const;

    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    // Reordering at the same z brings a child to the front of its z.
    virtual void reorderChild(Node* child, int localZOrder);
    virtual void sortAllChildren();
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    // Nodes with a global z other than 0 are drawn by that order before the tree order applies.
    virtual void setGlobalZOrder(float z) { globalZOrder_ = z; }
    float getGlobalZOrder() const { return globalZOrder_; }
    uint64_t getOrderOfArrival() const { return orderOfArrival_; }

    virtual void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    virtual void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return userObject_.get(); }

    // --- Placement ------------------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    // Changing the anchor keeps the position value: the node moves around it.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }
    // When set, the position places the lower-left corner; the anchor still centres scale and rotation.
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // True when this node and every ancestor are visible.
    bool isVisibleOnStage() const;

    // --- Colour ---------------------------------------------------------------------------------
    // Opacity and colour stay with the node unless cascading is switched on.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);
    // Premultiplied colours: the sprite's vertices take the colour scaled by opacity.
    virtual void setOpacityModifyRGB(bool) {}
    virtual bool isOpacityModifyRGB() const { return false; }

    // --- Transforms -----------------------------------------------------------------------------
    virtual AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    // Maps node-space onto the space of `ancestor` (null: the world).
    AffineTransform getNodeToAncestorTransform(const Node* ancestor) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    // The node's rectangle in its parent's space.
    Rect getBoundingBox() const;

    // --- Life on stage --------------------------------------------------------------------------
    // Each may be sent by hand, twice, or to a node without a parent: nothing happens twice.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers of this node and its children; touch listeners stay, paused.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    void setOnEnterCallback(std::function<void()> callback) { onEnterCallback_ = std::move(callback); }
    void setOnExitCallback(std::function<void()> callback) { onExitCallback_ = std::move(callback); }

    // --- Actions --------------------------------------------------------------------------------
    // An action set on a node that is off stage waits for its entry; none runs inside this call.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- Timers ---------------------------------------------------------------------------------
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt) {}
    void schedule(std::function<void(float)> callback, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // Pauses this node's actions, timers and touch listeners (not its children's).
    virtual void pause();
    virtual void resume();

    // --- Drawing --------------------------------------------------------------------------------
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags);
    virtual void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) {}
    // The shader used to draw this node; null means the node's default.
    virtual void setGLProgramState(GLProgramState* state);
    GLProgramState* getGLProgramState() const;

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }

protected:
    Node();
    ~Node() override;

    // The world transform of the current drawing pass, as visit() computed it.
    const AffineTransform& getModelViewTransform() const { return modelView_; }
    void markTransformDirty() { transformDirty_ = true; }
    uint32_t processParentFlags(const AffineTransform& parentTransform, uint32_t parentFlags);
    void sortChildrenIfNeeded();

    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;

private:
    void insertChild(Node* child, int z);
    std::function<void(float)> keptAlive(std::function<void(float)> callback);
    void detachChild(std::size_t index, bool cleanup);
    void setParent(Node* parent) { parent_ = parent; }

    unsigned engineGeneration_;
    Scheduler* scheduler_;
    ActionManager* actionManager_;
    EventDispatcher* eventDispatcher_;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float skewX_ = 0, skewY_ = 0;
    bool ignoreAnchorPointForPosition_ = false;
    bool visible_ = true;

    uint8_t opacity_ = 255, displayedOpacity_ = 255;
    Color3B color_, displayedColor_;
    bool cascadeOpacity_ = false, cascadeColor_ = false;

    int localZOrder_ = 0;
    float globalZOrder_ = 0;
    uint64_t orderOfArrival_ = 0;
    bool reorderDirty_ = false;
    int tag_ = kInvalidTag;
    std::string name_;
    void* userData_ = nullptr;
    Ptr<Ref> userObject_;
    Ptr<Ref> programState_;

    bool running_ = false;
    bool transitionFinished_ = false;
    mutable bool transformDirty_ = true;
    mutable AffineTransform localTransform_;
    AffineTransform modelView_;
    std::function<void()> onEnterCallback_, onExitCallback_;
};

}  // namespace engine
