#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace platform {

// Watches the running scene twenty times a second and notes whether it shows a node of a class registered as one
// that must go without a banner. Classes are compared by their run-time type names.
class BannerVisibiltyService {
public:
    static BannerVisibiltyService* getInstance();
    static void purge();

    void registerNodeClassWithOutBanner(const std::vector<std::string>& names);
    void start();
    void stop();
    bool hasNodeWithOutBanner() const { return hasNodeWithOutBanner_; }

    void _schedule(float dt);
    void _checkNode(engine::Node* node);
    void _print();

private:
    BannerVisibiltyService() = default;

    bool hasNodeWithOutBanner_ = false;
    std::vector<std::string> nodeClassesWithBanner_;
    std::vector<std::string> nodeClassesWithOutBanner_;
};

}  // namespace platform
