#pragma once

#include <string>

#include "engine/core/Ptr.h"
#include "engine/graphics/Image.h"
#include "tools/core/OperateLogic.h"

namespace engine {
class Armature;
class Sprite;
}  // namespace engine

// A row names only the fields that differ from their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tools {

// Leaves bubbles where the finger moves over the opaque part of a bone's picture, read back once into memory.
// The kinds differ in what the bone may show, in scale, in how often and how many bubbles come, and in how
// they grow.
class Logic_3 : public OperateLogic {
    TOOLS_RUNTIME(Logic_3)

    struct Bubbling {
        bool anySprite = false;  // else the bone must show an armature skin
        bool boneScale = false;  // the picture measured at the bone's scale
        bool throttled = true;   // one bubble per 0.02 s
        int cap = -1;            // no bubble while more are held; -1: no cap
        int z = 0;
        bool randomGrowth = false;  // 0.1 to 0.5 .. 1.4 in 0.1 s, else 0.1 to 1 in 0.3 s
    };

    Logic_3() = default;
    bool init() override;
    void dataRefresh() override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void touchEnd(const engine::Vec2& point) override;
    void clearResults() override;
    void abandonUse() override;
    virtual void createBubbles(const engine::Vec2& point);

    bool isInRect(const engine::Vec2& point) const;

protected:
    explicit Logic_3(Bubbling bubbling) : bubbling_(bubbling) {}

private:
    void canCreateBubbles(float dt);
    void readSpritePixels(engine::Sprite* display, engine::Size size);
    void grow(engine::Sprite* bubble) const;

    Bubbling bubbling_;
    engine::Armature* armature_ = nullptr;
    bool bubbleFlag_ = true;
    engine::Rect pictureRect_;
    std::string bubbleImage_;
    engine::Ptr<engine::Image> pixels_;
    int pixelWidth_ = 0, pixelHeight_ = 0;
};

// Any sprite on the bone, at the bone's scale; a bubble on every move until 150 are held.
class Logic_1_ext : public Logic_3 {
    TOOLS_RUNTIME(Logic_1_ext)
    Logic_1_ext()
        : Logic_3(
              {.anySprite = true, .boneScale = true, .throttled = false, .cap = 150, .z = -1, .randomGrowth = true}) {}
};

// Any sprite on the bone, unscaled; a bubble on every move.
class Logic_5_ext : public Logic_3 {
    TOOLS_RUNTIME(Logic_5_ext)
    Logic_5_ext() : Logic_3({.anySprite = true, .throttled = false, .z = -1, .randomGrowth = true}) {}
};

// The game's copy of Logic_1_ext.
class MyLogic_1 : public Logic_3 {
    TOOLS_RUNTIME(MyLogic_1)
    MyLogic_1()
        : Logic_3(
              {.anySprite = true, .boneScale = true, .throttled = false, .cap = 150, .z = -1, .randomGrowth = true}) {}
};

// The game's copy of Logic_5_ext.
class MyLogic_5 : public Logic_3 {
    TOOLS_RUNTIME(MyLogic_5)
    MyLogic_5() : Logic_3({.anySprite = true, .throttled = false, .z = -1, .randomGrowth = true}) {}
};

}  // namespace tools

#pragma GCC diagnostic pop
