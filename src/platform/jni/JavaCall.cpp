/*
 * Wraps one trip from C++ into Java. The constructor takes a JNIEnv and opens a frame for local
 * references, the helpers build arguments and look things up inside it, and the destructor frees
 * whatever the frame still holds. Calls that may throw are followed by threw, which clears, logs
 * and remembers the exception so that further JNI calls are allowed. Failures come back as null,
 * false or a fallback text and not as C++ exceptions. The static readers work without a trip, for
 * native functions called by Java.
 */
#include "platform/jni/JavaCall.h"

#include "platform/jni/AndroidLog.h"
#include "platform/jni/JavaEnvHelper.h"

namespace platform {

namespace {
// Plain ASCII means the same in UTF-8 and in the VM's modified UTF-8; anything else goes through a byte array.
bool isAscii(const std::string& text) {
    for (unsigned char c : text) {
        // A zero byte counts as not ASCII, because NewStringUTF stops at the first zero and would
        // cut the text short.
        if (c == 0 || c >= 0x80) return false;
    }
    return true;
}

// Modified UTF-8 differs from UTF-8 only in how it writes a zero and the characters beyond the 16-bit range.
bool isPlainUtf8(const char* text) {
    // Looking at c[1] stays in bounds: c[0] is not zero here, so at worst c[1] is the terminator.
    for (auto* c = reinterpret_cast<const unsigned char*>(text); *c; ++c) {
        if (c[0] == 0xC0 && c[1] == 0x80) return false;
        // Half of a surrogate pair starts with ED and a byte from A0 up: U+1F600 arrives as ED A0
        // BD ED B8 80. An ordinary character such as U+D55C is ED 95 9C and passes.
        if (c[0] == 0xED && c[1] >= 0xA0) return false;
    }
    return true;
}

// Must be called with no exception pending. toString is Java code and may throw itself; that
// second exception is cleared and a fixed text returned, so reporting one error never leaves
// another behind.
std::string describe(JNIEnv* env, jthrowable error) {
    jclass type = env->GetObjectClass(error);
    jmethodID toString = type ? env->GetMethodID(type, "toString", "()Ljava/lang/String;") : nullptr;
    if (env->ExceptionCheck() || !toString) {
        env->ExceptionClear();
        return "a Java exception";
    }
    auto text = static_cast<jstring>(env->CallObjectMethod(error, toString));
    if (env->ExceptionCheck() || !text) {
        env->ExceptionClear();
        return "a Java exception";
    }
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        env->ExceptionClear();
        return "a Java exception";
    }
    std::string result = chars;
    env->ReleaseStringUTFChars(text, chars);
    return result;
}
// Kept per thread, like JNI exceptions themselves. A later successful call does not clear it, so
// it tells what went wrong last, not whether the latest call failed.
thread_local std::string lastExceptionText;
}  // namespace

const std::string& JavaCall::lastException() {
    return lastExceptionText;
}

// The label is kept as a pointer, so it must outlive the trip; literals and names from a method
// table do. The capacity is the number of local references the frame guarantees, not an upper
// limit.
JavaCall::JavaCall(const char* what, JNIEnv* env, int capacity) : what_(what ? what : "") {
    env_ = env ? env : JavaEnvHelper::getInstance()->getJNIEnv();
    if (!env_) return;
    if (env_->PushLocalFrame(capacity) < 0) {
        threw();
        // Without a frame the trip counts as having no environment, so the helpers give up at once
        // and the destructor pops nothing.
        env_ = nullptr;
        return;
    }
    frame_ = true;
}

JavaCall::~JavaCall() {
    // Strings, arrays and maps made by this trip end here, so none may be kept past it without a
    // global reference.
    if (frame_) env_->PopLocalFrame(nullptr);
}

bool JavaCall::threw(JNIEnv* env, const char* what) {
    if (!env || !env->ExceptionCheck()) return false;
    jthrowable error = env->ExceptionOccurred();
    // Cleared before describe runs, because most JNI functions must not be called while an
    // exception is pending.
    env->ExceptionClear();
    std::string text = describe(env, error);
    env->DeleteLocalRef(error);
    jniLog("%s: %s", what, text.c_str());
    lastExceptionText = text;
    return true;
}

jclass JavaCall::findClass(const char* name) {
    if (!env_ || !name || !*name) return nullptr;
    jclass found = env_->FindClass(name);
    return threw() ? nullptr : found;
}

jclass JavaCall::classOf(jobject object) {
    if (!env_ || !object) return nullptr;
    jclass found = env_->GetObjectClass(object);
    return threw() ? nullptr : found;
}

jmethodID JavaCall::methodId(jclass javaClass, const char* name, const char* signature) {
    // A null class is accepted, so a failed findClass can be passed straight in and only the id
    // needs checking.
    if (!env_ || !javaClass) return nullptr;
    jmethodID id = env_->GetMethodID(javaClass, name, signature);
    return threw() ? nullptr : id;
}

jmethodID JavaCall::staticMethodId(jclass javaClass, const char* name, const char* signature) {
    if (!env_ || !javaClass) return nullptr;
    jmethodID id = env_->GetStaticMethodID(javaClass, name, signature);
    return threw() ? nullptr : id;
}

