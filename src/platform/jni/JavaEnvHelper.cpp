/*
 * Turns the cached VM pointer into a JNI environment for whichever thread asks, and trades local
 * references for global ones. The pointer is static and is filled by init() or by
 * JavaVmHost::finishStart(). While it is null, getJNIEnv() gives null and the reference methods do
 * nothing.
 */
#include "platform/jni/JavaEnvHelper.h"

#include <jni.h>

#include "platform/jni/AndroidLog.h"
#include "platform/jni/JavaCall.h"
#include "platform/jni/JavaVmHost.h"

namespace platform {

JavaVM* JavaEnvHelper::stJavaVM = nullptr;

JavaEnvHelper* JavaEnvHelper::getInstance() {
    static auto* instance = new JavaEnvHelper();
    return instance;
}

JavaEnvHelper::~JavaEnvHelper() {
    stJavaVM = nullptr;
}

void JavaEnvHelper::init(JNIEnv* env) {
    JavaVM* vm = nullptr;
    if (!env || env->GetJavaVM(&vm) != JNI_OK || !vm) {
        jniLog("get JavaVM Failed!");
        return;
    }
    stJavaVM = vm;
}

// Finishes a pending VM start first, as stJavaVM may be set only by that step.
JNIEnv* JavaEnvHelper::getJNIEnv() {
    JavaVmHost::finishStart();
    return attachThread(stJavaVM);
}

JNIEnv* JavaEnvHelper::attachThread(JavaVM* vm) {
    if (!vm) return nullptr;
    // The name applies only when the thread is newly attached; an attached thread just gets its
    // existing environment back.
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("NativeThread"), nullptr};
    JNIEnv* env = nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
    return env;
}

jobject JavaEnvHelper::makeGlobalRef(JNIEnv* env, jobject obj) {
    if (!env || !obj) return nullptr;
    jobject global = env->NewGlobalRef(obj);
    // Deleted even if no global reference could be made, so obj is unusable after this call either
    // way.
    env->DeleteLocalRef(obj);
    return global;
}

jobject JavaEnvHelper::makeGlobalRef(jobject obj) {
    return makeGlobalRef(getJNIEnv(), obj);
}

void JavaEnvHelper::deleteGlobalRef(JNIEnv* env, jobject obj) {
    if (env && obj) env->DeleteGlobalRef(obj);
}

void JavaEnvHelper::deleteGlobalRef(jobject obj) {
    if (obj) deleteGlobalRef(getJNIEnv(), obj);
}

jclass JavaEnvHelper::getJClass(const std::string&) {
    return nullptr;
}

jobject JavaEnvHelper::getJObject(jclass javaClass) {
    return newUnconstructed(getJNIEnv(), javaClass);
}

jobject JavaEnvHelper::newUnconstructed(JNIEnv* env, jclass javaClass) {
    if (!env || !javaClass) return nullptr;
    // Runs no constructor, so the fields hold Java's default values.
    jobject object = env->AllocObject(javaClass);
    if (JavaCall::threw(env, "getJObject")) return nullptr;
    // The caller owns the global reference and must release it with deleteGlobalRef().
    return getInstance()->makeGlobalRef(env, object);
}

jobject JavaEnvHelper::getJObject(const std::string& name) {
    return getJObject(getJClass(name));
}

}  // namespace platform
