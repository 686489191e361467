/*
 * Checks what the engine's log records and what it prints. The first test reads the lines through
 * a LogCapture, while the second captures stderr around a single write to see whether the level
 * got through.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

#include "support/LogCapture.h"

using engine::LogLevel;

TEST(LogTest, AFailedAssertionLogsAsAnErrorAndTheCallerGoesOn) {
    support::LogCapture log;
    ENGINE_ASSERT(1 + 1 == 2, "arithmetic");
    ENGINE_ASSERT(false, "the tray has no page");
    // One line for two assertions: the one that held logged nothing, and reaching this point shows
    // that the failed one did not stop the program.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.lines()[0].text, "Assert failed: the tray has no page");
}

// The program's terminal stays quiet unless --verbose: only warnings and errors get through.
TEST(LogTest, OnlyWarningsAndErrorsShowUnlessVerbose) {
    struct Case {
        bool verbose;
        LogLevel level;
        bool shown;
    };
    for (const Case& c :
         {Case{false, LogLevel::Debug, false}, Case{false, LogLevel::Info, false}, Case{false, LogLevel::Warning, true},
          Case{false, LogLevel::Error, true}, Case{true, LogLevel::Debug, true}, Case{true, LogLevel::Info, true}}) {
        engine::Log::setVerbose(c.verbose);
        ::testing::internal::CaptureStderr();
        engine::Log::write(c.level, "a line");
        std::string shown = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(shown.find("a line") != std::string::npos, c.shown)
            << "verbose " << c.verbose << ", level " << static_cast<int>(c.level) << ": '" << shown << "'";
    }
    // The verbose setting is shared by the whole process, so it is put back for the tests that
    // follow.
    engine::Log::setVerbose(false);
}
