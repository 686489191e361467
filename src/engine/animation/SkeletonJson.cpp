#include "engine/animation/SkeletonJson.h"

#include <cmath>
#include <unordered_set>

#include "engine/animation/AnimationReading.h"
#include "engine/animation/Atlas.h"
#include "engine/animation/BoundingBoxAttachment.h"
#include "engine/animation/DataReader.h"
#include "engine/animation/RegionAttachment.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/WeightedMeshAttachment.h"

namespace engine {

using namespace animation_reading;

namespace {
constexpr const char* kWhat = "skeleton";
constexpr std::size_t kMaxSlots = 1000;
constexpr std::size_t kMaxSkins = 200;
constexpr std::size_t kMaxAttachmentsPerSlot = 200;
constexpr std::size_t kMaxAnimations = 500;
constexpr std::size_t kLeastPolygon = 3;
constexpr float kWeightSlack = 0.01f;

// The file's part: everything that reads one attachment, with the atlas and scale it needs.
class AttachmentReader {
public:
    AttachmentReader(Atlas& atlas, float scale, const SkeletonData& data) : atlas_(atlas), scale_(scale), data_(data) {}

    std::unique_ptr<Attachment> read(DataValue entry, const std::string& name) const {
        std::string kind = entry.need("kind").text();
        if (!entry.good()) return nullptr;
        if (kind == "region") return readRegion(entry, name);
        if (kind == "mesh") return readMesh(entry, name);
        if (kind == "weightedMesh") return readWeightedMesh(entry, name);
        if (kind == "boundingBox") return readBoundingBox(entry, name);
        entry["kind"].fail("must be region, mesh, weightedMesh or boundingBox");
        return nullptr;
    }

private:
    AtlasRegion* findRegion(DataValue entry, const std::string& name) const {
        std::string regionName = entry["region"].text(name);
        AtlasRegion* region = atlas_.findRegion(regionName);
        if (!region && entry.good()) entry["region"].fail("\"" + regionName + "\" is not in the atlas");
        return region;
    }

    std::unique_ptr<Attachment> readRegion(DataValue entry, const std::string& name) const {
        auto region = std::make_unique<RegionAttachment>(name);
        region->x = entry["x"].number() * scale_;
        region->y = entry["y"].number() * scale_;
        region->rotation = entry["rotation"].number();
        Vec2 scaling = entry["scale"].pair({1, 1});
        region->scaleX = scaling.x, region->scaleY = scaling.y;
        Size size = entry.need("size").positiveSize({1, 1});
        region->width = size.width * scale_, region->height = size.height * scale_;
        region->color = entry["color"].color({});
        region->setRegion(findRegion(entry, name));
        region->updateOffset();
        return region;
    }

    // Pairs of numbers, at least `least` pairs.
    std::vector<Vec2> readPairs(DataValue list, float factor, float least, float most) const {
        std::size_t count = list.list(2 * kMaxVertices);
        if (list.good() && (count % 2 || count < 2 * kLeastPolygon)) {
            list.fail("must hold x, y pairs, at least " + std::to_string(kLeastPolygon) + " of them");
        }
        std::vector<Vec2> pairs;
        for (std::size_t i = 0; i + 1 < count && list.good(); i += 2) {
            pairs.push_back(Vec2{list[i].number(0, least, most), list[i + 1].number(0, least, most)} * factor);
        }
        return pairs;
    }

    void readMeshParts(DataValue entry, MeshAttachment& mesh) const {
        mesh.regionUVs = readPairs(entry.need("uvs"), 1, 0, 1);
        DataValue triangles = entry.need("triangles");
        std::size_t count = triangles.list(3 * kMaxVertices);
        if (triangles.good() && (count == 0 || count % 3)) {
            triangles.fail("must hold whole triangles, three indices each");
        }
        int last = static_cast<int>(mesh.regionUVs.size()) - 1;
        for (std::size_t i = 0; i < count && triangles.good(); ++i) {
            mesh.triangles.push_back(static_cast<uint16_t>(triangles[i].integer(0, 0, last)));
        }
        mesh.color = entry["color"].color({});
        mesh.setRegion(findRegion(entry, mesh.getName()));
        mesh.updateUVs();
    }

