#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

// One finger, from the moment it lands until it lifts: the same object for the whole gesture, updated in place.
// Locations are in scene points (y up); "in view" locations are in window points (y down).
class Touch : public Ref {
public:
    static Touch* create(int id, Vec2 location, Vec2 locationInView);

    int getID() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }
    Vec2 getLocationInView() const { return locationInView_; }
    Vec2 getPreviousLocationInView() const { return previousInView_; }
    Vec2 getStartLocationInView() const { return startInView_; }

    void moveTo(Vec2 location, Vec2 locationInView);

private:
    Touch() = default;
    int id_ = 0;
    Vec2 location_, previous_, start_;
    Vec2 locationInView_, previousInView_, startInView_;
};

}  // namespace engine
