#pragma once

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"
#include "framework/helpers/CalendarClock.h"
#include "framework/helpers/RandomDraw.h"
#include "framework/helpers/WidgetWiring.h"

namespace engine {
class Armature;
class EventDispatcher;
class Node;
class RenderTexture;
}  // namespace engine

namespace framework {

// The grab bag every screen reaches for: a touch lock, one-shot delayed calls, widget lookup, touch events on
// plain nodes, capture, random numbers, dates and text.
class UtilSet : public engine::Ref {
public:
    static constexpr int kLockTag = 34817;
    static constexpr int kLockZOrder = 10000;
    // What a range given upside down logs.
    static constexpr const char* kRangeMessage = RandomDraw::kRangeMessage;

    // A calendar instant; milliseconds is the whole instant converted, not a remainder.
    struct kDate : CalendarClock::Date {};

    // The touched node and the phase: began, moved, ended or cancelled.
    using NodeTouchCallback = std::function<void(engine::Node*, engine::ui::TouchEventType)>;

    static UtilSet* getInstance();

    // Each call adds one more invisible layer that swallows every touch; each unlock takes one away.
    void lockScreen();
    void unlockScreen();

    // Runs `function` once after `delay`, whatever scene is running by then.
    void delayInvoked(float delay, std::function<void(float)> function);
    // The same, but nothing happens when `owner` is gone by then: what a scene hands its own layer to.
    void delayInvoked(float delay, engine::Ref* owner, std::function<void(float)> function);

    // The first node of that name, the root included, as T when it is a widget; a widget found gets the callback,
    // when one is given. A plain node of that name is no find.
    template <class T>
    T* findViewByName(engine::Node* root, const std::string& name,
                      engine::ui::Widget::TouchCallback callback = {}) const {
        return dynamic_cast<T*>(WidgetWiring::find(root, name, std::move(callback)));
    }
    engine::ui::Widget* loadWidgetFromJson(const std::string& path);
    // Every widget below the node gets the callback; the search does not go into a widget it has wired.
    void setWidgetsEvent(engine::Node* node, const engine::ui::Widget::TouchCallback& callback);
    // The same for buttons: other widgets are searched through.
    void setButtonsEvent(engine::Node* node, const engine::ui::Widget::TouchCallback& callback);

    // Makes a plain node touchable on its bounding box while it and its ancestors show; it swallows what it takes.
    // With `follow` the node moves with the finger. The point is not used.
    void setNodeEvent(engine::Node* node, engine::EventDispatcher* dispatcher, const engine::Vec2& point, bool follow,
                      NodeTouchCallback callback);
    void addNodeEvent(engine::Node* node, engine::EventDispatcher* dispatcher, NodeTouchCallback callback);
    void addNodeMoveEvent(engine::Node* node, engine::EventDispatcher* dispatcher, NodeTouchCallback callback);
    // The bone's own picture becomes the touch area: it is moved to the world origin of itself and shrunk.
    void addBoneEvent(engine::Armature* armature, const std::string& boneName, engine::EventDispatcher* dispatcher,
                      NodeTouchCallback callback);
    static bool isAncestorsVisible(const engine::Node* node);
    void setBonesBlendFuncAlpha(engine::Armature* armature);

    // Draws the nodes, centred and scaled to fill, into a new canvas of that size; autoreleased, null when no canvas
    // could be made.
    engine::RenderTexture* captureScreen(const std::vector<engine::Node*>& nodes, const engine::Size& size);

    // Inclusive ranges. A range upside down logs and gives min. The "Num" forms and randomNotRepeat reseed first.
    int randomNum(int min, int max);
    float randomFNum(float min, float max, float digits);
    void randomNotRepeat(int min, int max, int count, std::vector<int>& out);
    int random(int min, int max);
    float randomF(float min, float max, float digits);
    bool percentToDo(float probability);

    int64_t currentTimeMillis();
    std::string currentTimeMillisString();
    // At +8 hours, whatever the device's time zone.
    kDate currentTimeDate();
    kDate convertToDate(int64_t milliseconds, int offsetHours);
    // printf-style with year, month, day, hour, minute and second, cut at 63 characters.
    std::string convertToDateFormat(const kDate& date, const std::string& format);
    std::string getCurrentTimeFormat(const std::string& format);
    // Days since 0001-01-01.
    int absDay(const kDate& date);

    // An empty delimiter gives the whole text as one piece.
    std::vector<std::string> split(const std::string& text, const std::string& delimiter);
    bool isiPhoneSystem() { return false; }
    bool isAndroidSystem() { return true; }
    template <class T>
    std::string atos(T value) const {
        std::ostringstream text;
        text << value;
        return text.str();
    }

private:
    UtilSet() = default;

    std::string nextDelayKey();

    static UtilSet* _instance;
    static int delayCounter_;
};

}  // namespace framework
