/*
 * Sets a sprite's vertical flip to a stored value in a single step.
 */
#include "engine/actions/FlipY.h"

#include "engine/graphics/Sprite.h"

namespace engine {

FlipY* FlipY::create(bool flipped) {
    return makeAutoreleased<FlipY>(flipped);
}

bool FlipY::init(bool flipped) {
    flipped_ = flipped;
    return true;
}

FlipY* FlipY::clone() const {
    return create(flipped_);
}

FlipY* FlipY::reverse() const {
    // The opposite value, not the sprite's earlier state: reversing a flip to true always
    // unmirrors.
    return create(!flipped_);
}

void FlipY::update(float) {
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlippedY(flipped_);
}

}  // namespace engine
