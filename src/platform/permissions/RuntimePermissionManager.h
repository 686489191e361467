#pragma once

#include <functional>

namespace platform {

// Asks the Java part for a permission; its answer comes back through `resultCallback`, which keeps the last function
// set. A scene that sets it holds itself there only weakly and answers only while on stage, so that a late answer
// never reaches a scene that is gone.
class RuntimePermissionManager {
public:
    // The bit the photo booth asks for before it writes to the album.
    static constexpr long kAlbumPermission = 0x800000;

    static RuntimePermissionManager* getInstance();
    void requestRuntimePermissions(int requestCode, long permissions);

    std::function<void(int requestCode, bool granted)> resultCallback;

private:
    RuntimePermissionManager() = default;
};

}  // namespace platform
