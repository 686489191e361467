#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Mirrors a sprite left to right, or shows it unmirrored again; on a node that is not a sprite it does nothing.
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flipped);
    bool init(bool flipped);
    FlipX* clone() const override;
    // The other way.
    FlipX* reverse() const override;
    void update(float t) override;

private:
    bool flipped_ = false;
};

}  // namespace engine
