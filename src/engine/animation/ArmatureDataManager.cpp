/*
 * Keeps loaded armatures in two maps: by armature name for lookup, and by file so that a file's
 * armatures can be removed together. Both hold counted references, so removing a file or the
 * manager frees only data that no armature still uses.
 */
#include "engine/animation/ArmatureDataManager.h"

#include "engine/animation/ArmatureData.h"
#include "engine/animation/ArmatureJson.h"
#include "engine/core/FileUtils.h"

namespace engine {

namespace {
ArmatureDataManager* instance = nullptr;
}

ArmatureDataManager* ArmatureDataManager::getInstance() {
    if (!instance) instance = new ArmatureDataManager();
    return instance;
}

void ArmatureDataManager::destroyInstance() {
    delete instance;
    instance = nullptr;
}

std::string ArmatureDataManager::keyFor(const std::string& path) const {
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    // A path that cannot be resolved serves as its own key; otherwise different spellings that
    // resolve to one full path share an entry.
    return full.empty() ? path : full;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& path) {
    std::string key = keyFor(path);
    if (files_.count(key)) return true;
    ArmatureJson reader;
    std::vector<Ptr<ArmatureData>> armatures = reader.readFile(path);
    // The problem text decides, not the list, since a valid file may hold no armatures.
    if (!reader.getProblem().empty()) return false;
    // A name already known now leads to the newer data, while the earlier file's entry keeps its
    // own.
    for (const auto& armature : armatures) armatures_[armature->getName()] = armature;
    files_[key] = std::move(armatures);
    return true;
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& path) {
    // Forgetting a file reads nothing: one the pack lacks was never added, and asking for it is no miss.
    if (!FileUtils::getInstance()->isFileExist(path)) return;
    auto file = files_.find(keyFor(path));
    if (file == files_.end()) return;
    for (const auto& armature : file->second) {
        // A later file may have brought an armature of the same name; that one stays.
        auto known = armatures_.find(armature->getName());
        // Compares the data itself, not just the name: if files A and B both brought "hero" and B
        // came later, removing A leaves B's.
        if (known != armatures_.end() && known->second == armature) armatures_.erase(known);
    }
    files_.erase(file);
}

// The pointer is not counted for the caller, who must hold a reference to keep the data past a
// removal.
ArmatureData* ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto it = armatures_.find(name);
    return it == armatures_.end() ? nullptr : it->second.get();
}

bool ArmatureDataManager::isFileAdded(const std::string& path) const {
    return files_.count(keyFor(path)) > 0;
}

}  // namespace engine
