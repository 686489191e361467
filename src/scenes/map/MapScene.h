#pragma once

#include "engine/core/Ptr.h"
#include "framework/layers/CFLayer.h"

namespace engine {
class Node;
class Ref;
class Scene;
}  // namespace engine

namespace engine::ui {
enum class TouchEventType;
}

namespace navigation {
class UIButtonLayer;
}

namespace scenes {

// The story map, the hub of the game: five points, one per activity, that open as the story goes on, with a
// sparkle on the one to play next. Every activity comes back here, and a new map is built each time.
class MapScene : public framework::CFLayer {
public:
    static constexpr int kPointCount = 5;

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(MapScene)

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    bool onBackKeyDown() override;

    void initElements();
    void touchBtnCall(engine::Ref* sender, engine::ui::TouchEventType type);

    // Set on the first finished entrance of the map in a run.
    static bool _firstIn;

protected:
    MapScene();
    ~MapScene() override;

private:
    engine::Node* addMapPicture();
    int addPoints(engine::Node* map);
    void addSparkle(engine::Node* map, int newestOpenPoint);
    void enterPoint(int index);
    void askForRating();
    void agreeToRate();

    engine::Ptr<navigation::UIButtonLayer> buttonBar_;
    // Once a point has been taken, the map is on its way out: no second point, and no early unlock.
    bool pointAccepted_ = false;
};

}  // namespace scenes
