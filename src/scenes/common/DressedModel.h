#pragma once

#include <string>
#include <vector>

namespace engine {
class SkeletonNode;
class Sprite;
}  // namespace engine

namespace scenes {

// The heroine as the make-up and dress-up steps left her, put on the dress skeleton: what the photo booth and
// the show dress their model with. Each scene lists its pieces, since the two treat an empty category and the
// shoes differently.
class DressedModel {
public:
    static constexpr const char* kSkeleton = "animation/dress/skeleton.json";
    static constexpr const char* kAtlas = "animation/dress/skeleton.atlas";

    // What a slot does when its category has nothing chosen (-1).
    enum class WhenNone {
        Hide,     // the slot's alpha goes to 0
        KeepOwn,  // the skeleton's own picture stays
    };
    struct Piece {
        const char* slot;  // also the category of the dress map
        WhenNone whenNone = WhenNone::Hide;
        int alwaysPicture = 0;  // when set, this picture whatever the dress map holds
    };

    // The dress skeleton at scale 1, not yet placed; null (and a warning) when the pack lacks it.
    static engine::SkeletonNode* create();

    // Puts each piece's chosen picture "content/dress_big/<slot>/<n>.png" on its slot, in list order; slots the
    // skeleton lacks are skipped. A slot that gets a picture keeps the alpha the skeleton gives it.
    static void wear(engine::SkeletonNode* model, const std::vector<Piece>& pieces);

    // Shows a copy of the make-up step's picture on the slot, or hides the slot when that step left none.
    static void wearMakeUp(engine::SkeletonNode* model, const std::string& slot);

    // Alpha 1 or 0; a missing skeleton or slot is skipped.
    static void slotShow(engine::SkeletonNode* model, const std::string& slot, bool show);

    // A sprite on a canvas of its own holding the picture drawn at that scale, smoothly sampled: a copy that lives
    // on when the source goes. Null for no picture.
    static engine::Sprite* copyPicture(engine::Sprite* sprite, float scale);

    static std::string picturePath(const std::string& category, int index);
};

}  // namespace scenes
