/*
 * Reads an armature file into counted data, checking it on the way. For each armature the order is
 * bones, then their displays, then movements, because displays belong to bones and movement tracks
 * refer to both. Nested readers report through the JSON values and return whatever they have; only
 * the outermost one looks at the reader's final state. One failure anywhere discards the whole
 * file and leaves its reason in problem_, so callers never get a partly read armature.
 */
#include "engine/animation/ArmatureJson.h"

#include <algorithm>
#include <unordered_set>

#include "engine/animation/AnimationReading.h"
#include "engine/animation/ArmatureData.h"
#include "engine/core/JsonReader.h"

namespace engine {

using namespace animation_reading;

namespace {
constexpr const char* kWhat = "armature";
constexpr std::size_t kMaxArmatures = 100;
constexpr std::size_t kMaxDisplays = 64;
constexpr std::size_t kMaxMovements = 500;
constexpr std::size_t kMaxEvents = 1000;
constexpr int kMaxFrames = 60 * 600;
constexpr float kMaxOpacity = 255;

// With three displays, -1 to 2 pass and 3 fails. A value that has already failed is left with its
// first problem.
void checkDisplayIndex(JsonValue value, int index, const ArmatureBoneData& bone) {
    int count = static_cast<int>(bone.displays.size());
    if (value.good() && index != ArmatureBoneData::kHidden && index >= count) {
        value.fail("display " + std::to_string(index) + " is out of range: the bone has " + std::to_string(count) +
                   " (-1 hides it)");
    }
}

// A key on the last frame is allowed: with 30 frames, one at 30 passes and one at 31 fails.
void checkLastKey(JsonValue track, float lastAt, int frames) {
    if (track.good() && lastAt > static_cast<float>(frames)) {
        track.fail("has a key after the movement's last frame (" + std::to_string(frames) + ")");
    }
}
}  // namespace

std::vector<Ptr<ArmatureData>> ArmatureJson::readFile(const std::string& path) {
    // Cleared for each file, since an empty problem is how a caller tells success from failure.
    problem_.clear();
    std::optional<std::string> text = animation_reading::readFile(path, kWhat);
    if (!text) {
        problem_ = "missing";
        return {};
    }
    // Set before any armature is read, because the display paths are built from it.
    folder_ = folderOf(path);
    JsonReader reader(*text);
    JsonValue root = reader.root();
    // The text is read before ok() is asked, so a missing or mistyped format keeps its own message
    // instead of this one.
    if (root.need("format").text() != kWhat && reader.ok()) root["format"].fail("must be \"armature\"");
    root.need("version").integer(1, 1, 1);
    JsonValue list = root.need("armatures");
    std::size_t count = list.list(kMaxArmatures);
    std::vector<Ptr<ArmatureData>> armatures;
    std::unordered_set<std::string> names;
    for (std::size_t i = 0; i < count && reader.ok(); ++i) {
        Ptr<ArmatureData> armature = readArmature(list[i]);
        // The data manager stores armatures by name, so a second one of the same name would
        // displace the first.
        if (!names.insert(armature->getName()).second) list[i].fail("a second armature named " + armature->getName());
        armatures.push_back(armature);
    }
    if (!reader.ok()) {
        problem_ = reader.problem();
        reportBadFile(kWhat, path, problem_);
        return {};
    }
    return armatures;
}

Ptr<ArmatureData> ArmatureJson::readArmature(JsonValue entry) const {
    Ptr<ArmatureData> armature = ArmatureData::createHeld(entry.need("name").text());
    JsonValue bones = entry.need("bones");
    std::vector<BoneData> plain;
    // The shared reader handles the common bone fields, at scale 1 to keep the file's units. The
    // loop below goes over the same JSON list for the armature's own fields, so index i means the
    // same bone in both.
    readBones(bones, 1, plain);
    for (std::size_t i = 0; i < plain.size() && entry.good(); ++i) {
        ArmatureBoneData bone;
        bone.bone = std::move(plain[i]);
        JsonValue fields = bones[i];
        bone.z = fields["z"].integer(0, -100000, 100000);
        readDisplays(fields, bone);
        JsonValue shown = fields["display"];
        // The default depends on the displays just read: without a "display" field, a bone with
        // pictures shows number 0 and a bone with none is hidden. The range here is only the
        // general limit; the next check compares with the bone's own count.
        bone.display = shown.integer(bone.displays.empty() ? ArmatureBoneData::kHidden : 0, -1,
                                     static_cast<int>(kMaxDisplays) - 1);
        checkDisplayIndex(shown, bone.display, bone);
        armature->bones.push_back(std::move(bone));
    }
    JsonValue movements = entry["movements"];
    std::size_t count = movements.list(kMaxMovements);
    std::unordered_set<std::string> names;
    for (std::size_t i = 0; i < count && entry.good(); ++i) {
        MovementData movement = readMovement(movements[i], *armature);
        // Lookup by name stops at the first match, so a second movement of this name could never
        // be played.
        if (!names.insert(movement.name).second) movements[i].fail("a second movement named " + movement.name);
        armature->movements.push_back(std::move(movement));
    }
    return armature;
}

void ArmatureJson::readDisplays(JsonValue entry, ArmatureBoneData& bone) const {
    JsonValue list = entry["displays"];
    std::size_t count = list.list(kMaxDisplays);
    for (std::size_t i = 0; i < count && list.good(); ++i) {
        JsonValue fields = list[i];
        ArmatureDisplayData display;
        display.name = fields.need("image").text();
        // The name is taken relative to the armature file: folder "hero/" and image "arm.png" give
        // "hero/arm.png".
        display.image = folder_ + display.name;
        display.placement.x = fields["x"].number();
        display.placement.y = fields["y"].number();
        display.placement.rotation = fields["rotation"].number();
        Vec2 scale = fields["scale"].pair({1, 1});
        display.placement.scaleX = scale.x, display.placement.scaleY = scale.y;
        display.anchor = fields["anchor"].pair({0.5f, 0.5f});
        bone.displays.push_back(std::move(display));
    }
}

MovementData ArmatureJson::readMovement(JsonValue entry, const ArmatureData& armature) const {
    MovementData movement;
    movement.name = entry.need("name").text();
    // At least one frame is required because playback subtracts this length on every turn and
    // divides by it; with zero, a looped movement would never finish its update.
    movement.frames = entry.need("frames").integer(1, 1, kMaxFrames);
    movement.loop = entry["loop"].boolean(false);
    entry["bones"].forEachField(kMaxBones, [&](const std::string& name, JsonValue tracks) {
        MovementData::BoneTrack track;
        // Names are turned into indices once, here. The armature makes its bones in the same
        // order, so playback can index them directly.
        track.bone = armature.findBoneIndex(name);
        if (track.bone < 0) return tracks.fail("is not a bone");
        const ArmatureBoneData& bone = armature.bones[static_cast<std::size_t>(track.bone)];
        readKeys(
            tracks["rotate"], kKeysInFrames, [](JsonValue v) { return v.number(); }, track.keys.rotate);
        readKeys(
            tracks["translate"], kKeysInFrames, [](JsonValue v) { return v.pair({}); }, track.keys.translate);
        readKeys(
            tracks["scale"], kKeysInFrames,
            [](JsonValue v) {
                return v.pair({1, 1});
            },
            track.keys.scale);
        readKeys(
            tracks["opacity"], kKeysInFrames, [](JsonValue v) { return v.number(0, 0, kMaxOpacity); }, track.opacity);
        // Each key is checked against this bone's displays, so a bad index fails the load instead
        // of being refused during play.
        auto display = [&bone](JsonValue v) {
            int index = v.integer(0, -1, static_cast<int>(kMaxDisplays) - 1);
            checkDisplayIndex(v, index, bone);
            return index;
        };
        readKeys(tracks["display"], kKeysInFrames, display, track.display);
        // One comparison covers every track: if rotation ends at 12, opacity at 20 and display at
        // 5, then 20 must fit within the movement.
        float last = std::max({track.keys.lastAt(), track.opacity.lastAt(), track.display.lastAt()});
        checkLastKey(tracks, last, movement.frames);
        movement.bones.push_back(std::move(track));
    });
    JsonValue events = entry["events"];
    std::size_t count = events.list(kMaxEvents);
    for (std::size_t i = 0; i < count && entry.good(); ++i) {
        MovementData::Event event;
        event.frame = events[i].need("frame").integer(0, 0, kMaxFrames);
        event.name = events[i].need("name").text();
        // The general limit above allows frames beyond this movement, and playback never goes past
        // its last frame, so such an event would never be reported.
        if (entry.good() && event.frame > movement.frames) {
            events[i].fail("comes after the movement's last frame (" + std::to_string(movement.frames) + ")");
        }
        movement.events.push_back(std::move(event));
    }
    // The file may list events in any order, but playback queues them as they stand in this list.
    // Sorting makes a step that passes frames 3 and 7 report 3 first, and events on the same frame
    // keep their file order.
    std::stable_sort(movement.events.begin(), movement.events.end(),
                     [](const auto& a, const auto& b) { return a.frame < b.frame; });
    return movement;
}

}  // namespace engine
