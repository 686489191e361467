#pragma once

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/ui/Widget.h"
#include "framework/helpers/CalendarClock.h"

namespace engine {
class Action;
class Armature;
class ArmatureBone;
class Event;
class LayerColor;
class Node;
class Ref;
class RenderTexture;
class Sprite;
class Touch;
enum class MovementEventType : uint8_t;
}  // namespace engine

namespace framework {

// Nodes, widgets and armatures for the nail screens: touch events, bone pictures, movement chains, margin moves,
// on-screen tuning tools, capture, delayed calls, random numbers, time and text.
class NodeHelper {
public:
    static constexpr int kLockTag = 34817;
    static constexpr int kLockZOrder = 65534;
    static constexpr int kDebugZOrder = 65534;
    // A margin side given this value is left as it is.
    static constexpr float kKeepMargin = -32768;
    static constexpr const char* kSequenceEnd = "SequenceEnd";

    // What a node's touch callback hears.
    struct _EventParams {
        engine::Ref* target = nullptr;
        int state = 0;  // 0 began, 1 moved, 2 ended, 3 cancelled
        engine::Touch* touch = nullptr;
        engine::Event* event = nullptr;

        bool isTouchBegan() const { return state == 0; }
        bool isTouchMoved() const { return state == 1; }
        bool isTouchEnded() const { return state == 2; }
        bool isTouchCanceled() const { return state == 3; }
        template <class T = engine::Node>
        T* getRef() const {
            return dynamic_cast<T*>(target);
        }
    };
    using NodeCallback = std::function<void(_EventParams)>;

    struct kDate : CalendarClock::Date {};

    static NodeHelper* getInstance();

    // --- Touches on nodes, widgets and bones ---------------------------------------------------------------
    // The node claims touches that begin on its box while it and its ancestors show; with `follow` it moves by
    // the finger's delta.
    void setNodeEvent(engine::Node* node, bool follow, NodeCallback callback, bool swallow);
    void addNodeEvent(engine::Node* node, NodeCallback callback, bool swallow = false);
    void addNodeMoveEvent(engine::Node* node, NodeCallback callback);
    // A plain node named after the bone, over the bone's picture, is added to `parent` and made touchable; the
    // bone itself is not changed. Nothing is added for a missing bone or a bone that shows nothing.
    void addBoneEvent(engine::Node* parent, engine::Armature* armature, const std::string& boneName,
                      NodeCallback callback);
    engine::ui::Widget* findViewByName(engine::Node* root, const std::string& name,
                                       engine::ui::Widget::TouchCallback callback = {}) const;
    void addWidgetEvent(engine::ui::Widget* widget, const std::string& name,
                        engine::ui::Widget::TouchCallback callback);
    void setWidgetsEvent(engine::Node* node, const engine::ui::Widget::TouchCallback& callback);
    void setButtonsEvent(engine::Node* node, const engine::ui::Widget::TouchCallback& callback);
    engine::ui::Widget* loadWidgetFromJson(const std::string& path);

    // One invisible layer that swallows every touch; a lock already there, ours or the utility set's, is enough.
    void lockScreen();
    void unlockScreen();

    // --- Geometry ----------------------------------------------------------------------------------------
    // Centred on the rectangle's origin, of the rectangle's size.
    engine::LayerColor* createLayerColor(const engine::Rect& rect, const engine::Color4B& color);
    void setLayerColorCenterOfScreen(engine::LayerColor* layer);
    static bool isAncestorsVisible(const engine::Node* node);
    // The node's unscaled extent, from its world origin.
    engine::Rect getNodeRect(const engine::Node* node);
    bool isPointInNode(const engine::Vec2& worldPoint, const engine::Node* node);
    void setPositionBy(engine::Node* node, float dx, float dy);
    bool isTouchInBone(engine::ArmatureBone* bone, const engine::Vec2& point);