    std::unique_ptr<Attachment> readMesh(DataValue entry, const std::string& name) const {
        auto mesh = std::make_unique<MeshAttachment>(name);
        readMeshParts(entry, *mesh);
        DataValue vertices = entry.need("vertices");
        mesh->vertices = readPairs(vertices, scale_, -1e30f, 1e30f);
        if (entry.good() && mesh->vertices.size() != mesh->regionUVs.size()) {
            vertices.fail("needs one x, y pair for each of the " + std::to_string(mesh->regionUVs.size()) + " uvs");
        }
        return mesh;
    }

    std::unique_ptr<Attachment> readWeightedMesh(DataValue entry, const std::string& name) const {
        auto mesh = std::make_unique<WeightedMeshAttachment>(name);
        readMeshParts(entry, *mesh);
        DataValue vertices = entry.need("vertices");
        std::size_t count = vertices.list(kMaxVertices);
        if (entry.good() && count != mesh->regionUVs.size()) {
            vertices.fail("needs one list of bones for each of the " + std::to_string(mesh->regionUVs.size()) + " uvs");
        }
        for (std::size_t i = 0; i < count && entry.good(); ++i) mesh->influences.push_back(readInfluences(vertices[i]));
        return mesh;
    }

    std::vector<WeightedMeshAttachment::Influence> readInfluences(DataValue list) const {
        std::size_t count = list.list(WeightedMeshAttachment::kMaxInfluences);
        if (count == 0 && list.good()) list.fail("a vertex needs at least one bone");
        std::vector<WeightedMeshAttachment::Influence> influences;
        float total = 0;
        for (std::size_t i = 0; i < count && list.good(); ++i) {
            DataValue entry = list[i];
            if (entry.list(4) != 4 && entry.good()) entry.fail("must be [bone, x, y, weight]");
            std::string bone = entry[std::size_t{0}].text();
            WeightedMeshAttachment::Influence influence;
            influence.bone = data_.findBoneIndex(bone);
            if (influence.bone < 0 && entry.good()) entry[std::size_t{0}].fail("\"" + bone + "\" is not a bone");
            influence.position = Vec2{entry[1].number(), entry[2].number()} * scale_;
            influence.weight = entry[3].number(0, 0, 1);
            total += influence.weight;
            influences.push_back(influence);
        }
        if (list.good() && std::fabs(total - 1) > kWeightSlack) list.fail("the weights must add up to 1");
        return influences;
    }

    std::unique_ptr<Attachment> readBoundingBox(DataValue entry, const std::string& name) const {
        auto box = std::make_unique<BoundingBoxAttachment>(name);
        box->vertices = readPairs(entry.need("vertices"), scale_, -1e30f, 1e30f);
        return box;
    }

