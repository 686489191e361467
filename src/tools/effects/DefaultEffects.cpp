/*
 * Passes each default effect class to TOOLS_REGISTER; what the effects do is set by their rows in
 * the header.
 */
#include "tools/effects/DefaultEffects.h"

namespace tools {

TOOLS_REGISTER(Default_1)
TOOLS_REGISTER(Default_2)
TOOLS_REGISTER(Default_3)
TOOLS_REGISTER(Default_4)
TOOLS_REGISTER(DefaultShadow_1)
TOOLS_REGISTER(DefaultShadow_3)
TOOLS_REGISTER(DefaultShadow_4)
TOOLS_REGISTER(DefaultShadow_6)
TOOLS_REGISTER(DefaultShadow_7)
TOOLS_REGISTER(DefaultNext)

}  // namespace tools
