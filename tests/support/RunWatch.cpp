/*
 * Collects failed assertions from the log and missed file names in two lists, and resets the
 * game's lasting state before building a new application.
 */
#include "support/RunWatch.h"

#include <string_view>

#include "app/GameApplication.h"
#include "engine/core/FileUtils.h"
#include "scenes/map/MapScene.h"
#include "scenes/story/StoryScene.h"
#include "state/GameData.h"

namespace support {

namespace {
constexpr std::string_view kAssertFailed = "Assert failed";
}

RunWatch::RunWatch(engine::Log::Sink forward) {
    engine::Log::setSink([this, forward = std::move(forward)](engine::LogLevel level, const std::string& text) {
        // Only error lines with the marker are kept, but every line, kept or not, goes on to the
        // forward sink if there is one.
        if (level == engine::LogLevel::Error && text.find(kAssertFailed) != std::string::npos)
            failedAssertions_.push_back(text);
        if (forward) forward(level, text);
    });
}

RunWatch::~RunWatch() {
    // The sink captured this, so it must not stay installed once the lists are gone.
    engine::Log::setSink(nullptr);
}

void RunWatch::watchFiles() {
    engine::FileUtils::getInstance()->setMissObserver([this](const std::string& name) { misses_.push_back(name); });
}

std::unique_ptr<engine::Application> launchTheGameAfresh() {
    state::GameData::getInstance()->setRateUsTime(0);
    state::GameData::getInstance()->setMakesprite(nullptr);
    scenes::MapScene::_firstIn = true;
    scenes::StoryScene::m_pIndex = 1;
    return std::make_unique<app::GameApplication>();
}

}  // namespace support
