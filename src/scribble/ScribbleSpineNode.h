#pragma once

#include <map>
#include <string>
#include <vector>

#include "scribble/ScribbleTouchNode.h"

namespace engine {
class AtlasPage;
class SkeletonNode;
class Slot;
struct AtlasRegion;
}  // namespace engine

namespace scribble {

// A touch canvas shown by a skeleton slot: the canvas texture becomes the picture of the slot's attachment, so
// paint shows on the model, deformed and animated with it. The node follows the slot every frame (place, turn
// and scale), so that touches, converted into the canvas, land on the pixel under the finger. A cache keeps one
// slot canvas a name (the slot's) for the scenes that paint on a model; those scenes clear it when they go.
class ScribbleSpineNode : public ScribbleTouchNode {
public:
    static constexpr const char* kAtlasPageName = "ScribbleSpineAtlasPage";

    static ScribbleSpineNode* create(const engine::Size& size);
    // The cached canvas of that name (whatever its size), or a new one stored under the name.
    static ScribbleSpineNode* create(const engine::Size& size, const std::string& name);
    static ScribbleSpineNode* getScribbleNodeIncache(const std::string& name);
    static void removeScribbleNodeInCache(const std::string& name);
    // Empties the whole cache, whatever the name.
    static void clearScribbleNodeInCache(const std::string& name);

    bool init(const engine::Size& size) override;

    virtual engine::SkeletonNode* getSkeletonAnimation() const { return skeletonAnimation_; }
    virtual void setSkeletonAnimation(engine::SkeletonNode* skeleton) { skeletonAnimation_ = skeleton; }
    virtual engine::Slot* getSlot() const { return slot_; }
    virtual void setSlot(engine::Slot* slot) { slot_ = slot; }

    // Puts the canvas on the slot's region or mesh; does nothing for other attachments or none.
    void displaySkin();
    engine::AtlasPage* createScribbleAtlasPage() const;
    void displayScribbleAtlasPage(engine::AtlasPage* page, engine::AtlasRegion* region) const;
    // Follows the slot: does nothing until skeleton and slot are both set.
    void update(float dt) override;

protected:
    ScribbleSpineNode();
    ~ScribbleSpineNode() override;

private:
    void followRegion();
    void followMesh();
    void placeAt(engine::Vec2 centre);

    static std::map<std::string, engine::Ptr<ScribbleSpineNode>>& cache();

    std::vector<engine::Vec2> worldVertices_;
    engine::SkeletonNode* skeletonAnimation_ = nullptr;
    engine::Slot* slot_ = nullptr;
};

}  // namespace scribble
