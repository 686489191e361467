/*
 * Plays the states of the chosen screens and writes a PNG of each one that plays without a
 * failure. The screens and the folder are settled before anything is played; after that a failed
 * state is counted and the rest still run. Paths of written pictures go to standard output and
 * complaints to standard error, so the two can be told apart.
 */
#include "Gallery.h"

#include <gtest/gtest-spi.h>

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "ScreenRegistry.h"
#include "StatePlay.h"
#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Director.h"
#include "support/Player.h"

namespace lab {

namespace {
void complain(const std::string& message) {
    std::fprintf(stderr, "makeover-lab: %s\n", message.c_str());
}

// A failure's message starts with a line of its own that says only that it failed.
std::string reason(const ::testing::TestPartResult& failure) {
    // "Failed\nno button" becomes "no button"; a message without that heading is kept whole.
    std::string message = failure.message();
    constexpr std::string_view kHeading = "Failed\n";
    return message.rfind(kHeading, 0) == 0 ? message.substr(kHeading.size()) : message;
}
}  // namespace

int Gallery::run() {
    std::vector<const Screen*> screens;
    // Exit codes: 2 for an unknown screen name, 1 for a folder that cannot be made or any failed
    // state, 0 when every state came out.
    if (!chooseScreens(screens)) return 2;
    std::error_code error;
    std::filesystem::create_directories(options_.folder, error);
    // Asked separately because create_directories() also returns false when the folder is already
    // there.
    if (!std::filesystem::is_directory(options_.folder, error)) {
        complain("cannot make the folder " + options_.folder);
        return 1;
    }
    int failed = 0;
    for (const Screen* screen : screens) {
        for (const ScreenState& state : screen->states) failed += shoot(*screen, state) ? 0 : 1;
    }
    return failed == 0 ? 0 : 1;
}

bool Gallery::chooseScreens(std::vector<const Screen*>& screens) const {
    if (options_.only.empty()) {
        screens = ScreenRegistry::all();
        return true;
    }
    // One unknown name refuses the whole run before any picture is made. The order given is kept,
    // and a name given twice is played twice.
    for (const std::string& name : options_.only) {
        const Screen* screen = ScreenRegistry::find(name);
        if (!screen) {
            complain("no screen '" + name + "' (see makeover-lab list)");
            return false;
        }
        screens.push_back(screen);
    }
    return true;
}

// The player reports what went wrong the way a test would; here that is caught and said on standard error.
// A screen that logs an error is broken too, though its picture is still written to be looked at.
bool Gallery::shoot(const Screen& screen, const ScreenState& state) const {
    std::string shot = screen.name + "-" + state.name;
    ::testing::TestPartResultArray failures;
    // Counted apart from the failures, because a logged error still lets the picture be saved
    // while a failure does not.
    int errors = 0;
    engine::Ptr<engine::Image> picture;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        engine::Log::setSink([&](engine::LogLevel level, const std::string& text) {
            if (level < engine::LogLevel::Warning) return;
            if (level == engine::LogLevel::Error) ++errors;
            complain(shot + ": " + text);
        });
        picture = play(screen, state, failures);
        // The sink refers to locals of this call, so it is taken off before they go.
        engine::Log::setSink(nullptr);
    }
    for (int i = 0; i < failures.size(); ++i) complain(shot + ": " + reason(failures.GetTestPartResult(i)));
    if (failures.size() > 0) return false;
    // save() stands first so that the picture is written even when errors were logged.
    return save(picture.get(), shot) && errors == 0;
}

bool Gallery::save(engine::Image* picture, const std::string& shot) const {
    std::string path = (std::filesystem::path(options_.folder) / (shot + ".png")).string();
    if (!picture || !picture->saveToFile(path, true)) {
        complain(shot + ": the picture could not be read or written");
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

engine::Ptr<engine::Image> Gallery::play(const Screen& screen, const ScreenState& state,
                                         const ::testing::TestPartResultArray& failures) const {
    support::Player::Options options;
    options.frameSize = options_.frameSize;
    options.contentFolder = contentFolder_;
    // The reporter in shoot() fills this same array during play, so the check sees a failure as
    // soon as it is recorded.
    std::unique_ptr<support::Player> player = playState(screen, state, options, [&] { return failures.size() > 0; });
    if (!player || failures.size() > 0) return nullptr;
    engine::Director* director = engine::Director::getInstance();
    // Read while the player still exists, since it is destroyed on return. Only the visible part
    // of the design area is taken.
    return player->readPixels({director->getVisibleOrigin(), director->getVisibleSize()});
}

}  // namespace lab
