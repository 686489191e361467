#pragma once

#include <functional>
#include <optional>

#include "engine/core/Geometry.h"
#include "widgets/sprites/ResponseRects.h"

namespace engine {
class Node;
}

namespace widgets {

// The response point of a touch sprite and its passage over numbered areas while the sprite is dragged. The
// point is a fraction of the sprite's size; it is judged in the world from the parent's lower-left corner as
// it stood when the sprite entered the stage, without the sprite's scale or rotation. The state lives across
// gestures: neither a touch's end nor leaving an area resets the move counter.
class ResponseTrack {
public:
    enum class Step : int { ENTER = 0, MOVE_INSIDE = 1, RESPONDED = 2, LEAVE = 4 };

    // The world position of the lower-left corner of the node's parent; none without a parent.
    static std::optional<engine::Vec2> parentOrigin(const engine::Node& node);
    static engine::Vec2 judgePosition(const engine::Node& node, engine::Vec2 responsePoint, engine::Vec2 parentOrigin);

    // One move of the sprite. `areaUnder` gives the area under the response point, or ResponseRects::kNone; it
    // is asked again after the entry notice, which may have moved the sprite or changed the areas. `report`
    // hears each step with its area; LEAVE comes with the area entered last. Every `respondEvery` + 1 moves
    // inside areas bring a RESPONDED.
    void move(const std::function<int()>& areaUnder, int respondEvery,
              const std::function<void(int area, Step step)>& report);

private:
    bool inside_ = false;
    int entered_ = ResponseRects::kNone;
    int moveCounter_ = 0;
};

}  // namespace widgets
