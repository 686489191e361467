#pragma once

#include <string>
#include <vector>

#include "engine/core/Ptr.h"

namespace engine {

class ArmatureData;
class JsonValue;
struct ArmatureBoneData;
struct MovementData;

// Reads an armature file: every armature in it. A file that is missing or damaged gives none, and a log line
// naming the file and the reason.
class ArmatureJson {
public:
    std::vector<Ptr<ArmatureData>> readFile(const std::string& path);
    const std::string& getProblem() const { return problem_; }

private:
    Ptr<ArmatureData> readArmature(JsonValue entry) const;
    void readDisplays(JsonValue entry, ArmatureBoneData& bone) const;
    MovementData readMovement(JsonValue entry, const ArmatureData& armature) const;

    std::string folder_;
    std::string problem_;
};

}  // namespace engine
