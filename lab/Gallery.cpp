#include "Gallery.h"

#include <gtest/gtest-spi.h>

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "ScreenRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/helpers/CMVisibleRect.h"
#include "support/Player.h"

namespace lab {

namespace {
// Every state starts from the same seed, so that a picture changes only when the game does.
constexpr unsigned kSeed = 20260101;

void complain(const std::string& message) {
    std::fprintf(stderr, "makeover-lab: %s\n", message.c_str());
}

// A failure's message starts with a line of its own that says only that it failed.
std::string reason(const ::testing::TestPartResult& failure) {
    std::string message = failure.message();
    constexpr std::string_view kHeading = "Failed\n";
    return message.rfind(kHeading, 0) == 0 ? message.substr(kHeading.size()) : message;
}
}  // namespace

int Gallery::run() {
    std::vector<const Screen*> screens;
    if (!chooseScreens(screens)) return 2;
    std::error_code error;
    std::filesystem::create_directories(options_.folder, error);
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
        engine::Log::setSink(nullptr);
    }
    for (int i = 0; i < failures.size(); ++i) complain(shot + ": " + reason(failures.GetTestPartResult(i)));
    if (failures.size() > 0) return false;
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
    bool built = false;
    support::Player::Options options;
    options.frameSize = options_.frameSize;
    options.designSize = kDesignSize;
    options.contentFolder = contentFolder_;
    options.firstScene = [&]() -> engine::Scene* {
        engine::seedRandom(kSeed);
        // Laid out as the game lays itself out: the whole design area shows, on any frame shape.
        framework::CMVisibleRect::setupVisibleRect(kDesignSize.width, kDesignSize.height);
        engine::Scene* scene = screen.build();
        built = scene != nullptr;
        return scene ? scene : engine::Scene::create();
    };
    support::Player player(options);
    if (!player.isReady()) return nullptr;
    if (!built) ADD_FAILURE() << "the screen could not be built";
    for (std::size_t i = 0; i < state.steps.size() && failures.size() == 0; ++i) state.steps[i](player);
    if (failures.size() > 0) return nullptr;
    engine::Director* director = engine::Director::getInstance();
    return player.readPixels({director->getVisibleOrigin(), director->getVisibleSize()});
}

}  // namespace lab
