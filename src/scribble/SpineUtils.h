#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"

namespace engine {
class Atlas;
class AtlasPage;
class SkeletonNode;
class Slot;
class Sprite;
class Texture2D;
struct AtlasRegion;
}  // namespace engine

namespace scribble {

// Changes what a skeleton slot shows: a whole picture on the slot, by giving the slot's atlas region a page of
// its own. That page holds the texture while a region has it, so that a purge of the texture cache cannot take a
// picture from under a slot; the list of textures shown follows them without holding them, so that a picture no
// slot shows any more goes with its last holder.
class SpineUtils {
public:
    static constexpr const char* kAtlasPageName = "SelfAtlasPage";

    // False, changing nothing, when the picture does not load.
    static bool changeDisplay(engine::SkeletonNode* skeleton, const std::string& slotName,
                              const std::string& imagePath);
    // A slot the skeleton does not have changes nothing, quietly: the make-up scenes count slots that way.
    static bool changeDisplay(engine::SkeletonNode* skeleton, const std::string& slotName, engine::Texture2D* texture);
    // For textures stored bottom-up, such as a canvas's: shown upright all the same.
    static bool changeDisplayByRendertextrure(engine::SkeletonNode* skeleton, const std::string& slotName,
                                              engine::Texture2D* texture);
    // A new page of the texture, with the filters and wraps of the atlas's first page.
    static engine::AtlasPage* copyAtlasPage(const engine::Atlas* atlas, const engine::AtlasPage* page,
                                            engine::Texture2D* texture);
    static void setAtlasRegion(engine::AtlasRegion* region, engine::AtlasPage* page);
    static void clearDisplayTexs();
    static const std::vector<engine::WeakPtr<engine::Texture2D>>& getDisplayTexs() { return displayTexs(); }

    static void changeSkin(engine::SkeletonNode* skeleton, const std::string& skinName, const std::string& slotName);

    // Hooks nothing calls yet.
    static void addDisplayToBone(engine::SkeletonNode*, const std::string&, engine::Sprite*) {}
    static void addDisplayToSlot(engine::SkeletonNode*, const std::string&, engine::Sprite*) {}
    static void addRTDisplayToSlot(engine::SkeletonNode*, const std::string&, engine::Sprite*) {}

    // Whether the point lies inside the slot's quad as last drawn.
    static bool isPointInSlot(const engine::Slot* slot, engine::Vec2 point);
    // One edge of the crossing count of isPointInSlot.
    static void isCross(engine::Vec2 a, engine::Vec2 b, engine::Vec2 p, int* count);

private:
    static std::vector<engine::WeakPtr<engine::Texture2D>>& displayTexs();
    static bool show(engine::SkeletonNode* skeleton, const std::string& slotName, engine::Texture2D* texture,
                     bool bottomUp);
};

}  // namespace scribble
