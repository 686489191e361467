#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A node the size of the visible area, anchored in the middle but placed by its lower-left corner
// until told to honour the anchor.
class Layer : public Node {
public:
    ENGINE_CREATE_FUNC(Layer)
    bool init() override;

protected:
    Layer() = default;
};

}  // namespace engine
