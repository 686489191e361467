// The armature files: every armature made and drawn in every movement, at its start, middle and end.

#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureAnimation.h"
#include "engine/animation/ArmatureData.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/animation/ArmatureJson.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::startEngine();
    std::string name = fuzz::writeInput("animation/hand_motion/hand_motion.ExportJson", data, size);
    engine::ArmatureJson reader;
    std::vector<engine::Ptr<engine::ArmatureData>> armatures = reader.readFile(name);
    auto* manager = engine::ArmatureDataManager::getInstance();
    // The file is read twice: the reader above gives the names and movements to go through, and
    // the manager's own copy is what Armature::create() looks up by name.
    if (!armatures.empty() && manager->addArmatureFileInfo(name)) {
        for (const auto& data : armatures) {
            engine::Ptr<engine::Armature> armature = engine::Armature::create(data->getName());
            if (!armature) std::abort();  // the manager lost an armature that the file holds
            // One frame with no movement playing yet.
            fuzz::play(armature, {0});
            for (const engine::MovementData& movement : data->movements) {
                armature->getAnimation()->play(movement.name);
                float length = static_cast<float>(movement.frames) / engine::MovementData::kFramesPerSecond;
                // Steps add up: a movement of 2 seconds gets 0, 1, 1 and 2, so it is drawn at 0,
                // 1, 2 and 4 seconds, the last a whole length past its end.
                fuzz::play(armature, {0, length / 2, length / 2, length});
            }
        }
        // The next input comes under the same name, so this one must not stay registered.
        manager->removeArmatureFileInfo(name);
    }
    fuzz::endInput();
    return 0;
}
