#pragma once

#include "platform/jni/JavaBinding.h"

namespace platform {

// The permission object of the Java part (com.common.android.permission.PermissionJNI).
class RuntimePermissionJNI {
public:
    static RuntimePermissionJNI* getInstance();

    bool init(JNIEnv* env, jobject obj);
    // Lets go of the Java object: calls give their neutral values again.
    void unregister() { java_.unbind(); }
    void requestRuntimePermissions(int requestCode, long permissions);

private:
    RuntimePermissionJNI();
    JavaBinding java_;
};

}  // namespace platform
