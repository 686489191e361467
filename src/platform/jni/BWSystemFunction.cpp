/*
 * Packs the touch switch, with its method name, into a parameter object and sends it as a static
 * Java call.
 */
#include "platform/jni/BWSystemFunction.h"

#include "platform/jni/JavaCallHelper.h"

namespace platform {

void BWSystemFunction::setMultipleTouchEnabled(bool enabled) {
    JavaCallHelper::_JniParams params;
    params.create<bool>("", "setMultipleTouchEnabled", enabled);
    JavaCallHelper::getInstance()->invokeStatic(params);
}

}  // namespace platform
