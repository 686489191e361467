/*
 * Scans the running scene on a timer for nodes whose class was registered as one without a banner.
 * Each scan clears the flag, then walks the tree depth first and stops at the first match; other
 * code reads the result through hasNodeWithOutBanner. The service only records what it finds and
 * leaves the banner itself alone.
 */
#include "platform/ads/BannerVisibiltyService.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"

namespace platform {

namespace {
constexpr float kCheckInterval = 0.05f;
constexpr const char* kKey = "BannerVisibiltyService";

// A plain pointer rather than a function static, so that purge can delete the service; the next
// getInstance then starts with no registered classes.
BannerVisibiltyService* instance = nullptr;

// Plain nodes, buttons and layout panels are never a screen of their own, and the walk is cheaper for skipping
// what hangs under them.
const std::vector<std::string>& skippedClasses() {
    static const std::vector<std::string> names = {typeid(engine::Node).name(), typeid(engine::ui::Button).name(),
                                                   typeid(engine::ui::Panel).name()};
    return names;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

BannerVisibiltyService* BannerVisibiltyService::getInstance() {
    if (!instance) instance = new BannerVisibiltyService();
    return instance;
}

void BannerVisibiltyService::purge() {
    if (!instance) return;
    // Must come before the delete, because the scheduled function holds this pointer.
    instance->stop();
    delete instance;
    instance = nullptr;
}

void BannerVisibiltyService::registerNodeClassWithOutBanner(const std::vector<std::string>& names) {
    nodeClassesWithOutBanner_.insert(nodeClassesWithOutBanner_.end(), names.begin(), names.end());
}

void BannerVisibiltyService::start() {
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { _schedule(dt); }, this, kCheckInterval,
                                                              false, kKey);
    // Logs the classes known at this moment; ones registered later are still found by the scans,
    // but not listed.
    _print();
}

void BannerVisibiltyService::stop() {
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void BannerVisibiltyService::_schedule(float) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Without a running scene the flag keeps the result of the last scan.
    if (!scene) return;
    hasNodeWithOutBanner_ = false;
    _checkNode(scene);
}

void BannerVisibiltyService::_checkNode(engine::Node* node) {
    // Once a match is found, the remaining siblings at every level return here at once.
    if (hasNodeWithOutBanner_ || !node) return;
    // This is the exact run-time class, so a subclass of a registered class does not match.
    // Registered names must come from typeid too: with the usual Android compilers, game::Shop
    // reads "N4game4ShopE".
    std::string name = typeid(*node).name();
    // Tested before the registered names, so a registered class under a Panel is not found, and
    // registering a skipped class has no effect.
    if (contains(skippedClasses(), name)) return;
    if (contains(nodeClassesWithOutBanner_, name)) {
        hasNodeWithOutBanner_ = true;
        return;
    }
    for (const auto& child : node->getChildren()) _checkNode(child.get());
}

void BannerVisibiltyService::_print() {
    for (const auto& name : nodeClassesWithBanner_) ENGINE_LOG("%s : %s", "_print", ("nodeWithBanner:" + name).c_str());
    for (const auto& name : nodeClassesWithOutBanner_) {
        ENGINE_LOG("%s : %s", "_print", ("nodeWithOutBanner:" + name).c_str());
    }
}

}  // namespace platform
