/*
 * Turns a file's text and its JSON bone and ease entries into plain data for the readers built on
 * it. Bad content is raised with fail() on the value concerned, and the bone loop stops once the
 * list is no longer good, so what was filled in by then may be partial and the caller has to check
 * for failure before using it. The order of the bones carries the hierarchy: a parent is kept as
 * an index into the same list and must come earlier.
 */
#include "engine/animation/AnimationReading.h"

#include <unordered_map>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace engine::animation_reading {

std::optional<std::string> readFile(const std::string& path, const char* what) {
    std::string text = FileUtils::getInstance()->getStringFromFile(path);
    if (text.empty()) {
        ENGINE_WARN("%s %s is missing", what, path.c_str());
        return std::nullopt;
    }
    return text;
}

void reportBadFile(const char* what, const std::string& path, const std::string& problem) {
    ENGINE_WARN("%s %s is damaged and counts as missing: %s", what, path.c_str(), problem.c_str());
}

std::string folderOf(const std::string& path) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) full = path;
    std::size_t slash = full.rfind('/');
    // Keeps the slash: "a/b/c.json" has its last slash at 3, so the first four characters, "a/b/",
    // remain. A bare file name gives an empty folder.
    return slash == std::string::npos ? "" : full.substr(0, slash + 1);
}

void readBones(JsonValue list, float scale, std::vector<BoneData>& bones) {
    std::size_t count = list.list(kMaxBones);
    if (count == 0 && list.good()) return list.fail("needs at least its root bone");
    // Holds only the bones already read, so a parent found here has a lower index. That rules out
    // cycles and lets one forward pass compute all transforms.
    std::unordered_map<std::string, int> earlier;
    bones.reserve(count);
    for (std::size_t i = 0; i < count && list.good(); ++i) {
        JsonValue entry = list[i];
        BoneData bone;
        bone.name = entry.need("name").text();
        JsonValue parent = entry["parent"];
        if (i == 0 && parent.exists()) parent.fail("the first bone is the root and has no parent");
        if (i > 0 && !parent.exists()) entry.fail("only the first bone may be without a parent");
        if (parent.exists()) {
            std::string name = parent.text();
            if (auto it = earlier.find(name); it != earlier.end()) {
                bone.parent = it->second;
            } else if (name == bone.name) {
                parent.fail("\"" + name + "\" is the bone itself");
            } else {
                parent.fail("\"" + name + "\" is not a bone listed before this one");
            }
        }
        // Only positions and length take the scale: at 0.5 an x of 40 becomes 20, while a rotation
        // of 90 stays 90.
        bone.setup.x = entry["x"].number() * scale;
        bone.setup.y = entry["y"].number() * scale;
        bone.setup.rotation = entry["rotation"].number();
        Vec2 scaling = entry["scale"].pair({1, 1});
        bone.setup.scaleX = scaling.x;
        bone.setup.scaleY = scaling.y;
        bone.length = entry["length"].number(0, 0, 1e5f) * scale;
        // Entered after the parent lookup, so a bone cannot find itself.
        if (!earlier.emplace(bone.name, static_cast<int>(i)).second) entry.fail("a second bone named " + bone.name);
        bones.push_back(std::move(bone));
    }
}

int findBone(const std::vector<BoneData>& bones, const std::string& name) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

KeyEase readEase(JsonValue ease) {
    KeyEase named = KeyEase::Linear;
    if (ease.exists() && !keyEaseFromName(ease.text(), named) && ease.good()) ease.fail("is not an ease");
    return named;
}

}  // namespace engine::animation_reading
