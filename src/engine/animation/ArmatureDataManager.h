#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"

namespace engine {

class ArmatureData;

// The armatures the game has made known, by name, from the files it added. Adding a file twice, or removing one
// that is absent or whose armatures are on stage, is harmless: an armature keeps the data it was made from.
class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();
    static void destroyInstance();

    // False, with the reason logged, when the file is missing or damaged; nothing is added then.
    bool addArmatureFileInfo(const std::string& path);
    void removeArmatureFileInfo(const std::string& path);
    ArmatureData* getArmatureData(const std::string& name) const;
    bool isFileAdded(const std::string& path) const;

private:
    ArmatureDataManager() = default;
    std::string keyFor(const std::string& path) const;

    std::map<std::string, Ptr<ArmatureData>> armatures_;
    std::map<std::string, std::vector<Ptr<ArmatureData>>> files_;
};

}  // namespace engine
