/*
 * Feeds argument lists to the command line parser and checks the options or the error that come
 * out. Accepted input is tested directly, with ok() asserted before the options are compared in
 * detail. Rejected input is a table of cases run through one parameterized test, each naming a
 * part of the message it must produce.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <ostream>

using desktop::CommandLine;

namespace {

TEST(CommandLineTest, ReadsEveryOptionInBothSpellings) {
    // A value may be the next argument, as for --size, or follow an equals sign, as for
    // --data-dir.
    CommandLine line = CommandLine::parse({"--size", "540x960", "--fullscreen", "--mute", "--data-dir=/home/ann/saves",
                                           "--content", "pack", "--verbose"});
    ASSERT_TRUE(line.ok()) << line.error();
    const auto& options = line.options();
    EXPECT_EQ(options.width, 540);
    EXPECT_EQ(options.height, 960);
    EXPECT_TRUE(options.fullscreen);
    EXPECT_TRUE(options.mute);
    EXPECT_TRUE(options.verbose);
    EXPECT_EQ(options.dataDir, "/home/ann/saves");
    EXPECT_EQ(options.contentDir, "pack");
    EXPECT_FALSE(options.help);

    EXPECT_EQ(CommandLine::parse({"--size=600x800"}).options().width, 600);
    EXPECT_TRUE(CommandLine::parse({"--help"}).options().help);
    EXPECT_TRUE(CommandLine::parse({"--version"}).options().version);
}

TEST(CommandLineTest, NothingGivenMeansFitTheScreen) {
    CommandLine line = CommandLine::parse({});
    ASSERT_TRUE(line.ok());
    // A width of 0 stands for no size given; --size itself refuses 0, so the two cannot be
    // confused.
    EXPECT_EQ(line.options().width, 0);
    EXPECT_TRUE(line.options().dataDir.empty());
}

TEST(CommandLineTest, PortraitShapesFromThreeByFourToNineBySixteenAreAccepted) {
    // Width over height may run from 9/16 = 0.5625 to 3/4 = 0.75, both ends included: 600x800 is
    // exactly 0.75 and 540x960 exactly 0.5625. 100x150 also sits on the smallest side allowed.
    for (const char* size : {"600x800", "540x960", "640x960", "100x150", "9000x16000"}) {
        EXPECT_TRUE(CommandLine::parse({"--size", size}).ok()) << size;
    }
}

struct BadInput {
    // The arguments as the parser receives them, without the program's name.
    std::vector<std::string> args;
    const char* says;
};

// GoogleTest finds this by its name and argument type and uses it to show the failing case as its
// arguments.
void PrintTo(const BadInput& input, std::ostream* out) {
    for (const auto& arg : input.args) *out << arg << ' ';
}

class CommandLineRejects : public ::testing::TestWithParam<BadInput> {};

TEST_P(CommandLineRejects, WithOneClearMessage) {
    CommandLine line = CommandLine::parse(GetParam().args);
    EXPECT_FALSE(line.ok());
    // Looks for a fragment, so the rest of the message may be reworded without breaking the case.
    EXPECT_NE(line.error().find(GetParam().says), std::string::npos) << line.error();
}

// The order of checks shows in the cases. A number too big to parse counts as a malformed size,
// while 0 and -640 parse and are then refused as not positive. Shape has limits both ways: 640x640
// is too wide and 500x1000, at 0.5, too narrow. Test names come from the index because GoogleTest
// allows no spaces or dashes in them.
INSTANTIATE_TEST_SUITE_P(
    Case, CommandLineRejects,
    ::testing::Values(
        BadInput{{"--sise", "640x960"}, "unknown option --sise"}, BadInput{{"-x"}, "unknown option -x"},
        BadInput{{"play"}, "unexpected argument 'play'"}, BadInput{{"--size"}, "--size needs a value"},
        BadInput{{"--size="}, "--size needs a value"}, BadInput{{"--data-dir"}, "--data-dir needs a value"},
        BadInput{{"--size", "big"}, "expected WIDTHxHEIGHT"}, BadInput{{"--size", "640x"}, "expected WIDTHxHEIGHT"},
        BadInput{{"--size", "640x960x2"}, "expected WIDTHxHEIGHT"},
        BadInput{{"--size", " 640x960"}, "expected WIDTHxHEIGHT"}, BadInput{{"--size", "0x960"}, "positive"},
        BadInput{{"--size", "-640x960"}, "positive"}, BadInput{{"--size", "20x30"}, "between 100 and 16384"},
        BadInput{{"--size", "20000x30000"}, "between 100 and 16384"},
        BadInput{{"--size", "99999999999999999999x2"}, "expected WIDTHxHEIGHT"},
        BadInput{{"--size", "960x640"}, "portrait"}, BadInput{{"--size", "640x640"}, "portrait"},
        BadInput{{"--size", "500x1000"}, "portrait"}, BadInput{{"--mute=yes"}, "takes no value"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
