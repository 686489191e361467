#pragma once

#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/scene/Node.h"
#include "tools/core/ToolBean.h"

namespace engine {
class Event;
class Sprite;
class Touch;
}  // namespace engine

namespace tools {

class OperateLogic;

// One draggable tool of a tray: how it rests (normal), how it looks picked up (select) and the part dragged over
// the model (use), three points on the use sprite, the indices of its phase effects and logic in the tool
// manager's name lists, its operate logic and the bean that logic works on. Points on the use sprite are fractions
// of its size.
class Tool : public engine::Node {
public:
    static constexpr int kNormalZ = 10;
    static constexpr int kSelectZ = 20;
    static constexpr int kUseZ = 30;

    // Null, after a line in the log, when the normal image path is empty.
    static Tool* create(const std::string& normalImage, const std::string& selectImage, const std::string& useImage);
    bool initTool(const std::string& normalImage, const std::string& selectImage, const std::string& useImage);

    // --- Set-up, from the tool's row ------------------------------------------------------------
    // An empty tag is kept as "tag".
    void setToolTag(const std::string& tag);
    std::string getToolTag() const { return tag_; }
    // The point of the use sprite held under the finger: it becomes the use sprite's anchor.
    void setDragPoint(const engine::Vec2& point);
    void setResponsePoint(const engine::Vec2& point) { responsePoint_ = point; }
    void setActionPoint(const engine::Vec2& point) { actionPoint_ = point; }
    const engine::Vec2& getDragPoint() const { return dragPoint_; }
    const engine::Vec2& getResponsePoint() const { return responsePoint_; }
    const engine::Vec2& getActionPoint() const { return actionPoint_; }

    void setDefaultState(int index) { defaultState_ = index; }
    void setBeforeState(int index) { beforeState_ = index; }
    void setUsingState(int index) { usingState_ = index; }
    void setAfterState(int index) { afterState_ = index; }
    void setClickState(int index) { clickState_ = index; }
    void setLogicCode(int index) { logicCode_ = index; }
    int getDefaultState() const { return defaultState_; }
    int getBeforeState() const { return beforeState_; }
    int getUsingState() const { return usingState_; }
    int getAfterState() const { return afterState_; }
    int getClickState() const { return clickState_; }
    int getLogicCode() const { return logicCode_; }

    // Copies the bean; a logic the tool already has is pointed at the copy again.
    void setLogicData(const ToolBean& bean);
    ToolBean& getToolBean() { return bean_; }
    std::string getBoneName() const { return bean_.boneName; }
    // Takes a new logic for that index from the tool manager; an index it cannot resolve leaves the tool as it is.
    void refreshLogic(int logicIndex);
    OperateLogic* getLogic() const;

    // --- What effects, logics and scenes use ----------------------------------------------------
    engine::Sprite* getNormalSprite() const { return normal_.get(); }
    engine::Sprite* getSelectSprite() const { return select_.get(); }
    engine::Sprite* getUseSprite() const { return use_.get(); }
    engine::Touch* getCurrentTouch() const { return currentTouch_.get(); }
    void setCurrentTouch(engine::Touch* touch);

    // World positions of the response and action points.
    engine::Vec2 getReponsePos() const;
    engine::Vec2 getActionPos() const;

    void saveOriginPos();
    const engine::Vec2& getOriginDefault() const { return originDefault_; }
    const engine::Vec2& getOriginSelect() const { return originSelect_; }
    const engine::Vec2& getOriginUse() const { return originUse_; }

    // Stops the actions of the tool and of its three sprites.
    void stopToolAction();
    // Set while an effect animates the tool: it refuses touches and gets no effects.
    void setActionLock(bool lock) { actionLock_ = lock; }
    bool isActionLock() const { return actionLock_; }
    void setEnable(bool enable) { enable_ = enable; }
    bool isEnable() const { return enable_; }

    // The use sprite to the current touch, over 0.3 s or at once.
    void moveUseToTouchPos(bool animated);
    // Adds a child; with `touchable` it counts for the hit test by its local z (see the hit test).
    void addSlefChild(engine::Node* child, bool touchable);
    // Whether the world point lies in the node's box, scale and rotation left out.
    static bool isInNode(const engine::Node* node, const engine::Vec2& worldPoint);

    // --- The gesture, driven by the tool manager ------------------------------------------------
    bool toolTouchBegin(engine::Touch* touch, engine::Event* event);
    void toolTouchMove(engine::Touch* touch, engine::Event* event);
    void toolTouchEnd(engine::Touch* touch, engine::Event* event);
    void executeLogicDown();
    void executeLogicMove(engine::Touch* touch);
    void executeLogicUp();
    void executeLogicClick();
    // Whether the logic has had its touchDown and not yet its touchEnd.
    bool isLogicInUse() const { return logicInUse_; }
    // The gesture is dropped with the logic in use: it stops what it started, sending nothing.
    void abandonLogicUse();

protected:
    Tool();
    ~Tool() override;

private:
    bool isTouchTool(const engine::Vec2& point) const;
    bool touchChildHit(int aboveZ, int belowZ, const engine::Vec2& point) const;
    static bool spriteHit(const engine::Sprite* sprite, const engine::Vec2& point);
    engine::Vec2 pointOnUse(const engine::Vec2& fraction) const;

    engine::Ptr<engine::Sprite> normal_;
    engine::Ptr<engine::Sprite> select_;
    engine::Ptr<engine::Sprite> use_;
    engine::Vec2 originDefault_, originSelect_, originUse_;
    std::vector<engine::Ptr<engine::Node>> touchChildren_;
    engine::Ptr<engine::Touch> currentTouch_;
    bool enable_ = true;
    bool actionLock_ = false;
    engine::Vec2 dragPoint_;
    engine::Vec2 responsePoint_{0.5f, 0.5f};
    engine::Vec2 actionPoint_;
    std::string tag_;
    int defaultState_ = 0, beforeState_ = 0, usingState_ = 0, afterState_ = 0, clickState_ = 0;
    int logicCode_ = 0;
    engine::Ptr<OperateLogic> logic_;
    ToolBean bean_;
    bool logicInUse_ = false;
};

}  // namespace tools
