#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/jni/JavaCall.h"

namespace platform {

// One Java method a wrapper calls: looked up by name and signature when the Java object registers.
struct JavaMethod {
    const char* name;
    const char* signature;
    // Logged when the lookup fails; null logs nothing.
    const char* missing;
    // A missing method that is not required does not end the registration; its calls are skipped.
    bool required = true;
};

// What a registration logs when the object's class or its global reference cannot be had.
struct JavaBindingMessages {
    const char* noClass;
    const char* noObject;
    // Some wrappers look their methods up before they keep the object.
    bool methodsBeforeObject = false;
    // Progress lines some wrappers print once the class, and then the object, are kept.
    const char* classKept = nullptr;
    const char* objectKept = nullptr;
};

// The Java object a wrapper talks to, its class and the ids of its methods, kept from registration on.
// Calls on an unregistered binding, or to a method whose lookup failed, never reach Java and give the neutral value.
class JavaBinding {
public:
    explicit JavaBinding(std::span<const JavaMethod> methods) : methods_(methods), ids_(methods.size(), nullptr) {}
    ~JavaBinding();
    JavaBinding(const JavaBinding&) = delete;
    JavaBinding& operator=(const JavaBinding&) = delete;

    // Keeps the object and looks the methods up in table order; the first required one missing ends it with false,
    // leaving the object registered and the ids behind it empty.
    bool bind(JNIEnv* env, jobject object, const JavaBindingMessages& messages);
    // Lets go of the object and its class.
    void unbind();

    // Both wait for a start of the Java part under way, in which the object may yet register.
    bool isBound() const;
    bool has(std::size_t method) const;
    jobject object() const { return object_; }
    jclass javaClass() const { return class_; }
    jmethodID id(std::size_t method) const { return method < ids_.size() ? ids_[method] : nullptr; }

    template <typename Result, typename... Args>
    Result call(std::size_t method, Result neutral, const Args&... args) const {
        if (!isBound() || !has(method)) return neutral;
        JavaCall trip(methods_[method].name);
        return trip.callMethod<Result>(object_, ids_[method], neutral, args...);
    }
    template <typename... Args>
    void callVoid(std::size_t method, const Args&... args) const {
        if (!isBound() || !has(method)) return;
        JavaCall trip(methods_[method].name);
        trip.callVoidMethod(object_, ids_[method], args...);
    }

private:
    bool keepObject(JavaCall& trip, jobject object, const JavaBindingMessages& messages);
    bool lookUpMethods(JavaCall& trip);

    std::span<const JavaMethod> methods_;
    std::vector<jmethodID> ids_;
    jclass class_ = nullptr;
    jobject object_ = nullptr;
};

}  // namespace platform
