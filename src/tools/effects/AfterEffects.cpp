/*
 * Runs TOOLS_REGISTER once for each of the stock after effects declared in the header.
 */
#include "tools/effects/AfterEffects.h"

namespace tools {

TOOLS_REGISTER(After_4)
TOOLS_REGISTER(After_1)
TOOLS_REGISTER(After_2)
TOOLS_REGISTER(After_3)
TOOLS_REGISTER(After_5)
TOOLS_REGISTER(After_6)
TOOLS_REGISTER(AfterShadow_1)
TOOLS_REGISTER(AfterShadow_2)
TOOLS_REGISTER(AfterShadow_4)
TOOLS_REGISTER(AfterNext)

}  // namespace tools
