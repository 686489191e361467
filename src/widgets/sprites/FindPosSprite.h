#pragma once

#include <functional>
#include <string>

#include "engine/core/Ptr.h"
#include "engine/graphics/Sprite.h"

namespace engine {
class Event;
class SpriteFrame;
class Touch;
}  // namespace engine

namespace widgets {

// A sprite the developer drags about the visible area to find where something should stand: it logs its
// position at each release. With a click callback it stays put and only reports the tap.
class FindPosSprite : public engine::Sprite {
public:
    // Null when the picture is missing.
    static FindPosSprite* create(const std::string& path);
    // Deaf until initTouchEvent.
    static FindPosSprite* createWithSpriteFrame(engine::SpriteFrame* frame);

    void initTouchEvent();
    void setEnable(bool enabled) { enable_ = enabled; }
    void setMoveCallback(std::function<void()> callback) { moveCallback_ = std::move(callback); }
    void setEndCallback(std::function<void()> callback) { endCallback_ = std::move(callback); }
    void setClickCallback(std::function<void()> callback) { clickCallback_ = std::move(callback); }
    const engine::Rect& getLimitRect() const { return limit_; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

protected:
    FindPosSprite() = default;
    ~FindPosSprite() override;

private:
    static void call(const std::function<void()>& callback);

    bool enable_ = true;
    bool touched_ = false;
    int savedZOrder_ = 0;
    engine::Rect limit_;
    std::function<void()> moveCallback_, endCallback_, clickCallback_;
};

}  // namespace widgets
