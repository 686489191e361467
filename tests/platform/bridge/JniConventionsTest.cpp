#include <gmock/gmock.h>

#include <clocale>
#include <thread>

#include "JavaTestVm.h"
#include "platform/ads/AdsManager.h"
#include "platform/jni/JavaCall.h"
#include "platform/jni/JavaCallHelper.h"
#include "platform/jni/JavaEnvHelper.h"
#include "platform/system/QUVInternalLibManager.h"

using namespace platform;

namespace {

using JniConventionsTest = JavaTest;

TEST_F(JniConventionsTest, AThreadKeepsItsEnvironment) {
    auto* helper = JavaEnvHelper::getInstance();
    JNIEnv* first = helper->getJNIEnv();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(helper->getJNIEnv(), first);

    JNIEnv* other = nullptr;
    std::thread([&] { other = helper->getJNIEnv(); }).join();
    EXPECT_NE(other, nullptr);
    EXPECT_NE(other, first);
}

TEST_F(JniConventionsTest, GlobalReferencesOfNothingAreNothing) {
    auto* helper = JavaEnvHelper::getInstance();
    EXPECT_EQ(helper->makeGlobalRef(nullptr), nullptr);
    helper->deleteGlobalRef(nullptr);

    JavaCall trip("test");
    jobject global = helper->makeGlobalRef(trip.env(), trip.newString("kept"));
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(trip.env()->GetObjectRefType(global), JNIGlobalRefType);
    helper->deleteGlobalRef(global);
}

// An instance made without its constructor; a class that cannot have one (an abstract class) gives none and leaves
// no exception pending behind it.
TEST_F(JniConventionsTest, UnconstructedInstancesAreGlobalOrNothing) {
    auto* helper = JavaEnvHelper::getInstance();
    JavaCall trip("test");
    jobject made = helper->getJObject(trip.findClass("java/lang/Object"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(trip.env()->GetObjectRefType(made), JNIGlobalRefType);
    helper->deleteGlobalRef(made);

    EXPECT_EQ(helper->getJObject(trip.findClass("java/lang/Number")), nullptr);
    EXPECT_FALSE(trip.env()->ExceptionCheck());
    EXPECT_EQ(helper->getJObject("java/lang/Object"), nullptr);

    jobject byName = JavaCallHelper::getJObject("java/lang/Object");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(trip.env()->GetObjectRefType(byName), JNIGlobalRefType);
    JavaCallHelper::deleteGlobalRef(byName);
    EXPECT_EQ(JavaCallHelper::getJObject("java/lang/Number"), nullptr);
    EXPECT_FALSE(trip.env()->ExceptionCheck());
}

// The game's loop never hands control back to Java: every reference a call makes must go when the call ends,
// or the VM's checks count them past the capacity of the thread's one frame.
TEST_F(JniConventionsTest, CallsFromTheEngineLoopLeaveNoLocalReferencesBehind) {
    JavaFixtures::registerService("banner");
    JavaFixtures::registerService("system");
    JavaFixtures::answer("banner.width", "320");
    JavaFixtures::answer("system.getSdCardPath", "/pictures");
    for (int i = 0; i < 100; ++i) {
        AdsManager::getInstance()->getBannerWidth();
        QUVInternalLibManager::getInstance()->getSDCardPath();
        QUVInternalLibManager::getInstance()->popAlertDialog("hello");
    }
    EXPECT_EQ(QUVInternalLibManager::getInstance()->getSDCardPath(), "/pictures");
}

// Numbers in settings and layout files are read in the C locale; the VM must not change it under the game.
TEST_F(JniConventionsTest, TheVmLeavesTheProcessLocaleAlone) {
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
}

TEST_F(JniConventionsTest, TextBeyondAsciiRoundTripsAsUtf8) {
    JavaCall trip("test");
    const std::string text = "Zoë’s café 💄";
    jstring java = trip.newString(text);
    ASSERT_NE(java, nullptr);
    EXPECT_EQ(trip.env()->GetStringLength(java), 13);
    EXPECT_EQ(trip.readString(java), text);
    EXPECT_EQ(trip.readString(nullptr), "");
}

}  // namespace
