#include <jni.h>

#include "platform/jni/JavaEnvHelper.h"

// The Java part loads this library before any of its classes registers, so the VM is known from the first call on.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    platform::JavaEnvHelper::stJavaVM = vm;
    return JNI_VERSION_1_6;
}
