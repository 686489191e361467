/*
 * Runs TOOLS_REGISTER once for each of the stock before effects.
 */
#include "tools/effects/BeforeEffects.h"

namespace tools {

TOOLS_REGISTER(BeforeEffect_None)
TOOLS_REGISTER(Before_1)
TOOLS_REGISTER(Before_2)
TOOLS_REGISTER(BeforeEffect_3)
TOOLS_REGISTER(Before_3)
TOOLS_REGISTER(BeforeNext)

}  // namespace tools
