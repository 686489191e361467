#include <cstdlib>

#include "JavaTestVm.h"

namespace {
// The bridge tests run on Java classes of their own, which record every call and send notices when told.
class BridgeEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // A player's locale, which the VM would otherwise make the whole process's.
        ::setenv("LC_ALL", "C.UTF-8", 1);
        platform::JavaVmSettings settings;
        settings.classPath = MAKEOVER_BRIDGE_TEST_JAR;
        settings.bootClass = "com/makeover/test/TestPlatform";
        JavaTestVm::start(settings);
    }
};

const auto* environment = ::testing::AddGlobalTestEnvironment(new BridgeEnvironment);
}  // namespace
