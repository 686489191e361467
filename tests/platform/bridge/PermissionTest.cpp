/*
 * Follows a runtime permission request out to Java and its answer back. RuntimePermissionManager
 * sends a request code and permission bits through RuntimePermissionJNI; Java answers through an
 * exported native function, which hands the code and a bool to the manager's resultCallback. The
 * fixture collects these answers in a list, and JavaFixtures plays the "permission" service.
 */
#include <gmock/gmock.h>

#include "JavaTestVm.h"
#include "platform/jni/JavaCall.h"
#include "platform/permissions/RuntimePermissionJNI.h"
#include "platform/permissions/RuntimePermissionManager.h"

// Declared here so a test can call it as the VM would. The name follows JNI's rule of package,
// class and method joined by underscores. With C linkage the linker does not compare parameter
// types, so this line must be kept in step with the definition by hand.
extern "C" void Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted(JNIEnv*, jobject, jint, jboolean);

using namespace platform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr const char* kNotice = "from jni: ----->Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted";

class PermissionTest : public JavaTest {
protected:
    void SetUp() override {
        JavaTest::SetUp();
        JavaFixtures::reset();
        RuntimePermissionJNI::getInstance()->unregister();
        // The callback captures this fixture while the manager lives on, so TearDown has to clear
        // it before the fixture is destroyed.
        manager->resultCallback = [this](int code, bool granted) { answers.push_back({code, granted}); };
    }
    void TearDown() override {
        manager->resultCallback = nullptr;
        JavaTest::TearDown();
    }

    RuntimePermissionManager* manager = RuntimePermissionManager::getInstance();
    std::vector<std::pair<int, bool>> answers;
};

TEST_F(PermissionTest, ARequestReachesJavaWithItsBitsAsALong) {
    JavaFixtures::registerService("permission");
    manager->requestRuntimePermissions(3, RuntimePermissionManager::kAlbumPermission);
    EXPECT_THAT(JavaFixtures::calls(), ElementsAre("permission.request(3,8388608)"));
}

TEST_F(PermissionTest, AnUnregisteredRequestIsLoggedAndNeverAnswered) {
    manager->requestRuntimePermissions(3, RuntimePermissionManager::kAlbumPermission);
    EXPECT_THAT(logTexts(log), ElementsAre("from jni: RuntimePermissionJNI::requestRuntimePermissions() failed!"));
    // A caller waiting for its callback gets no refusal in this case; the log line is the only
    // sign.
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(PermissionTest, GrantedAndRefusedAnswersReachTheCallback) {
    JavaFixtures::registerService("permission");
    JavaFixtures::fire("permission.answer", "3,false");
    JavaFixtures::fire("permission.answer", "4,true");
    EXPECT_THAT(answers, ElementsAre(std::pair{3, false}, std::pair{4, true}));
}

TEST_F(PermissionTest, AnyNonZeroAnswerIsAGrant) {
    JavaCall trip("test");
    // jboolean is an unsigned byte and can hold values other than 0 and 1. A comparison with
    // JNI_TRUE, which is 1, would turn this 2 into a refusal.
    Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted(trip.env(), nullptr, 7, 2);
    EXPECT_THAT(answers, ElementsAre(std::pair{7, true}));
}

TEST_F(PermissionTest, AnAnswerWithNoOneWaitingIsDropped) {
    JavaFixtures::registerService("permission");
    manager->resultCallback = nullptr;
    log.clear();
    JavaFixtures::fire("permission.answer", "3,true");
    // One notice logs two lines, and both appear even though no callback is set.
    EXPECT_THAT(logTexts(log), ElementsAre(kNotice, std::string(kNotice) + ",desktop"));
}

}  // namespace
