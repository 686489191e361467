#include <gtest/gtest.h>

#include <string>

#include "platform/jni/JavaVmHost.h"
#include "support/TempFolder.h"

namespace {

// The application's tests run on the desktop's Java part, as the program does: it answers every ad request
// with a failure at once, which is how a test sees that one was made.
class JavaPartEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        platform::JavaVmSettings settings;
        settings.contentFolder = folder_.path();
        settings.dataFolder = folder_ / "data";
        std::string error = platform::JavaVmHost::start(settings);
        ASSERT_TRUE(error.empty()) << error;
    }

private:
    support::TempFolder folder_;
};

const auto* environment = ::testing::AddGlobalTestEnvironment(new JavaPartEnvironment);

}  // namespace
