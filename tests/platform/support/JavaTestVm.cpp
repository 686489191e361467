/*
 * Starts the test process's VM with JNI checks, collects what the VM prints and calls the Java
 * fixtures. The output only grows, under a mutex, so each JavaTest remembers its length in SetUp
 * and searches only the later part for warnings in TearDown. The void fixture calls share
 * callFixture, while calls() makes its own trip because it returns an array.
 */
#include "JavaTestVm.h"

#include <mutex>

#include "platform/jni/JavaCall.h"

namespace {
// The VM's threads may still write after main has returned (its periodic checks), so what they write into outlives
// every static of ours, as the host's own state does.
struct VmOutput {
    std::mutex mutex;
    std::string text;
};

VmOutput& vmOutput() {
    static auto* output = new VmOutput();
    return *output;
}

// Calls a static void Java method with up to two strings. A null pointer is passed on as Java
// null, and arguments beyond those named in the signature are ignored. A failed ASSERT leaves only
// this helper: the test is marked as failed but goes on.
void callFixture(const char* method, const char* signature, const char* first, const char* second) {
    platform::JavaCall trip("test fixture");
    ASSERT_TRUE(trip) << "no VM";
    jclass fixtures = trip.findClass("com/makeover/test/Fixtures");
    jmethodID id = trip.staticMethodId(fixtures, method, signature);
    ASSERT_NE(id, nullptr) << method;
    jstring one = first ? trip.newString(first) : nullptr;
    jstring two = second ? trip.newString(second) : nullptr;
    trip.env()->CallStaticVoidMethod(fixtures, id, one, two);
    ASSERT_FALSE(trip.threw()) << method << " threw: " << platform::JavaCall::lastException();
}
}  // namespace

std::vector<std::string> logTexts(const support::LogCapture& log) {
    std::vector<std::string> texts;
    for (const auto& line : log.lines()) texts.push_back(line.text);
    return texts;
}

void JavaTestVm::start(platform::JavaVmSettings settings, bool inBackground) {
    // Must be added before the start, because a VM reads its options when it is created. The
    // settings are a copy, so the caller's stay as they were.
    settings.options.push_back("-Xcheck:jni");
    settings.onVmOutput = [](const std::string& text) {
        // The VM may print from any of its threads while a test reads the text.
        std::lock_guard lock(vmOutput().mutex);
        vmOutput().text += text;
    };
    using platform::JavaVmHost;
    std::string error = inBackground ? JavaVmHost::startInBackground(settings) : JavaVmHost::start(settings);
    ASSERT_EQ(error, "");
}

std::string JavaTestVm::output() {
    std::lock_guard lock(vmOutput().mutex);
    return vmOutput().text;
}

std::size_t JavaTestVm::outputSize() {
    std::lock_guard lock(vmOutput().mutex);
    return vmOutput().text.size();
}

void JavaTest::SetUp() {
    ASSERT_TRUE(platform::JavaVmHost::isRunning());
    outputBefore_ = JavaTestVm::outputSize();
}

void JavaTest::TearDown() {
    // With 120 characters before the test and 150 now, only the last 30 are searched, so an
    // earlier test's warning is not blamed on this one.
    std::string output = JavaTestVm::output().substr(outputBefore_);
    EXPECT_EQ(output.find("WARNING"), std::string::npos) << output;
}

void JavaFixtures::reset() {
    callFixture("reset", "()V", nullptr, nullptr);
}

void JavaFixtures::registerService(const std::string& which) {
    // The Java method's name is a reserved word in C++, so the two names differ.
    callFixture("register", "(Ljava/lang/String;)V", which.c_str(), nullptr);
}

void JavaFixtures::fire(const std::string& notice, const char* argument) {
    callFixture("fire", "(Ljava/lang/String;Ljava/lang/String;)V", notice.c_str(), argument);
}

void JavaFixtures::answer(const std::string& key, const std::string& value) {
    callFixture("answer", "(Ljava/lang/String;Ljava/lang/String;)V", key.c_str(), value.c_str());
}

std::vector<std::string> JavaFixtures::calls() {
    platform::JavaCall trip("test fixture");
    jclass fixtures = trip.findClass("com/makeover/test/Fixtures");
    jmethodID id = trip.staticMethodId(fixtures, "calls", "()[Ljava/lang/String;");
    auto array = static_cast<jobjectArray>(trip.callStatic<jobject>(fixtures, id, nullptr));
    return platform::JavaCall::readStrings(trip.env(), array, "test fixture");
}
