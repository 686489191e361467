/*
 * Turns one attachment entry into the object its kind names. read() picks the reader by kind;
 * regions and both sorts of mesh look up their picture in the atlas, and weighted meshes also look
 * up bones by name, so the atlas and the bones must be loaded first. Positions and sizes are
 * multiplied by the load scale, while uvs, angles, scale factors and weights are kept as written.
 * After a bad value the readers can still return an object filled with fallbacks, so the document
 * reader's state tells whether the entry was good.
 */
#include "engine/animation/AttachmentJson.h"

#include <cmath>

#include "engine/animation/AnimationReading.h"
#include "engine/animation/Atlas.h"
#include "engine/animation/BoundingBoxAttachment.h"
#include "engine/animation/RegionAttachment.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/JsonReader.h"

namespace engine {

using animation_reading::kMaxVertices;

namespace {
constexpr std::size_t kLeastPolygon = 3;
constexpr float kWeightSlack = 0.01f;
}  // namespace

std::unique_ptr<Attachment> AttachmentJson::read(JsonValue entry, const std::string& name) const {
    std::string kind = entry.need("kind").text();
    if (!entry.good()) return nullptr;
    if (kind == "region") return readRegion(entry, name);
    if (kind == "mesh") return readMesh(entry, name);
    if (kind == "weightedMesh") return readWeightedMesh(entry, name);
    if (kind == "boundingBox") return readBoundingBox(entry, name);
    entry["kind"].fail("must be region, mesh, weightedMesh or boundingBox");
    return nullptr;
}

// An entry without a region field uses the attachment's own name, so an attachment "head" shows
// the region "head". A region that is not in the atlas comes back as null along with the recorded
// problem.
AtlasRegion* AttachmentJson::findRegion(JsonValue entry, const std::string& name) const {
    std::string regionName = entry["region"].text(name);
    AtlasRegion* region = atlas_.findRegion(regionName);
    if (!region && entry.good()) entry["region"].fail("\"" + regionName + "\" is not in the atlas");
    return region;
}

std::unique_ptr<Attachment> AttachmentJson::readRegion(JsonValue entry, const std::string& name) const {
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

// x, y pairs, at least a triangle's worth, each number within least..most and then multiplied by factor.
std::vector<Vec2> AttachmentJson::readPairs(JsonValue list, float factor, float least, float most) const {
    std::size_t count = list.list(2 * kMaxVertices);
    // Five numbers fail as odd, and four fail because two points make no polygon; six are the
    // fewest that pass.
    if (list.good() && (count % 2 || count < 2 * kLeastPolygon)) {
        list.fail("must hold x, y pairs, at least " + std::to_string(kLeastPolygon) + " of them");
    }
    std::vector<Vec2> pairs;
    for (std::size_t i = 0; i + 1 < count && list.good(); i += 2) {
        pairs.push_back(Vec2{list[i].number(0, least, most), list[i + 1].number(0, least, most)} * factor);
    }
    return pairs;
}

// The part that both sorts of mesh share. The uvs come first because their number sets the range
// for the triangle indices.
void AttachmentJson::readMeshParts(JsonValue entry, MeshAttachment& mesh) const {
    mesh.regionUVs = readPairs(entry.need("uvs"), 1, 0, 1);
    JsonValue triangles = entry.need("triangles");
    std::size_t count = triangles.list(3 * kMaxVertices);
    if (triangles.good() && (count == 0 || count % 3)) {
        triangles.fail("must hold whole triangles, three indices each");
    }
    // Four uvs allow the indices 0 to 3, so no triangle can point at a vertex that has no uv.
    int last = static_cast<int>(mesh.regionUVs.size()) - 1;
    for (std::size_t i = 0; i < count && triangles.good(); ++i) {
        mesh.triangles.push_back(static_cast<uint16_t>(triangles[i].integer(0, 0, last)));
    }
    mesh.color = entry["color"].color({});
    mesh.setRegion(findRegion(entry, mesh.getName()));
    mesh.updateUVs();
}

// Vertices and uvs are parallel lists, the same index meaning the same vertex, which is why their
// sizes must match.
std::unique_ptr<Attachment> AttachmentJson::readMesh(JsonValue entry, const std::string& name) const {
    auto mesh = std::make_unique<MeshAttachment>(name);
    readMeshParts(entry, *mesh);
    JsonValue vertices = entry.need("vertices");
    mesh->vertices = readPairs(vertices, scale_, -1e30f, 1e30f);
    if (entry.good() && mesh->vertices.size() != mesh->regionUVs.size()) {
        vertices.fail("needs one x, y pair for each of the " + std::to_string(mesh->regionUVs.size()) + " uvs");
    }
    return mesh;
}

// Here each vertex is a list of bone influences instead of one point, again one for each uv and in
// the same order.
std::unique_ptr<Attachment> AttachmentJson::readWeightedMesh(JsonValue entry, const std::string& name) const {
    auto mesh = std::make_unique<WeightedMeshAttachment>(name);
    readMeshParts(entry, *mesh);
    JsonValue vertices = entry.need("vertices");
    std::size_t count = vertices.list(kMaxVertices);
    if (entry.good() && count != mesh->regionUVs.size()) {
        vertices.fail("needs one list of bones for each of the " + std::to_string(mesh->regionUVs.size()) + " uvs");
    }
    for (std::size_t i = 0; i < count && entry.good(); ++i) mesh->influences.push_back(readInfluences(vertices[i]));
    return mesh;
}

// Reads the bones that pull on one vertex, each with its own position and its share of the weight.
// Bones are named in the file but stored as indices into the skeleton data.
std::vector<WeightedMeshAttachment::Influence> AttachmentJson::readInfluences(JsonValue list) const {
    std::size_t count = list.list(WeightedMeshAttachment::kMaxInfluences);
    if (count == 0 && list.good()) list.fail("a vertex needs at least one bone");
    std::vector<WeightedMeshAttachment::Influence> influences;
    float total = 0;
    for (std::size_t i = 0; i < count && list.good(); ++i) {
        JsonValue entry = list[i];
        if (entry.list(4) != 4 && entry.good()) entry.fail("must be [bone, x, y, weight]");
        std::string bone = entry[std::size_t{0}].text();
        WeightedMeshAttachment::Influence influence;
        influence.bone = data_.findBoneIndex(bone);
        if (influence.bone < 0 && entry.good()) entry[std::size_t{0}].fail("\"" + bone + "\" is not a bone");
        // The load scale applies to the position only; a scaled weight would break the sum tested
        // below.
        influence.position = Vec2{entry[1].number(), entry[2].number()} * scale_;
        influence.weight = entry[3].number(0, 0, 1);
        total += influence.weight;
        influences.push_back(influence);
    }
    // Weights of 0.333 three times sum to 0.999 and pass, while 0.5 and 0.4 fail. The weights stay
    // as written and are not evened out to exactly 1. After an earlier problem the total may be
    // partial, so it is not tested.
    if (list.good() && std::fabs(total - 1) > kWeightSlack) list.fail("the weights must add up to 1");
    return influences;
}

// Needs no picture, so the atlas is not consulted. The first corner need not be repeated at the
// end, since containsPoint() joins the last corner to the first.
std::unique_ptr<Attachment> AttachmentJson::readBoundingBox(JsonValue entry, const std::string& name) const {
    auto box = std::make_unique<BoundingBoxAttachment>(name);
    box->vertices = readPairs(entry.need("vertices"), scale_, -1e30f, 1e30f);
    return box;
}

}  // namespace engine
