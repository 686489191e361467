#pragma once

#include "engine/core/Geometry.h"
#include "engine/graphics/Sprite.h"
#include "tools/core/Tool.h"

namespace lab {

// Where the finger goes so that the tool's working point, rather than the finger, lands on `target`.
inline engine::Vec2 gripFor(tools::Tool* tool, engine::Vec2 target) {
    engine::Sprite* inHand = tool ? tool->getUseSprite() : nullptr;
    if (!inHand) return target;
    engine::Size size = inHand->getContentSize();
    engine::Vec2 reach = tool->getResponsePoint() - tool->getDragPoint();
    return target - engine::Vec2{reach.x * size.width, reach.y * size.height};
}

}  // namespace lab
