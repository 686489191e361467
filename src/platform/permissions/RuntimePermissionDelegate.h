#pragma once

namespace platform {

// What a scene that asks for a permission implements; it hands the manager's answer on to itself.
class RuntimePermissionDelegate {
public:
    virtual void onPermissionGrantedResult(int requestCode, bool granted) {}

protected:
    ~RuntimePermissionDelegate() = default;
};

}  // namespace platform
