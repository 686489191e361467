// The emitter files: read, then a system made from them runs for a few seconds with its texture from the pack.

#include "engine/core/FileUtils.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleConfigReader.h"
#include "engine/particles/ParticleSystem.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::startEngine();
    std::string name = fuzz::writeInput("particle/spa/water.plist", data, size);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string path = files->fullPathForFilename(name);
    engine::ParticleConfig config;
    if (engine::ParticleConfigReader::read(path, std::string(reinterpret_cast<const char*>(data), size), config)) {
        // The texture is named beside the input; the pack holds the picture of that name.
        const std::string& inputs = files->getSearchPaths().front();
        if (config.texture.rfind(inputs, 0) == 0) {
            config.texture = files->getContentRoot() + "/" + config.texture.substr(inputs.size());
        }
        engine::Ptr<engine::ParticleSystem> system = engine::ParticleSystem::createWithConfig(config);
        if (system) {
            system->resetSystem();
            fuzz::play(system, {0, 0.1f, 0.5f, 1, 2});
        }
    }
    fuzz::endInput();
    return 0;
}
