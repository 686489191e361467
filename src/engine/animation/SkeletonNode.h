#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Vertex2D.h"
#include "engine/scene/Node.h"

namespace engine {

class Atlas;
class Bone;
class MeshAttachment;
class RegionAttachment;
class Skeleton;
class SkeletonData;
class SkeletonTracks;
class Slot;
struct TrackEntry;

// A skeleton on stage: a node of size 0 at the skeleton's origin, drawing its slots in order with their blend
// modes. It owns its atlas regions and attachments, which the game may rewrite in place. It stands posed from
// the moment it is made, and at every draw records on each slot with a region the corners of that quad, in the
// space of this node's parent: the skeleton's world vertices plus this node's position, its scale and rotation
// left out.
class SkeletonNode : public Node {
public:
    // Null, with the reason logged, when either file is missing or damaged.
    static SkeletonNode* createWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale = 1);
    bool initWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale);

    // --- Animations -------------------------------------------------------------------------------
    // An unknown name logs and changes nothing (null). An entry lives until it is replaced or its track cleared.
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    // Queued after the track's last entry; see SkeletonTracks::addAnimation.
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    TrackEntry* getCurrent(int track = 0) const;
    // The pose stays as it was.
    void clearTrack(int track = 0);
    void clearTracks();
    void setTimeScale(float scale);
    float getTimeScale() const;

    // --- Pose ---------------------------------------------------------------------------------------
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    Bone* findBone(const std::string& name) const;
    Slot* findSlot(const std::string& name) const;
    // An empty name shows nothing; false when the slot or attachment is unknown.
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);
    bool setSkin(const std::string& skinName);

    Skeleton* getSkeleton() const { return skeleton_.get(); }
    SkeletonData* getSkeletonData() const { return data_.get(); }
    Atlas* getAtlas() const { return atlas_.get(); }

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    SkeletonNode();
    ~SkeletonNode() override;

private:
    void drawSlot(Renderer& renderer, const AffineTransform& transform, Slot& slot);
    void drawRegion(Renderer& renderer, const AffineTransform& transform, Slot& slot, const RegionAttachment& region);
    void drawMesh(Renderer& renderer, const AffineTransform& transform, const Slot& slot, const MeshAttachment& mesh);
    Color4B vertexColor(const Slot& slot, const Color4F& attachmentColor) const;

    std::unique_ptr<Atlas> atlas_;
    std::unique_ptr<SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<SkeletonTracks> tracks_;
    std::vector<Vec2> worldScratch_;
    std::vector<Vertex2D> vertexScratch_;
};

}  // namespace engine
