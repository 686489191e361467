#pragma once

#include "engine/core/Geometry.h"
#include "engine/ui/Pin.h"

namespace engine::ui {

// What the layout pass and the timeline need of a node: its pin, and the offset the timeline has added to the
// laid-out position. Widgets and the sprites of a layout file have both.
class Pinned {
public:
    const Pin& getPin() const { return pin_; }
    void setPin(const Pin& pin) { pin_ = pin; }
    Vec2 getKeyedOffset() const { return keyedOffset_; }
    void setKeyedOffset(Vec2 offset) { keyedOffset_ = offset; }

protected:
    Pinned() = default;
    ~Pinned() = default;

private:
    Pin pin_;
    Vec2 keyedOffset_;
};

}  // namespace engine::ui
