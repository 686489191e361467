// The layout files: the tree drawn, and its timeline's keys at frames across the longest animation.

#include "engine/ui/LayoutReader.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::startEngine();
    std::string name = fuzz::writeInput("ui/popup.csb", data, size);
    engine::ui::LoadedLayout layout = engine::ui::LayoutReader::load(name);
    if (layout) {
        if (layout.timeline) {
            for (int frame : {0, 1, 59, 600, engine::ui::LayoutReader::kMostFrame}) {
                layout.timeline->gotoFrameAndPause(frame);
            }
        }
        fuzz::play(layout.root, {0, 0.5f});
    }
    layout = {};
    fuzz::endInput();
    return 0;
}
