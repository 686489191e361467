#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/jni/JavaBinding.h"

namespace platform {

// The analytics object of the Java part (com.common.android.analyticscenter.AnalyticsCenterJni).
class AnalyticsJNI {
public:
    static AnalyticsJNI* getInstance();

    bool init(JNIEnv* env, jobject obj);
    // Lets go of the Java object: calls give their neutral values again.
    void unregister() { java_.unbind(); }

    void sendEvent(const std::string& name, const std::string& value);
    void sendEvent(const std::string& name, const std::map<std::string, std::string>& params);
    void sendEvent(const std::string& a, const std::string& b, const std::string& c, long n);
    void sendScreenEvent(const std::string& name);
    void setDebugMode(bool debug);
    bool getDebugMode();
    void endSession();

private:
    AnalyticsJNI();
    JavaBinding java_;
};

}  // namespace platform
