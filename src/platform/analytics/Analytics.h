#pragma once

#include <map>
#include <string>

namespace platform {

// What the game tells the analytics service: above all the name of each screen as it is entered.
class Analytics {
public:
    static Analytics* getInstance();

    void sendEvent(std::string name, std::string value);
    void sendEvent(std::string name, std::map<std::string, std::string> params);
    void sendEvent(std::string a, std::string b, std::string c, long n);
    void sendScreenEvent(std::string name);
    void setDebugMode(bool debug);
    bool getDebugMode();
    void endSession();

private:
    Analytics() = default;
};

}  // namespace platform
