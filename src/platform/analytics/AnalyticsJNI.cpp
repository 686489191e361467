/*
 * Turns analytics calls into calls on the Java object that nativeInit registers. Most go through
 * the binding, which checks the registration and converts the arguments; the event with a map
 * builds its Java argument itself and so makes those checks by hand. Without a registered object
 * events are skipped and getDebugMode gives false.
 */
#include "platform/analytics/AnalyticsJNI.h"

#include "platform/jni/JavaEnvHelper.h"

namespace platform {

namespace {
// The order follows kMethods and not the header: GetDebugMode comes last, at 6. The three
// sendEvent entries share a name, so only index and signature tell them apart.
enum Method { SendEventText, SendEventMap, SendEventLong, SendScreenEvent, SetDebugMode, EndSession, GetDebugMode };

// The third sendEvent is optional: without it the registration goes on, the entries after it are
// still looked up, and only its own calls are skipped.
constexpr JavaMethod kMethods[] = {
    {"sendEvent", "(Ljava/lang/String;Ljava/lang/String;)V", "JNI get Java method sendEvent(String, String) Failed!"},
    {"sendEvent", "(Ljava/lang/String;Ljava/util/HashMap;)V", "JNI get Java method sendEvent(String, HashMap) Failed!"},
    {"sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V", nullptr, false},
    {"sendScreenEvent", "(Ljava/lang/String;)V", "JNI get Java method sendScreenEvent Failed!"},
    {"setDebugMode", "(Z)V", "JNI get Java method setDubugMode Failed!"},
    {"endSession", "()V", "JNI get Java method endSession Failed!"},
    {"getDebugMode", "()Z", "JNI get Java method getDebugMode Failed!"},
};

constexpr JavaBindingMessages kMessages{"initial JNI Analytics class Failed!",
                                        "Cache JNI Analytics jobject Java Failed!"};
}  // namespace

AnalyticsJNI* AnalyticsJNI::getInstance() {
    static auto* instance = new AnalyticsJNI();
    return instance;
}

AnalyticsJNI::AnalyticsJNI() : java_(kMethods) {}

bool AnalyticsJNI::init(JNIEnv* env, jobject obj) {
    JavaEnvHelper::getInstance()->init(env);
    return java_.bind(env, obj, kMessages);
}

void AnalyticsJNI::sendEvent(const std::string& name, const std::string& value) {
    java_.callVoid(SendEventText, name, value);
}

void AnalyticsJNI::sendEvent(const std::string& name, const std::map<std::string, std::string>& params) {
    if (!java_.isBound() || !java_.has(SendEventMap)) return;
    // The trip must exist before the map, which is a local reference in the trip's frame and is
    // released when the trip ends.
    JavaCall trip("sendEvent");
    jobject map = trip.newHashMap(params);
    // A map that could not be built cancels the event, so Java is not called with null. An empty
    // params still sends an empty HashMap.
    if (map) trip.callVoidMethod(java_.object(), java_.id(SendEventMap), name, map);
}

void AnalyticsJNI::sendEvent(const std::string& a, const std::string& b, const std::string& c, long n) {
    // The J in the signature is a 64-bit Java long, while a C++ long may have 32 bits; the cast
    // gives the right width on either platform.
    java_.callVoid(SendEventLong, a, b, c, static_cast<int64_t>(n));
}

void AnalyticsJNI::sendScreenEvent(const std::string& name) {
    java_.callVoid(SendScreenEvent, name);
}
void AnalyticsJNI::setDebugMode(bool debug) {
    java_.callVoid(SetDebugMode, debug);
}
bool AnalyticsJNI::getDebugMode() {
    return java_.call(GetDebugMode, false);
}
void AnalyticsJNI::endSession() {
    java_.callVoid(EndSession);
}

}  // namespace platform

extern "C" JNIEXPORT void JNICALL Java_com_common_android_analyticscenter_AnalyticsCenterJni_nativeInit(JNIEnv* env,
                                                                                                        jobject thiz) {
    platform::AnalyticsJNI::getInstance()->init(env, thiz);
}
