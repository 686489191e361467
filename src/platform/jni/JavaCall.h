#pragma once

#include <jni.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {

// One trip from the engine into Java. Under the game's own main loop control never returns to Java, so local
// references would pile up for the whole run: each trip opens a local frame of its own and drops it at the end.
// Every lookup and call is followed by an exception check: a Java exception is logged, cleared and turned into
// the neutral result, so that none ever reaches the game.
class JavaCall {
public:
    static constexpr int kFrameCapacity = 16;

    // `what` names the trip in log lines. Without `env` the calling thread's environment is used.
    explicit JavaCall(const char* what, JNIEnv* env = nullptr, int capacity = kFrameCapacity);
    ~JavaCall();
    JavaCall(const JavaCall&) = delete;
    JavaCall& operator=(const JavaCall&) = delete;

    // False when there is no VM, or no room for the frame: every step then gives its neutral value.
    explicit operator bool() const { return env_ != nullptr; }
    JNIEnv* env() const { return env_; }

    // True, after logging and clearing it, when the last step left a Java exception pending.
    bool threw() { return threw(env_, what_); }
    static bool threw(JNIEnv* env, const char* what);
    // The text of the last Java exception this thread saw, for messages that must say why.
    static const std::string& lastException();

    jclass findClass(const char* name);
    jclass classOf(jobject object);
    jmethodID methodId(jclass javaClass, const char* name, const char* signature);
    jmethodID staticMethodId(jclass javaClass, const char* name, const char* signature);

    // Text is UTF-8 on our side; null on failure.
    jstring newString(const std::string& text);
    jobjectArray newStringArray(const std::vector<std::string>& texts);
    // A java.util.HashMap of the entries; keys and values end at their first zero byte, as C strings do.
    jobject newHashMap(const std::map<std::string, std::string>& entries);
    // "" for null.
    std::string readString(jstring text);
    static std::string readString(JNIEnv* env, jstring text, const char* what);
    // A null element reads as "".
    static std::vector<std::string> readStrings(JNIEnv* env, jobjectArray array, const char* what);
    void deleteLocal(jobject object);

    // Calls an instance method; the neutral value when anything fails. Result is void, bool, int, int64_t, float,
    // std::string or jobject (a local reference that lives as long as this trip).
    template <typename Result, typename... Args>
    Result callMethod(jobject object, jmethodID method, Result neutral, const Args&... args);
    template <typename... Args>
    void callVoidMethod(jobject object, jmethodID method, const Args&... args);
    template <typename Result, typename... Args>
    Result callStatic(jclass javaClass, jmethodID method, Result neutral, const Args&... args);
    template <typename... Args>
    void callVoidStatic(jclass javaClass, jmethodID method, const Args&... args);

private:
    bool convert(jvalue& value, const std::string& text);
    bool convert(jvalue& value, const char* text) { return convert(value, std::string(text ? text : "")); }
    bool convert(jvalue& value, bool flag);
    bool convert(jvalue& value, int number);
    bool convert(jvalue& value, int64_t number);
    bool convert(jvalue& value, float number);
    bool convert(jvalue& value, jobject object);

    template <typename... Args>
    bool arguments(std::array<jvalue, sizeof...(Args)>& values, const Args&... args);
    template <typename Result>
    Result invoke(jobject object, jmethodID method, const jvalue* values);
    template <typename Result>
    Result invokeStatic(jclass javaClass, jmethodID method, const jvalue* values);

    JNIEnv* env_ = nullptr;
    const char* what_;
    bool frame_ = false;
};

template <typename... Args>
bool JavaCall::arguments(std::array<jvalue, sizeof...(Args)>& values, const Args&... args) {
    std::size_t index = 0;
    bool ok = true;
    ((ok = ok && convert(values[index++], args)), ...);
    return ok;
}

template <typename Result>
Result JavaCall::invoke(jobject object, jmethodID method, const jvalue* values) {
    if constexpr (std::is_same_v<Result, bool>) return env_->CallBooleanMethodA(object, method, values) == JNI_TRUE;
    if constexpr (std::is_same_v<Result, int>) return env_->CallIntMethodA(object, method, values);
    if constexpr (std::is_same_v<Result, int64_t>) return env_->CallLongMethodA(object, method, values);
    if constexpr (std::is_same_v<Result, float>) return env_->CallFloatMethodA(object, method, values);
    if constexpr (std::is_same_v<Result, jobject>) return env_->CallObjectMethodA(object, method, values);
}

template <typename Result>
Result JavaCall::invokeStatic(jclass javaClass, jmethodID method, const jvalue* values) {
    if constexpr (std::is_same_v<Result, bool>) {
        return env_->CallStaticBooleanMethodA(javaClass, method, values) == JNI_TRUE;
    }
    if constexpr (std::is_same_v<Result, int>) return env_->CallStaticIntMethodA(javaClass, method, values);
    if constexpr (std::is_same_v<Result, int64_t>) return env_->CallStaticLongMethodA(javaClass, method, values);
    if constexpr (std::is_same_v<Result, float>) return env_->CallStaticFloatMethodA(javaClass, method, values);
    if constexpr (std::is_same_v<Result, jobject>) return env_->CallStaticObjectMethodA(javaClass, method, values);
}

template <typename Result, typename... Args>
Result JavaCall::callMethod(jobject object, jmethodID method, Result neutral, const Args&... args) {
    std::array<jvalue, sizeof...(Args)> values{};
    if (!env_ || !object || !method || !arguments(values, args...)) return neutral;
    if constexpr (std::is_same_v<Result, std::string>) {
        auto text = static_cast<jstring>(env_->CallObjectMethodA(object, method, values.data()));
        if (threw()) return neutral;
        return readString(text);
    } else {
        Result result = invoke<Result>(object, method, values.data());
        return threw() ? neutral : result;
    }
}

template <typename... Args>
void JavaCall::callVoidMethod(jobject object, jmethodID method, const Args&... args) {
    std::array<jvalue, sizeof...(Args)> values{};
    if (!env_ || !object || !method || !arguments(values, args...)) return;
    env_->CallVoidMethodA(object, method, values.data());
    threw();
}

template <typename Result, typename... Args>
Result JavaCall::callStatic(jclass javaClass, jmethodID method, Result neutral, const Args&... args) {
    std::array<jvalue, sizeof...(Args)> values{};
    if (!env_ || !javaClass || !method || !arguments(values, args...)) return neutral;
    Result result = invokeStatic<Result>(javaClass, method, values.data());
    return threw() ? neutral : result;
}

template <typename... Args>
void JavaCall::callVoidStatic(jclass javaClass, jmethodID method, const Args&... args) {
    std::array<jvalue, sizeof...(Args)> values{};
    if (!env_ || !javaClass || !method || !arguments(values, args...)) return;
    env_->CallStaticVoidMethodA(javaClass, method, values.data());
    threw();
}

}  // namespace platform
