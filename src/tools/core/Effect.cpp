/*
 * Registers the base effect, whose execution just writes a log line.
 */
#include "tools/core/Effect.h"

#include "engine/core/Log.h"

namespace tools {

TOOLS_REGISTER(Effect)

void Effect::execute(Tool*, bool) {
    ENGINE_LOG("Effect execute!");
}

}  // namespace tools