    Atlas& atlas_;
    float scale_;
    const SkeletonData& data_;
};

SlotBlend readBlend(DataValue value) {
    std::string name = value.text("normal");
    if (name == "additive") return SlotBlend::Additive;
    if (name == "multiply") return SlotBlend::Multiply;
    if (name == "screen") return SlotBlend::Screen;
    if (name != "normal") value.fail("must be normal, additive, multiply or screen");
    return SlotBlend::Normal;
}
}  // namespace

std::unique_ptr<SkeletonData> SkeletonJson::readFile(const std::string& path) {
    problem_.clear();
    std::optional<std::string> text = animation_reading::readFile(path, kWhat);
    if (!text) {
        problem_ = "missing";
        return nullptr;
    }
    DataReader reader(*text);
    DataValue root = reader.root();
    if (root.need("format").text() != kWhat && reader.ok()) root["format"].fail("must be \"skeleton\"");
    root.need("version").integer(1, 1, 1);
    auto data = std::make_unique<SkeletonData>();
    readBones(root.need("bones"), scale_, data->bones);
    readSlots(root.need("slots"), *data);
    readSkins(root.need("skins"), *data);
    checkSetupAttachments(root["slots"], *data);
    readAnimations(root["animations"], *data);
    if (!reader.ok()) {
        problem_ = reader.problem();
        reportBadFile(kWhat, path, problem_);
        return nullptr;
    }
    return data;
}

void SkeletonJson::readSlots(DataValue list, SkeletonData& data) const {
    std::size_t count = list.list(kMaxSlots);
    std::unordered_set<std::string> names;
    for (std::size_t i = 0; i < count && list.good(); ++i) {
        DataValue entry = list[i];
        SlotData slot;
        slot.name = entry.need("name").text();
        std::string bone = entry.need("bone").text();
        slot.bone = data.findBoneIndex(bone);
        if (slot.bone < 0 && entry.good()) entry["bone"].fail("\"" + bone + "\" is not a bone");
        slot.color = entry["color"].color({});
        slot.attachment = entry["attachment"].text();
        slot.blend = readBlend(entry["blend"]);
        if (!names.insert(slot.name).second && entry.good()) entry.fail("a second slot named " + slot.name);
        data.slots.push_back(std::move(slot));
    }
}

void SkeletonJson::readSkins(DataValue skins, SkeletonData& data) const {
    AttachmentReader reader(atlas_, scale_, data);
    skins.forEachField(kMaxSkins, [&](const std::string& skinName, DataValue bySlot) {
        auto skin = std::make_unique<Skin>(skinName);
        bySlot.forEachField(kMaxSlots, [&](const std::string& slotName, DataValue attachments) {
            int slot = data.findSlotIndex(slotName);
            if (slot < 0) return attachments.fail("is not a slot");
            attachments.forEachField(kMaxAttachmentsPerSlot, [&](const std::string& name, DataValue entry) {
                if (auto attachment = reader.read(entry, name)) skin->addAttachment(slot, name, std::move(attachment));
            });
        });
        data.skins.push_back(std::move(skin));
    });
    if (skins.good() && !data.getDefaultSkin()) skins.fail("there must be a skin named \"default\"");
}

void SkeletonJson::checkSetupAttachments(DataValue slots, const SkeletonData& data) const {
    Skin* fallback = data.getDefaultSkin();
    for (std::size_t i = 0; i < data.slots.size() && slots.good(); ++i) {
        const std::string& shown = data.slots[i].attachment;
        if (!shown.empty() && fallback && !fallback->getAttachment(static_cast<int>(i), shown)) {
            slots[i]["attachment"].fail("\"" + shown + "\" is not in the default skin");
        }
    }
}

namespace {
bool inSomeSkin(const SkeletonData& data, int slot, const std::string& name) {
    for (const auto& skin : data.skins) {
        if (skin->getAttachment(slot, name)) return true;
    }
    return false;
}
}  // namespace

void SkeletonJson::readAnimations(DataValue animations, SkeletonData& data) const {
    float scale = scale_;
    animations.forEachField(kMaxAnimations, [&](const std::string& name, DataValue entry) {
        auto animation = std::make_unique<SkeletonAnimation>(name);
        entry["bones"].forEachField(kMaxBones, [&](const std::string& boneName, DataValue tracks) {
            SkeletonAnimation::BoneTrack track;
            track.bone = data.findBoneIndex(boneName);
            if (track.bone < 0) return tracks.fail("is not a bone");
            auto number = [](DataValue v) { return v.number(); };
            auto offset = [scale](DataValue v) { return v.pair({}) * scale; };
            auto factor = [](DataValue v) { return v.pair({1, 1}); };
            readKeys(tracks["rotate"], kKeysInSeconds, number, track.keys.rotate);
            readKeys(tracks["translate"], kKeysInSeconds, offset, track.keys.translate);
            readKeys(tracks["scale"], kKeysInSeconds, factor, track.keys.scale);
            animation->addBoneTrack(std::move(track));
        });
        entry["slots"].forEachField(kMaxSlots, [&](const std::string& slotName, DataValue tracks) {
            SkeletonAnimation::SlotTrack track;
            track.slot = data.findSlotIndex(slotName);
            if (track.slot < 0) return tracks.fail("is not a slot");
            readKeys(
                tracks["color"], kKeysInSeconds, [](DataValue v) { return v.color({}); }, track.color);
            auto shown = [&](DataValue v) {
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
