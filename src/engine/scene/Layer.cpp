/*
 * Sets a layer up from the director's visible size, read once at init.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

}  // namespace engine
