/*
 * Forwards the game's analytics calls to AnalyticsJNI and keeps nothing itself. There is no queue,
 * so an event sent while no Java object is registered is lost.
 */
#include "platform/analytics/Analytics.h"

#include "platform/analytics/AnalyticsJNI.h"

namespace platform {

Analytics* Analytics::getInstance() {
    static auto* instance = new Analytics();
    return instance;
}

void Analytics::sendEvent(std::string name, std::string value) {
    AnalyticsJNI::getInstance()->sendEvent(name, value);
}

// The map is copied in from the caller, then passed on by reference; the wrapper builds the Java
// HashMap from it.
void Analytics::sendEvent(std::string name, std::map<std::string, std::string> params) {
    AnalyticsJNI::getInstance()->sendEvent(name, params);
}

void Analytics::sendEvent(std::string a, std::string b, std::string c, long n) {
    AnalyticsJNI::getInstance()->sendEvent(a, b, c, n);
}

void Analytics::sendScreenEvent(std::string name) {
    AnalyticsJNI::getInstance()->sendScreenEvent(name);
}
void Analytics::setDebugMode(bool debug) {
    AnalyticsJNI::getInstance()->setDebugMode(debug);
}
// Asks Java each time, so a value set while unregistered is not remembered here.
bool Analytics::getDebugMode() {
    return AnalyticsJNI::getInstance()->getDebugMode();
}
void Analytics::endSession() {
    AnalyticsJNI::getInstance()->endSession();
}

}  // namespace platform
