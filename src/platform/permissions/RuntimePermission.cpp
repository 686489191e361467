/*
 * Passes permission requests unchanged to RuntimePermissionJNI; nothing is returned here, as the
 * answer comes later through RuntimePermissionManager's resultCallback.
 */
#include "platform/permissions/RuntimePermission.h"

#include "platform/permissions/RuntimePermissionJNI.h"

namespace platform {

RuntimePermission* RuntimePermission::getInstance() {
    static auto* instance = new RuntimePermission();
    return instance;
}

void RuntimePermission::requestRuntimePermissions(int requestCode, long permissions) {
    RuntimePermissionJNI::getInstance()->requestRuntimePermissions(requestCode, permissions);
}

}  // namespace platform