    // --- Armatures ---------------------------------------------------------------------------------------
    // The image view `imageName` inside the child `childName` of the node shows the picture.
    void changeBoneSkin(engine::Node* node, const std::string& childName, const std::string& imageName,
                        const std::string& path);
    void changeBoneSkin(engine::Armature* armature, const std::string& boneName, const std::string& path);
    void changeBoneSkin(engine::Armature* armature, const std::string& boneName, engine::Sprite* sprite);
    void hideBone(engine::Armature* armature, const std::string& boneName);
    void showBone(engine::Armature* armature, const std::string& boneName);
    void setBonesBlendFuncAlpha(engine::Armature* armature);
    // Places the node as the bone's display without scaling it.
    void changeSkinWithScale(engine::Armature* armature, const std::string& boneName, engine::Node* node, float scale);
    // Plays the movements one after another, each when the one before completes; the list ends at
    // kSequenceEnd. One chain at a time in the whole game.
    template <class... Names>
    void sequenceAniamtions(engine::Armature* armature, const std::string& first, const Names&... rest) {
        playSequence(armature, {first, std::string(rest)...});
    }

    // --- Tuning tools, only while the debug switch is on --------------------------------------------------
    void setDebugModel(bool debug) { debug_ = debug; }
    bool isDebugModel() const { return debug_; }
    void debugRect(const engine::Rect& rect, engine::Node* parent = nullptr);
    void debugEnter(const engine::Vec2& point, engine::Node* parent, std::function<void()> function);
    void debugPosition(engine::Node* node, const engine::Vec2& base = {});
    void debugScale(engine::Node* node, float step);

    // --- Widget margins ------------------------------------------------------------------------------------
    void widgetMarginTo(engine::ui::Widget* widget, float left, float top, float right, float bottom);
    void widgetMarginBy(engine::ui::Widget* widget, float left, float top, float right, float bottom);
    // The move for the caller to run on the widget; a duration of 0 moves at once and gives a move of nothing.
    engine::Action* widgetMoveBy(engine::ui::Widget* widget, float duration, engine::Vec2 offset);

    // --- Capture -------------------------------------------------------------------------------------------
    engine::RenderTexture* captureScreen(const std::vector<engine::Node*>& nodes, const engine::Size& size,
                                         bool keepScale);
    engine::Sprite* getScaleSprite(engine::Sprite* sprite, float scale);

    // --- Delays, random numbers, time and text ---------------------------------------------------------------
    // With a node the call goes with the node, pausing and vanishing with it. The key names only the other kind.
    std::string delayInvoked(float delay, std::function<void()> function, engine::Node* node = nullptr);
    bool percentToDo(float probability);
    // Inclusive; a range upside down logs and gives min.
    int randomI(int min, int max);
    float randomF(float min, float max, float digits);
    // 8-4-4-4-12 letters between minus signs.
    std::string randomUUID(bool lowerCase);
    int64_t currentTimeMillis();
    std::string currentTimeMillisString();
    kDate currentTimeDate();
    kDate convertToDate(int64_t milliseconds, int offsetHours);
    std::string convertToDateFormat(const kDate& date, const std::string& format);
    std::string getCurrentTimeFormat(const std::string& format);
    int absDay(const kDate& date);
    std::vector<std::string> split(const std::string& text, const std::string& delimiter);
    // The text between the last of the `left` characters and the next `right` after it; empty when either is
    // missing.
    std::string splitEdges(const std::string& text, const std::string& left, const std::string& right);
    template <class T>
    std::string atos(T value) const {
        std::ostringstream text;
        text << value;
        return text.str();
    }
    bool isiPhoneSystem() { return false; }
    bool isAndroidSystem() { return true; }

private:
    NodeHelper() = default;

    static void setBoneOpacity(engine::Armature* armature, const std::string& boneName, uint8_t opacity);
    static void addMarginTo(engine::ui::Widget* widget, float left, float top, float right, float bottom, bool by);
    void playSequence(engine::Armature* armature, std::vector<std::string> names);
    void onSequenceEvent(engine::Armature* armature, engine::MovementEventType type, const std::string& movement);
    void playNext(engine::Armature* armature);
    engine::LayerColor* makeDebugLayer(const engine::Rect& rect);

    static NodeHelper* _pHelper;
    bool debug_ = false;
    std::vector<std::string> sequence_;
    std::string nowPlaying_;
};

}  // namespace framework
