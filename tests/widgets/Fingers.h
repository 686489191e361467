#pragma once

#include <cstdint>

#include "engine/core/Geometry.h"
#include "engine/graphics/GLView.h"
#include "engine/scene/Director.h"
#include "support/Player.h"

namespace widgets_test {

// Single fingers, landed, moved and lifted one at a time, for what a tap or a drag of the player cannot show:
// a second finger while the first is down, a cancelled touch, a lift somewhere else than the last move.
// Each call delivers its event and steps one frame. Points are design points.
class Fingers {
public:
    explicit Fingers(support::Player& player) : player_(player) {}

    void down(int id, engine::Vec2 point) { send(&engine::GLView::handleTouchesBegin, id, point); }
    void move(int id, engine::Vec2 point) { send(&engine::GLView::handleTouchesMove, id, point); }
    void up(int id, engine::Vec2 point) { send(&engine::GLView::handleTouchesEnd, id, point); }
    void cancel(int id, engine::Vec2 point) { send(&engine::GLView::handleTouchesCancel, id, point); }

    void tap(engine::Vec2 point) {
        down(1, point);
        up(1, point);
    }

private:
    using Handler = void (engine::GLView::*)(int, const intptr_t[], const float[], const float[]);

    void send(Handler handler, int id, engine::Vec2 point) {
        engine::Director* director = engine::Director::getInstance();
        engine::Vec2 frame = director->convertToUI(point);
        intptr_t ids[] = {id};
        float xs[] = {frame.x}, ys[] = {frame.y};
        (director->getOpenGLView()->*handler)(1, ids, xs, ys);
        player_.step();
    }

    support::Player& player_;
};

}  // namespace widgets_test
