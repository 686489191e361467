/*
 * Sends permission requests to the Java part and brings its answers back. nativeInit has to bind
 * the Java object first; a request made before that is logged and dropped. The answer doesn't pass
 * through this class's object: nativeNotifyGranted hands it straight to the callback in
 * RuntimePermissionManager, with the request code to tell requests apart.
 */
#include "platform/permissions/RuntimePermissionJNI.h"

#include <cstdint>

#include "platform/jni/AndroidLog.h"
#include "platform/permissions/RuntimePermissionManager.h"

namespace platform {

namespace {
constexpr const char* kUnit = "platform/permissions/RuntimePermissionJNI.cpp";
constexpr const char* kNotifyGranted = "Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted";

// Indexes kMethods, so its one value, 0, must stay the row of the same name.
enum Method { RequestRuntimePermissions };

constexpr JavaMethod kMethods[] = {
    {"requestRuntimePermissions", "(IJ)V", "get MethodRequestPermissons id Failed!"},
};

constexpr JavaBindingMessages kMessages{
    .noClass = "get STSystemFunction class Failed!",
    .noObject = "Cache stSFJava Failed!",
    .methodsBeforeObject = true,
};

RuntimePermissionJNI* instance = nullptr;
}  // namespace

RuntimePermissionJNI* RuntimePermissionJNI::getInstance() {
    if (!instance) instance = new RuntimePermissionJNI();
    return instance;
}

RuntimePermissionJNI::RuntimePermissionJNI() : java_(kMethods) {}

bool RuntimePermissionJNI::init(JNIEnv* env, jobject obj) {
    jniLog("%s", "bool RuntimePermissionJNI::init(JNIEnv*, jobject)");
    return java_.bind(env, obj, kMessages);
}

void RuntimePermissionJNI::requestRuntimePermissions(int requestCode, long permissions) {
    if (!java_.isBound()) return jniLog("RuntimePermissionJNI::%s() failed!", "requestRuntimePermissions");
    jniLog("%s %s", kUnit, "requestRuntimePermissions");
    // The signature's J is a 64-bit Java long, while a C++ long has only 32 bits on some
    // platforms; the cast gives the argument the width Java expects.
    java_.callVoid(RequestRuntimePermissions, requestCode, static_cast<int64_t>(permissions));
}

}  // namespace platform

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_permission_PermissionJNI_nativeInit(JNIEnv* env, jobject thiz) {
    platform::jniLog("%s", "Java_com_common_android_permission_PermissionJNI_nativeInit");
    platform::RuntimePermissionJNI::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted(JNIEnv*, jobject,
                                                                                            jint requestCode,
                                                                                            jboolean granted) {
    using platform::kNotifyGranted;
    platform::jniLog("----->%s", kNotifyGranted);
    platform::jniLog("----->%s,%s", kNotifyGranted, "desktop");
    // A copy, so the callback may replace or clear the manager's one while it runs. With none set,
    // the answer is dropped.
    auto callback = platform::RuntimePermissionManager::getInstance()->resultCallback;
    if (!callback) return;
    platform::jniLog("----->%s,notify to callback", kNotifyGranted);
    // A jboolean is a byte, so it is compared with JNI_FALSE to make a true bool: any other value
    // counts as granted.
    callback(requestCode, granted != JNI_FALSE);
}
}
