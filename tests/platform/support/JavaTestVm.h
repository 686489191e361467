#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/jni/JavaVmHost.h"
#include "support/LogCapture.h"

// The one VM of a test process, started with its checks on: every JNI misuse becomes a warning of the VM, and a
// test that causes one fails.
class JavaTestVm {
public:
    // Adds -Xcheck:jni and catches the VM's own output. In the background the VM is made on a thread of its own
    // and the caller goes on.
    static void start(platform::JavaVmSettings settings, bool inBackground = false);
    static std::string output();
    static std::size_t outputSize();
};

// A test on the VM: the Java side's records are reset before it, and the VM must not have warned during it.
class JavaTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    support::LogCapture log;

private:
    std::size_t outputBefore_ = 0;
};

// The texts of the lines logged so far.
std::vector<std::string> logTexts(const support::LogCapture& log);

// Calls into the test's Java classes (com.makeover.test.Fixtures).
class JavaFixtures {
public:
    static void reset();
    static void registerService(const std::string& which);
    static void fire(const std::string& notice, const char* argument = nullptr);
    static void answer(const std::string& key, const std::string& value);
    // The calls the game made since the last look, oldest first.
    static std::vector<std::string> calls();
};