// Plain ASCII goes straight to NewStringUTF. Other text goes through new String(bytes, "UTF-8"),
// since the VM's own form has no four-byte characters: U+1F600 is F0 9F 98 80 here and would not
// be read correctly.
jstring JavaCall::newString(const std::string& text) {
    if (!env_) return nullptr;
    if (isAscii(text) || text.empty()) {
        jstring result = env_->NewStringUTF(text.c_str());
        return threw() ? nullptr : result;
    }
    jclass stringClass = findClass("java/lang/String");
    jmethodID fromBytes = methodId(stringClass, "<init>", "([BLjava/lang/String;)V");
    if (!fromBytes) return nullptr;
    auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = env_->NewByteArray(size);
    if (threw() || !bytes) return nullptr;
    env_->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    if (threw()) return nullptr;
    jstring charset = env_->NewStringUTF("UTF-8");
    if (threw() || !charset) return nullptr;
    auto result = static_cast<jstring>(env_->NewObject(stringClass, fromBytes, bytes, charset));
    // Deleting local references is allowed while an exception is pending, so the check for
    // NewObject can wait until after the cleanup.
    env_->DeleteLocalRef(bytes);
    env_->DeleteLocalRef(charset);
    env_->DeleteLocalRef(stringClass);
    return threw() ? nullptr : result;
}

jobjectArray JavaCall::newStringArray(const std::vector<std::string>& texts) {
    jclass stringClass = findClass("java/lang/String");
    if (!stringClass) return nullptr;
    jobjectArray array = env_->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
    if (threw() || !array) return nullptr;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        jstring element = newString(texts[i]);
        // One failed element gives up the whole array, so a caller never gets one with unexpected
        // nulls in it.
        if (!element) return nullptr;
        env_->SetObjectArrayElement(array, static_cast<jsize>(i), element);
        // Released in each round; otherwise a long list would pile up one local reference per text
        // until the frame is popped.
        env_->DeleteLocalRef(element);
        if (threw()) return nullptr;
    }
    return array;
}

jobject JavaCall::newHashMap(const std::map<std::string, std::string>& entries) {
    jclass mapClass = findClass("java/util/HashMap");
    jmethodID create = methodId(mapClass, "<init>", "()V");
    jmethodID put = methodId(mapClass, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    if (!create || !put) return nullptr;
    jobject map = env_->NewObject(mapClass, create);
    if (threw() || !map) return nullptr;
    for (const auto& [key, value] : entries) {
        jstring javaKey = newString(key.c_str());
        jstring javaValue = newString(value.c_str());
        if (!javaKey || !javaValue) return nullptr;
        // put returns the value it replaced, which is a local reference to release as well; for a
        // new key it is null, which DeleteLocalRef accepts.
        env_->DeleteLocalRef(env_->CallObjectMethod(map, put, javaKey, javaValue));
        env_->DeleteLocalRef(javaKey);
        env_->DeleteLocalRef(javaValue);
        if (threw()) return nullptr;
    }
    return map;
}

std::string JavaCall::readString(jstring text) {
    return readString(env_, text, what_);
}

// Reads the VM's modified UTF-8 first and returns it if it is also ordinary UTF-8. Otherwise Java
// encodes the string again through getBytes, so a zero or a character beyond 16 bits comes out in
// standard form. Null gives an empty string.
std::string JavaCall::readString(JNIEnv* env, jstring text, const char* what) {
    if (!env || !text) return "";
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (threw(env, what) || !chars) return "";
    std::string result = chars;
    bool plain = isPlainUtf8(chars);
    env->ReleaseStringUTFChars(text, chars);
    if (plain) return result;

    jclass stringClass = env->GetObjectClass(text);
    jmethodID toBytes = env->GetMethodID(stringClass, "getBytes", "(Ljava/lang/String;)[B");
    // From here on a failure returns the first reading, which has the odd encoding but still
    // carries the text.
    if (threw(env, what) || !toBytes) return result;
    jstring charset = env->NewStringUTF("UTF-8");
    if (threw(env, what) || !charset) return result;
    auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, toBytes, charset));
    env->DeleteLocalRef(charset);
    env->DeleteLocalRef(stringClass);
    if (threw(env, what) || !bytes) return result;
    // The length comes from the array and not from a terminator, so zeros inside the text survive.
    std::string decoded(static_cast<std::size_t>(env->GetArrayLength(bytes)), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(decoded.size()), reinterpret_cast<jbyte*>(decoded.data()));
    env->DeleteLocalRef(bytes);
    return threw(env, what) ? result : decoded;
}

std::vector<std::string> JavaCall::readStrings(JNIEnv* env, jobjectArray array, const char* what) {
    std::vector<std::string> texts;
    if (!env || !array) return texts;
    jsize count = env->GetArrayLength(array);
    for (jsize i = 0; i < count; ++i) {
        auto element = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        // Ends the list at the first element that cannot be fetched and returns those read so far.
        // A null element is no error: it becomes an empty string, so later texts keep their
        // positions.
        if (threw(env, what)) break;
        texts.push_back(readString(env, element, what));
        if (element) env->DeleteLocalRef(element);
    }
    return texts;
}

void JavaCall::deleteLocal(jobject object) {
    if (env_ && object) env_->DeleteLocalRef(object);
}

// The one conversion here that can fail, since it creates a Java string; false tells the caller
// not to make the call. The string belongs to the trip's frame.
bool JavaCall::convert(jvalue& value, const std::string& text) {
    value.l = newString(text);
    return value.l != nullptr;
}

bool JavaCall::convert(jvalue& value, bool flag) {
    value.z = flag ? JNI_TRUE : JNI_FALSE;
    return true;
}

bool JavaCall::convert(jvalue& value, int number) {
    value.i = number;
    return true;
}

// Fills the 64-bit member, which Java reads for J; an int fills value.i for I. The C++ type of an
// argument must therefore fit the method's signature.
bool JavaCall::convert(jvalue& value, int64_t number) {
    value.j = number;
    return true;
}

bool JavaCall::convert(jvalue& value, float number) {
    value.f = number;
    return true;
}

bool JavaCall::convert(jvalue& value, jobject object) {
    // Null is passed on as a valid Java argument, and the reference still belongs to the caller.
    value.l = object;
    return true;
}

}  // namespace platform
