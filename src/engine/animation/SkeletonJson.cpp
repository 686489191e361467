/*
 * Reads a skeleton file into SkeletonData, checking names as it goes. The order matters: slots
 * look up bones, skins look up slots, and animations look up bones, slots and skins, each in what
 * was read before. Problems are recorded in the JSON reader rather than thrown, and readFile()
 * checks once at the end, so a damaged file yields null and never half-filled data.
 */
#include "engine/animation/SkeletonJson.h"

#include <unordered_set>

#include "engine/animation/AnimationReading.h"
#include "engine/animation/AttachmentJson.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/JsonReader.h"

namespace engine {

using namespace animation_reading;

namespace {
constexpr const char* kWhat = "skeleton";
// This cap serves three times: for the slot list, for the slots of one skin and for the slot
// tracks of one animation.
constexpr std::size_t kMaxSlots = 1000;
constexpr std::size_t kMaxSkins = 200;
constexpr std::size_t kMaxAttachmentsPerSlot = 200;
constexpr std::size_t kMaxAnimations = 500;

SlotBlend readBlend(JsonValue value) {
    std::string name = value.text("normal");
    if (name == "additive") return SlotBlend::Additive;
    if (name == "multiply") return SlotBlend::Multiply;
    if (name == "screen") return SlotBlend::Screen;
    // Normal is still returned after the failure, but it goes no further, since readFile() then
    // drops the data.
    if (name != "normal") value.fail("must be normal, additive, multiply or screen");
    return SlotBlend::Normal;
}
}  // namespace

std::unique_ptr<SkeletonData> SkeletonJson::readFile(const std::string& path) {
    // Cleared first, so that a good file does not keep the reason of an earlier failure.
    problem_.clear();
    // The namespace is spelled out because the plain name would find this member function instead.
    std::optional<std::string> text = animation_reading::readFile(path, kWhat);
    if (!text) {
        problem_ = "missing";
        return nullptr;
    }
    JsonReader reader(*text);
    JsonValue root = reader.root();
    // Checking ok() avoids a second complaint about the format when something has already failed.
    if (root.need("format").text() != kWhat && reader.ok()) root["format"].fail("must be \"skeleton\"");
    root.need("version").integer(1, 1, 1);
    auto data = std::make_unique<SkeletonData>();
    readBones(root.need("bones"), scale_, data->bones);
    readSlots(root.need("slots"), *data);
    readSkins(root.need("skins"), *data);
    // This has to wait for the skins. The slots' JSON is passed again so that a failure points at
    // the slot's own entry.
    checkSetupAttachments(root["slots"], *data);
    readAnimations(root["animations"], *data);
    if (!reader.ok()) {
        problem_ = reader.problem();
        reportBadFile(kWhat, path, problem_);
        return nullptr;
    }
    return data;
}

void SkeletonJson::readSlots(JsonValue list, SkeletonData& data) const {
    std::size_t count = list.list(kMaxSlots);
    std::unordered_set<std::string> names;
    for (std::size_t i = 0; i < count && list.good(); ++i) {
        JsonValue entry = list[i];
        SlotData slot;
        slot.name = entry.need("name").text();
        std::string bone = entry.need("bone").text();
        slot.bone = data.findBoneIndex(bone);
        // After a failure the slot is still added with bone -1, but the data is dropped in
        // readFile() before a Skeleton could index with it. Checking good() keeps this from adding
        // to an earlier problem in the entry.
        if (slot.bone < 0 && entry.good()) entry["bone"].fail("\"" + bone + "\" is not a bone");
        slot.color = entry["color"].color({});
        slot.attachment = entry["attachment"].text();
        slot.blend = readBlend(entry["blend"]);
        // Lookups by name return the first match, so skins and animations could never reach a
        // second slot of the same name.
        if (!names.insert(slot.name).second && entry.good()) entry.fail("a second slot named " + slot.name);
        data.slots.push_back(std::move(slot));
    }
}

void SkeletonJson::readSkins(JsonValue skins, SkeletonData& data) const {
    AttachmentJson reader(atlas_, scale_, data);
    skins.forEachField(kMaxSkins, [&](const std::string& skinName, JsonValue bySlot) {
        auto skin = std::make_unique<Skin>(skinName);
        bySlot.forEachField(kMaxSlots, [&](const std::string& slotName, JsonValue attachments) {
            int slot = data.findSlotIndex(slotName);
            // This leaves only the inner callback, so the slot's attachments are not read with an
            // index of -1.
            if (slot < 0) return attachments.fail("is not a slot");
            attachments.forEachField(kMaxAttachmentsPerSlot, [&](const std::string& name, JsonValue entry) {
                if (auto attachment = reader.read(entry, name)) skin->addAttachment(slot, name, std::move(attachment));
            });
        });
        data.skins.push_back(std::move(skin));
    });
    // A new Skeleton starts in this skin, and getAttachment() falls back to it from the others.
    if (skins.good() && !data.getDefaultSkin()) skins.fail("there must be a skin named \"default\"");
}

void SkeletonJson::checkSetupAttachments(JsonValue slots, const SkeletonData& data) const {
    Skin* fallback = data.getDefaultSkin();
    for (std::size_t i = 0; i < data.slots.size() && slots.good(); ++i) {
        const std::string& shown = data.slots[i].attachment;
        // Only the default skin counts, because a new Skeleton resolves its setup attachments
        // there: a "hat" found only in a skin "red" is refused. The index i fits both lists, as
        // readSlots() adds one slot per entry. A missing default skin has already been reported by
        // readSkins().
        if (!shown.empty() && fallback && !fallback->getAttachment(static_cast<int>(i), shown)) {
            slots[i]["attachment"].fail("\"" + shown + "\" is not in the default skin");
        }
    }
}

namespace {
// One skin is enough, because the skin in use is not known until the animation plays.
bool inSomeSkin(const SkeletonData& data, int slot, const std::string& name) {
    for (const auto& skin : data.skins) {
        if (skin->getAttachment(slot, name)) return true;
    }
    return false;
}
}  // namespace

void SkeletonJson::readAnimations(JsonValue animations, SkeletonData& data) const {
    // A local copy, since a lambda cannot capture a member by its name alone.
    float scale = scale_;
    animations.forEachField(kMaxAnimations, [&](const std::string& name, JsonValue entry) {
        auto animation = std::make_unique<SkeletonAnimation>(name);
        entry["bones"].forEachField(kMaxBones, [&](const std::string& boneName, JsonValue tracks) {
            SkeletonAnimation::BoneTrack track;
            track.bone = data.findBoneIndex(boneName);
            if (track.bone < 0) return tracks.fail("is not a bone");
            auto number = [](JsonValue v) { return v.number(); };
            // Offsets are lengths, so they take the file's scale: at 0.5, (10, 4) becomes (5, 2).
            // Angles and scale factors are not lengths and stay as read.
            auto offset = [scale](JsonValue v) { return v.pair({}) * scale; };
            auto factor = [](JsonValue v) { return v.pair({1, 1}); };
            readKeys(tracks["rotate"], kKeysInSeconds, number, track.keys.rotate);
            readKeys(tracks["translate"], kKeysInSeconds, offset, track.keys.translate);
            readKeys(tracks["scale"], kKeysInSeconds, factor, track.keys.scale);
            // Added once its keys are in, because adding is when the animation's duration takes in
            // the track's last key.
            animation->addBoneTrack(std::move(track));
        });
        entry["slots"].forEachField(kMaxSlots, [&](const std::string& slotName, JsonValue tracks) {
            SkeletonAnimation::SlotTrack track;
            track.slot = data.findSlotIndex(slotName);
            if (track.slot < 0) return tracks.fail("is not a slot");
            readKeys(
                tracks["color"], kKeysInSeconds, [](JsonValue v) { return v.color({}); }, track.color);
            auto shown = [&](JsonValue v) {
                // A null key becomes the empty name, which SkeletonAnimation::apply() turns into a
                // cleared slot.
                if (v.isNull()) return std::string();
                std::string shownName = v.text();
                if (v.good() && !inSomeSkin(data, track.slot, shownName)) v.fail("is in no skin of this slot");
                return shownName;
            };
            readKeys(tracks["attachment"], kKeysInSeconds, shown, track.attachment);
            animation->addSlotTrack(std::move(track));
        });
        data.animations.push_back(std::move(animation));
    });
}

}  // namespace engine
