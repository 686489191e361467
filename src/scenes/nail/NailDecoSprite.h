#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/Sprite.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

namespace scenes {

// One gem or decoration on a nail: dragged by one finger, pinched and turned by two, highlighted while held, and
// handed to its owner's delete callback when let go wholly off the nail. One such sprite is held at a time in the
// whole game.
class NailDecoSprite : public engine::Sprite {
public:
    // Some decoration holds a touch.
    static bool isHasDecoSelect;

    static NailDecoSprite* create(const std::string& path);
    ~NailDecoSprite() override;

    virtual bool init(const std::string& path);
    virtual float getMinScale() const { return minScale; }
    virtual void setMinScale(float scale) { minScale = scale; }
    virtual float getMaxScale() const { return maxScale; }
    virtual void setMaxScale(float scale) { maxScale = scale; }
    virtual bool touchBegan(engine::Touch* touch, engine::Event* event);
    virtual void touchMoved(engine::Touch* touch, engine::Event* event);
    virtual void touchEnded(engine::Touch* touch, engine::Event* event);
    virtual void touchcancel(engine::Touch* touch, engine::Event* event);
    virtual void setTouchEnable(bool enable);

    void onEnter() override;
    void onExit() override;

    void initData(const std::string& path);
    void setactiveRect(const engine::Rect& rect) { activeRect = rect; }
    // The point under the finger becomes the pivot, the sprite staying where it is on screen.
    void achorMagic(const engine::Vec2& worldPoint);
    engine::Rect getViewRect() const;

    const std::string& getFileName() const { return fileName; }
    const engine::Rect& getActiveRect() const { return activeRect; }
    engine::Sprite* getHighlight() const { return highlight; }
    std::size_t heldTouches() const { return touches.size(); }

    std::function<void(NailDecoSprite*)> deleteCallback;

protected:
    NailDecoSprite();

private:
    using Sprite::init;

    engine::Rect worldBox() const;
    bool holds(const engine::Touch* touch) const;
    void drop(engine::Touch* touch);
    void letGoOfAll();

    float minScale = 0.3f;
    float maxScale = 1.2f;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    std::vector<engine::Ptr<engine::Touch>> touches;
    float startDistance = 0;
    float startScale = 1;
    float startAngle = 0;
    float startRotation = 0;
    engine::Sprite* highlight = nullptr;
    std::string fileName;
    engine::Rect activeRect;
    unsigned engineGeneration;
};

}  // namespace scenes
