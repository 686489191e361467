/*
 * Holds a wrapper's link to Java: global references to the object and its class, and one method id
 * per table row. bind replaces the whole link, unbind clears it, and the queries guard each call
 * made in between.
 */
#include "platform/jni/JavaBinding.h"

#include <algorithm>

#include "platform/jni/AndroidLog.h"
#include "platform/jni/JavaEnvHelper.h"
#include "platform/jni/JavaVmHost.h"

namespace platform {

JavaBinding::~JavaBinding() {
    unbind();
}

void JavaBinding::unbind() {
    auto* helper = JavaEnvHelper::getInstance();
    helper->deleteGlobalRef(class_);
    helper->deleteGlobalRef(object_);
    class_ = nullptr;
    object_ = nullptr;
    // Method ids are valid only while their class stays loaded, so they go together with the class
    // reference. The vector keeps its size, one slot per table row.
    std::fill(ids_.begin(), ids_.end(), nullptr);
}

bool JavaBinding::isBound() const {
    JavaVmHost::finishStart();
    return object_ != nullptr;
}

bool JavaBinding::has(std::size_t method) const {
    JavaVmHost::finishStart();
    return method < ids_.size() && ids_[method];
}

bool JavaBinding::bind(JNIEnv* env, jobject object, const JavaBindingMessages& messages) {
    JavaCall trip("registration", env);
    // A trip that cannot start leaves an earlier registration untouched; any later failure has
    // already dropped it.
    if (!trip) return false;
    // A second registration replaces the first; the first one's references are let go rather than leaked.
    unbind();
    jclass found = trip.classOf(object);
    if (!found) {
        jniLog("%s", messages.noClass);
        return false;
    }
    // A local reference would end with the trip's frame, so a global one is kept.
    class_ = static_cast<jclass>(trip.env()->NewGlobalRef(found));
    if (messages.classKept) jniLog("%s", messages.classKept);
    // The order decides what a missing required method leaves behind: methods first means no
    // object is kept and isBound stays false, object first means it stays bound.
    if (messages.methodsBeforeObject) return lookUpMethods(trip) && keepObject(trip, object, messages);
    return keepObject(trip, object, messages) && lookUpMethods(trip);
}

bool JavaBinding::keepObject(JavaCall& trip, jobject object, const JavaBindingMessages& messages) {
    object_ = object ? trip.env()->NewGlobalRef(object) : nullptr;
    if (!object_) {
        jniLog("%s", messages.noObject);
        return false;
    }
    if (messages.objectKept) jniLog("%s", messages.objectKept);
    return true;
}

bool JavaBinding::lookUpMethods(JavaCall& trip) {
    for (std::size_t i = 0; i < methods_.size(); ++i) {
        const JavaMethod& method = methods_[i];
        ids_[i] = trip.methodId(class_, method.name, method.signature);
        if (ids_[i] || !method.required) continue;
        if (method.missing) jniLog("%s", method.missing);
        return false;
    }
    return true;
}

}  // namespace platform
