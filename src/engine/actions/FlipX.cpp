/*
 * Sets a sprite's horizontal flip to a stored value in a single step.
 */
#include "engine/actions/FlipX.h"

#include "engine/graphics/Sprite.h"

namespace engine {

FlipX* FlipX::create(bool flipped) {
    return makeAutoreleased<FlipX>(flipped);
}

bool FlipX::init(bool flipped) {
    flipped_ = flipped;
    return true;
}

FlipX* FlipX::clone() const {
    return create(flipped_);
}

FlipX* FlipX::reverse() const {
    // The opposite value, not the sprite's earlier state: reversing a flip to true always
    // unmirrors.
    return create(!flipped_);
}

void FlipX::update(float) {
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlippedX(flipped_);
}

}  // namespace engine
