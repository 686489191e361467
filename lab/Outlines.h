#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {
class Scene;
}

namespace lab {

// What geometry screens draw over a scene to show where its areas lie.

// A rectangle of the design area, placed as the game places it on any frame shape.
engine::Rect onDesign(engine::Rect box);
// A filled box, in the scene's space.
void addBox(engine::Scene* scene, engine::Rect box, engine::Color4B colour);
// The outline of a box, two points wide, inside its edges.
void addFrame(engine::Scene* scene, engine::Rect box, engine::Color4B colour);

}  // namespace lab
