/*
 * Runs the lab program as a separate process and judges it by its exit status, its text and the
 * pictures it writes. Every test goes through runLab, which joins both output streams so that a
 * failure can print all that the program said. The gallery test takes the list of states from the
 * program itself and looks for one picture each. The refusal test goes through bad command lines,
 * and the monkey tests compare runs by their seed.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/graphics/Image.h"
#include "support/TempFolder.h"

#ifndef MAKEOVER_LAB
// Without a path from the build, the shell looks the program up by this name.
#define MAKEOVER_LAB "makeover-lab"
#endif

using engine::Image;
using engine::Ptr;

namespace {
struct LabRun {
    // Stays -1 when the program could not be started or did not end by a normal exit, so it cannot
    // be mistaken for a real exit status.
    int status = -1;
    std::string output;  // standard output and error together
};

LabRun runLab(const std::string& args) {
    LabRun run;
    // The command goes through the shell. Only the program's path is quoted here, so a caller has
    // to quote any path inside args. The redirection at the end puts errors into the same pipe.
    std::string command = std::string("'") + MAKEOVER_LAB + "' " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    // Called only after the output was read to its end, so the program cannot get stuck on a full
    // pipe while this waits for it.
    int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Empty lines are dropped, so a count of lines means lines with text.
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// Compares each byte with the same channel of the first pixel, so byte 5 is held against byte 1. A
// picture in one colour is blank whatever the colour. It relies on four bytes per pixel.
bool isBlank(const Image& picture) {
    const uint8_t* bytes = picture.getData();
    for (std::size_t i = 4; i < picture.getDataLen(); ++i) {
        if (bytes[i] != bytes[i % 4]) return false;
    }
    return true;
}

// Makes a copy, so that the bytes can be kept after the picture is gone.
std::vector<uint8_t> bytesOf(const Image& picture) {
    return {picture.getData(), picture.getData() + picture.getDataLen()};
}
}  // namespace

// Every state the lab lists ends up as a picture of the frame asked for, with something on it, and the states
// of one screen do not all look the same.
TEST(LabGalleryTest, WritesAPictureOfEveryListedStateAtTheFrameSize) {
    LabRun list = runLab("list");
    ASSERT_EQ(list.status, 0) << list.output;
    std::vector<std::string> states = linesOf(list.output);
    ASSERT_FALSE(states.empty());

    support::TempFolder folder;
    LabRun gallery = runLab("gallery '" + folder / "shots" + "' --size 480x720");
    ASSERT_EQ(gallery.status, 0) << gallery.output;
    std::map<std::string, std::vector<std::vector<uint8_t>>> pictures;  // of each screen
    for (const std::string& line : states) {
        SCOPED_TRACE(line);
        // Splits at the first space: a line "home start" means screen "home", state "start" and
        // the file home-start.png. Later spaces would stay in the state's name.
        std::string screen = line.substr(0, line.find(' ')), state = line.substr(line.find(' ') + 1);
        Ptr<Image> picture = Image::load(folder / ("shots/" + screen + "-" + state + ".png"));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->getWidth(), 480);
        EXPECT_EQ(picture->getHeight(), 720);
        EXPECT_FALSE(isBlank(*picture));
        // Compared only with states of the same screen, since the map is keyed by screen. The new
        // picture is added after the loop so that it does not meet itself.
        for (const auto& earlier : pictures[screen])
            EXPECT_NE(bytesOf(*picture), earlier) << "same as an earlier state";
        pictures[screen].push_back(bytesOf(*picture));
    }
}

struct RefusalCase {
    // The word DIR in args stands for a folder that is filled in when the case runs.
    const char* args;
    const char* says;
};

TEST(LabGalleryTest, RefusesWhatItCannotDoWithOneLine) {
    support::TempFolder folder;
    const RefusalCase cases[] = {
        {"", "no command"},
        {"paint kit", "unknown command 'paint'"},
        {"open", "open needs a SCREEN"},
        {"open nowhere", "no screen 'nowhere'"},
        {"gallery", "gallery needs a DIR"},
        {"gallery DIR --size 640x480", "portrait"},
        {"gallery DIR --size", "--size needs a value"},
        {"gallery DIR --screen nowhere", "no screen 'nowhere'"},
        {"gallery DIR --zoom 2", "unknown option --zoom"},
        {"monkey --events 10", "monkey needs --seed N"},
        {"monkey --seed 1", "monkey needs --events N"},
        {"monkey --seed one --events 10", "--seed needs a whole number"},
        {"monkey --seed 1 --events -5", "--events needs a whole number"},
        {"monkey --seed 1 --events 10 --screen home --screen map", "one screen or the whole game"},
        {"monkey --seed 1 --events 10 --screen nowhere", "no screen 'nowhere'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        std::string args = c.args;
        // Replaces the first DIR with a quoted path in the temporary folder, so that a gallery
        // refused for another reason still has a usable place to write to.
        if (auto dir = args.find("DIR"); dir != std::string::npos) args.replace(dir, 3, "'" + folder / "shots" + "'");
        LabRun run = runLab(args);
        // Exit status 2 together with a single line: a refusal must not add a usage text or a
        // second message.
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(linesOf(run.output).size(), 1u) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}

namespace {
// The line that ends a clean run of the monkey names the trace of what it played.
std::string traceOf(const LabRun& run) {
    auto at = run.output.find("trace ");
    // Skips the six characters of "trace " and takes the sixteen after it. Without the word the
    // result is empty.
    return at == std::string::npos ? "" : run.output.substr(at + 6, 16);
}
}  // namespace

TEST(LabMonkeyTest, ASeedPlaysTheSameRunAgainAndAnotherSeedAnotherRun) {
    LabRun first = runLab("monkey --seed 5 --events 300");
    LabRun again = runLab("monkey --seed 5 --events 300");
    LabRun other = runLab("monkey --seed 6 --events 300");
    for (const LabRun* run : {&first, &again, &other}) {
        EXPECT_EQ(run->status, 0) << run->output;
        EXPECT_NE(run->output.find("clean"), std::string::npos) << run->output;
    }
    // Checked before the comparison, because two runs without a trace would give two empty texts
    // and count as equal.
    ASSERT_FALSE(traceOf(first).empty()) << first.output;
    EXPECT_EQ(traceOf(first), traceOf(again));
    EXPECT_NE(traceOf(first), traceOf(other));
}

TEST(LabMonkeyTest, TheWholeGameGoesOnPastTheSpa) {
    // The map opens the make-up table and the hair only after the spa, which random touches seldom finish.
    LabRun run = runLab("monkey --seed 5 --events 2500");
    ASSERT_EQ(run.status, 0) << run.output;
    // The newline in front makes sure that the word starts a line. The text is then cut from
    // there, so a scene named earlier in the output does not count as reached.
    std::size_t at = run.output.find("\nscenes: ");
    ASSERT_NE(at, std::string::npos) << run.output;
    std::string scenes = run.output.substr(at);
    for (const char* scene : {"scenes::MakeUpScene", "scenes::HairScene"})
        EXPECT_NE(scenes.find(scene), std::string::npos) << scene << " not reached" << scenes;
}
