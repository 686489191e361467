#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of what is on screen: as large as the visible area, anchored in the middle.
class Scene : public Node {
public:
    ENGINE_CREATE_FUNC(Scene)
    bool init() override;

protected:
    Scene() = default;
};

}  // namespace engine
