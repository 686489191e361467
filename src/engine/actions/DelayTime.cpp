/*
 * Only builds and copies the delay; the waiting is left to ActionInterval's duration.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    return makeAutoreleased<DelayTime>(duration);
}

DelayTime* DelayTime::clone() const {
    return create(getDuration());
}

}  // namespace engine
