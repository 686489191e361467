#include "platform/permissions/RuntimePermissionManager.h"

#include "platform/permissions/RuntimePermission.h"

namespace platform {

RuntimePermissionManager* RuntimePermissionManager::getInstance() {
    static auto* instance = new RuntimePermissionManager();
    return instance;
}

void RuntimePermissionManager::requestRuntimePermissions(int requestCode, long permissions) {
    RuntimePermission::getInstance()->requestRuntimePermissions(requestCode, permissions);
}

}  // namespace platform
