// The settings file: read, every value asked for as every type, then written back with one change and read
// again. What the game wrote itself must never read back as damaged.

#include <filesystem>
#include <fstream>

#include "engine/core/UserDefault.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::startFiles();
    namespace fs = std::filesystem;
    const std::string file = fuzz::writableFolder() + engine::UserDefault::kFileName;
    const std::string damaged = file + engine::UserDefault::kDamagedSuffix;
    fs::remove(damaged);
    {
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    for (const char* key : {"MAP_LEVEL_1", "rateus_userdefault", "music", ""}) {
        settings->getBoolForKey(key);
        settings->getIntegerForKey(key);
        settings->getFloatForKey(key);
        settings->getDoubleForKey(key);
        settings->getStringForKey(key);
    }
    settings->setIntegerForKey("MAP_LEVEL_1", 3);
    engine::UserDefault::destroyInstance();
    fs::remove(damaged);

    engine::UserDefault::getInstance();
    bool setAside = fs::exists(damaged);
    engine::UserDefault::destroyInstance();
    if (setAside) std::abort();
    return 0;
}
