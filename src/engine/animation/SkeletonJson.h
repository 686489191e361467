#pragma once

#include <memory>
#include <string>

namespace engine {

class Atlas;
class JsonValue;
class SkeletonData;

// Reads a skeleton file against its atlas, with lengths multiplied by a scale. A file that is missing or
// damaged (cut off, a wrong type, an unknown or later-listed parent, an index out of range, an absurd count)
// gives null and a log line naming the file and the reason.
class SkeletonJson {
public:
    SkeletonJson(Atlas& atlas, float scale) : atlas_(atlas), scale_(scale) {}

    std::unique_ptr<SkeletonData> readFile(const std::string& path);
    // The problem with the last file read, empty when it was good.
    const std::string& getProblem() const { return problem_; }

private:
    void readSlots(JsonValue list, SkeletonData& data) const;
    void readSkins(JsonValue skins, SkeletonData& data) const;
    void checkSetupAttachments(JsonValue slots, const SkeletonData& data) const;
    void readAnimations(JsonValue animations, SkeletonData& data) const;

    Atlas& atlas_;
    float scale_;
    std::string problem_;
};

}  // namespace engine
