#pragma once

namespace platform {

// Forwards permission requests to the Java part.
class RuntimePermission {
public:
    static RuntimePermission* getInstance();
    void requestRuntimePermissions(int requestCode, long permissions);

private:
    RuntimePermission() = default;
};

}  // namespace platform
