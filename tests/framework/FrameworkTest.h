#pragma once

#include <string>

#include "engine/ui/UiTest.h"
#include "framework/audio/CMAudioUtil.h"
#include "support/SilentWav.h"

// A screen test on a pack of the test's own. Sound switches are read anew from the fresh store, so a test starts
// with sound on whatever ran before it in this process.
class FrameworkTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        framework::CMAudioUtil::getInstance()->loadAudioConfig();
    }

    // A silent sound in the pack; gives its name.
    std::string sound(const std::string& name, double seconds = 0.5) {
        pack.write(name, support::silentWav(seconds));
        return name;
    }

    int timesPlayed(const std::string& path) const {
        const auto& played = player->soundsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), path));
    }
};
