/*
 * Sends string calls from the engine to Java and copies the string answers back. request() does
 * the work for both kinds of call: it builds the Java arguments inside one JavaCall trip, makes
 * the call, and reads the returned array before the trip's local references go. init() must have
 * registered the bridge object first, even for static calls. The registration lives in one shared
 * instance as global references, which Java sets up and drops through the exported functions at
 * the end.
 */
#include "platform/jni/JavaCallHelper.h"

#include <jni.h>

#include "platform/jni/AndroidLog.h"
#include "platform/jni/JavaCall.h"
#include "platform/jni/JavaEnvHelper.h"
#include "platform/jni/JavaVmHost.h"

namespace platform {

namespace {
// The lookup uses this exact spelling, so it must match the Java method letter for letter.
constexpr const char* kDispatch = "accpetData";
// Takes class name, method name and parameters, in the order request() passes them, and returns a
// String[].
constexpr const char* kDispatchSignature =
    "(Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)[Ljava/lang/String;";
constexpr const char* kStaticSignature = "([Ljava/lang/String;)[Ljava/lang/String;";
// This text and the next go back to the caller as the only entry of the results, so they look like
// an ordinary answer.
constexpr const char* kNotRegistered = "JavaCallHelper::requestData() failed!";
constexpr const char* kNoAnswer = "AndroidAgent:this method don't have any return param!";

JavaCallHelper* instance = nullptr;

void channelLog(int priority, const char* text) {
    AndroidLog::write(priority, AndroidLog::kChannelTag, text);
}
}  // namespace

JavaVM* JavaCallHelper::stJavaVM = nullptr;

// Creates the instance on first use, and a fresh, unregistered one after destroy().
JavaCallHelper* JavaCallHelper::getInstance() {
    if (!instance) instance = new JavaCallHelper();
    return instance;
}

void JavaCallHelper::destroy() {
    delete instance;
    instance = nullptr;
}

JavaCallHelper::~JavaCallHelper() {
    // The references go before stJavaVM is cleared, because deleting them asks getJNIEnv(), which
    // prefers that VM.
    deleteGlobalRef(javaClass_);
    deleteGlobalRef(javaObject_);
    stJavaVM = nullptr;
}

// Can be called again to replace the registered object. If the class of the new object cannot be
// had, the earlier registration stays in place.
bool JavaCallHelper::init(JNIEnv* env, jobject obj) {
    JavaVM* vm = nullptr;
    if (!env || env->GetJavaVM(&vm) != JNI_OK || !vm) return false;
    stJavaVM = vm;
    JavaCall trip("NativeBridge registration", env);
    jclass found = trip.classOf(obj);
    if (!found) return false;
    deleteGlobalRef(env, javaClass_);
    deleteGlobalRef(env, javaObject_);
    // Stays null until the dispatch method is found, so a failure below leaves the bridge
    // unregistered and request() answers kNotRegistered.
    javaObject_ = nullptr;
    javaClass_ = static_cast<jclass>(env->NewGlobalRef(found));
    dispatch_ = trip.methodId(javaClass_, kDispatch, kDispatchSignature);
    if (!dispatch_) {
        channelLog(AndroidLog::Error, "get Method acceptData id Failed!");
        return false;
    }
    // makeGlobalRef() is no use here: it would also delete obj, a reference that belongs to the
    // caller.
    javaObject_ = env->NewGlobalRef(obj);
    if (!javaObject_) {
        channelLog(AndroidLog::Error, "Cache javaObject Failed!");
        return false;
    }
    return true;
}

JavaCallHelper::_JniReturn JavaCallHelper::invoke(_JniParams params) {
    return request(params, false);
}
JavaCallHelper::_JniReturn JavaCallHelper::invokeStatic(_JniParams params) {
    return request(params, true);
}

// For class "A", method "b" and parameter "1", an instance call passes ("A", "b", ["1"]) to the
// dispatch method of the registered object, while a static call runs A.b(["1"]) directly. An empty
// result list means that a step failed or Java threw.
JavaCallHelper::_JniReturn JavaCallHelper::request(const _JniParams& params, bool isStatic) {
    _JniReturn answer;
    if (!javaObject_) {
        answer.results.push_back(kNotRegistered);
        return answer;
    }
    // The class reference found by getStaticMethodInfo() also falls into this trip's frame, so
    // nothing here deletes it by hand.
    JavaCall trip("JavaCallHelper", getJNIEnv());
    if (!trip) return answer;
    jobjectArray arguments = trip.newStringArray(params.parameters);
    jstring className = trip.newString(params.className);
    jstring methodName = trip.newString(params.methodName);
    if (!arguments || !className || !methodName) return answer;

    jobject result = nullptr;
    if (isStatic) {
        MethodInfo info;
        if (!getStaticMethodInfo(info, params.className.c_str(), params.methodName.c_str())) return answer;
        result = trip.env()->CallStaticObjectMethod(info.classID, info.methodID, arguments);
    } else {
        result = trip.env()->CallObjectMethod(javaObject_, dispatch_, className, methodName, arguments);
    }
    // Must come before the null test: a call that threw gives an empty answer, and only a null
    // returned normally gives kNoAnswer.
    if (trip.threw()) return answer;
    if (!result) {
        answer.results.push_back(kNoAnswer);
        return answer;
    }
    // The cast holds because both signatures declare String[] as the return type.
    answer.results = JavaCall::readStrings(trip.env(), static_cast<jobjectArray>(result), "JavaCallHelper");
    return answer;
}

void JavaCallHelper::callBack(int, jobjectArray array) {
    JNIEnv* env = getJNIEnv();
    if (!env || !array) return;
    JavaCall::readStrings(env, array, "callBack");
}

// Waits for a VM start still under way, since finishStart() is what publishes the new VM. The
// environment belongs to the calling thread and must not be handed to another.
JNIEnv* JavaCallHelper::getJNIEnv() {
    // Before the bridge object registers, the VM cached when the library was loaded serves as well.
    JavaVmHost::finishStart();
    return JavaEnvHelper::attachThread(stJavaVM ? stJavaVM : JavaEnvHelper::stJavaVM);
}

// Gives a local reference that the caller, or the frame around the call, has to release.
jclass JavaCallHelper::getJClass(const std::string& name) {
    JNIEnv* env = getJNIEnv();
    if (!env || name.empty()) return nullptr;
    jclass found = env->FindClass(name.c_str());
    return JavaCall::threw(env, "getJClass") ? nullptr : found;
}

jobject JavaCallHelper::getJObject(jclass javaClass) {
    return JavaEnvHelper::newUnconstructed(getJNIEnv(), javaClass);
}

jobject JavaCallHelper::getJObject(const std::string& name) {
    jclass found = getJClass(name);
    jobject object = getJObject(found);
    // No trip opens a frame here, so the class reference is dropped by hand; the object is already
    // a global reference.
    if (found) getJNIEnv()->DeleteLocalRef(found);
    return object;
}

jobject JavaCallHelper::makeGlobalRef(jobject obj) {
    return makeGlobalRef(getJNIEnv(), obj);
}

// Uses up the local reference: afterwards only the returned global one may be used.
jobject JavaCallHelper::makeGlobalRef(JNIEnv* env, jobject obj) {
    return JavaEnvHelper::getInstance()->makeGlobalRef(env, obj);
}

// Null returns before getJNIEnv(), so no thread is attached just to delete nothing.
void JavaCallHelper::deleteGlobalRef(jobject obj) {
    if (obj) deleteGlobalRef(getJNIEnv(), obj);
}

void JavaCallHelper::deleteGlobalRef(JNIEnv* env, jobject obj) {
    JavaEnvHelper::getInstance()->deleteGlobalRef(env, obj);
}

// A class that cannot be found is reported like a method that cannot: the multi-touch switch names no class at all.
bool JavaCallHelper::getStaticMethodInfo(MethodInfo& info, const char* className, const char* methodName) {
    JNIEnv* env = getJNIEnv();
    if (!env) return false;
    jclass found = getJClass(className ? className : "");
    jmethodID method = found ? env->GetStaticMethodID(found, methodName, kStaticSignature) : nullptr;
    // Clears the exception a failed method lookup leaves pending; getJClass() has already done so
    // for a missing class.
    if (found && JavaCall::threw(env, "getStaticMethodInfo")) method = nullptr;
    if (!method) {
        AndroidLog::print(AndroidLog::Debug, AndroidLog::kChannelTag, "Failed to find static method id of %s",
                          methodName);
        return false;
    }
    // Filled only on success. The class is a local reference, so the entry holds only on this
    // thread and while the caller's frame lasts.
    info = {env, found, method};
    return true;
}

}  // namespace platform

using platform::JavaCallHelper;

extern "C" {

JNIEXPORT void JNICALL Java_com_common_jni_NativeBridge_nativeInit(JNIEnv* env, jobject thiz) {
    JavaCallHelper::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_common_jni_NativeBridge_nativeDestroy(JNIEnv*, jobject) {
    // Makes sure there is an instance to delete, so the destructor clears stJavaVM even when
    // nothing was registered.
    JavaCallHelper::getInstance();
    JavaCallHelper::destroy();
}

JNIEXPORT void JNICALL Java_com_common_jni_NativeBridge_callBack(JNIEnv*, jobject, jint code, jobjectArray array) {
    JavaCallHelper::getInstance()->callBack(code, array);
}
}
