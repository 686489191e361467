#pragma once

#include <string>
#include <vector>

#include "LabCommandLine.h"
#include "Screen.h"
#include "engine/core/Ptr.h"

namespace engine {
class Image;
}

namespace testing {
class TestPartResultArray;
}

namespace lab {

// Plays each screen unseen on the virtual clock, from a fresh engine and the same random seed for every state,
// and writes one picture a state: FOLDER/SCREEN-STATE.png, at the frame's size.
class Gallery {
public:
    // `contentFolder` is the pack to play.
    Gallery(const LabOptions& options, std::string contentFolder)
        : options_(options), contentFolder_(std::move(contentFolder)) {}
    // 0 when every picture was written.
    int run();

private:
    bool chooseScreens(std::vector<const Screen*>& screens) const;
    bool shoot(const Screen& screen, const ScreenState& state) const;
    bool save(engine::Image* picture, const std::string& shot) const;
    // The state's picture, or null once something failed.
    engine::Ptr<engine::Image> play(const Screen& screen, const ScreenState& state,
                                    const ::testing::TestPartResultArray& failures) const;

    LabOptions options_;
    std::string contentFolder_;
};

}  // namespace lab
