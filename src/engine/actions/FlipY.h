#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Mirrors a sprite top to bottom, or shows it unmirrored again; on a node that is not a sprite it does nothing.
class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flipped);
    bool init(bool flipped);
    FlipY* clone() const override;
    // The other way.
    FlipY* reverse() const override;
    void update(float t) override;

private:
    bool flipped_ = false;
};

}  // namespace engine
