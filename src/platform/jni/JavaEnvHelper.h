#pragma once

#include <string>

#include "platform/jni/JniTypes.h"

namespace platform {

// Keeps the Java VM and hands every calling thread its JNI environment.
class JavaEnvHelper {
public:
    static JavaVM* stJavaVM;

    static JavaEnvHelper* getInstance();

    virtual ~JavaEnvHelper();
    // Caches the VM of `env`.
    virtual void init(JNIEnv* env);

    // Attaches the calling thread when it is not yet (it stays attached); null when there is no VM or that fails.
    JNIEnv* getJNIEnv();
    // The same for any VM: JNI 1.6, under the thread name "NativeThread".
    static JNIEnv* attachThread(JavaVM* vm);

    // A global reference in place of the local `obj`, which is deleted; null for null.
    jobject makeGlobalRef(JNIEnv* env, jobject obj);
    jobject makeGlobalRef(jobject obj);
    void deleteGlobalRef(JNIEnv* env, jobject obj);
    void deleteGlobalRef(jobject obj);

    // Nothing looks classes up by name through this helper; it finds none.
    jclass getJClass(const std::string& name);
    // A new instance of the class, not constructed, as a global reference.
    jobject getJObject(jclass javaClass);
    static jobject newUnconstructed(JNIEnv* env, jclass javaClass);
    jobject getJObject(const std::string& name);

private:
    JavaEnvHelper() = default;
};

}  // namespace platform
