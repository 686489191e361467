#include "platform/system/NewBlastJNI.h"

#include "platform/jni/AndroidLog.h"

namespace platform {

namespace {
enum Method { DoNewsBlast };

constexpr JavaMethod kMethods[] = {
    {"doNewsBlast_always", "()V", "get MethodDoNewBlast id Failed!"},
};

constexpr JavaBindingMessages kMessages{"get NewsBlast class Failed!", "Cache Java Obj Failed!"};

NewBlastJNI* instance = nullptr;
}  // namespace

NewBlastJNI* NewBlastJNI::getInstance() {
    if (!instance) instance = new NewBlastJNI();
    return instance;
}

void NewBlastJNI::destroy() {
    delete instance;
    instance = nullptr;
}

NewBlastJNI::NewBlastJNI() : java_(kMethods) {}

bool NewBlastJNI::init(JNIEnv* env, jobject obj) {
    return java_.bind(env, obj, kMessages);
}

void NewBlastJNI::doNewsBlast() {
    if (!java_.isBound()) return jniLog("NewBlastJNI::doNewsBlast() failed!");
    java_.callVoid(DoNewsBlast);
}

}  // namespace platform

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_newsblast_NewsBlast_nativeInit(JNIEnv* env, jobject thiz) {
    platform::NewBlastJNI::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_common_android_newsblast_NewsBlast_nativeDestroy(JNIEnv*, jobject) {
    platform::NewBlastJNI::destroy();
}
}
