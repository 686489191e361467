// The atlases: pages and regions; a page names its picture beside the file, which the pack holds.

#include "engine/animation/Atlas.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::startEngine();
    std::string name = fuzz::writeInput("animation/spa/skeleton.atlas", data, size);
    std::unique_ptr<engine::Atlas> atlas = engine::Atlas::load(name);
    if (atlas) {
        for (const auto& region : atlas->getRegions()) atlas->findRegion(region->name);
    }
    atlas.reset();
    fuzz::endInput();
    return 0;
}
