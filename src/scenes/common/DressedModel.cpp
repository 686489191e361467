/*
 * Dresses a skeleton from the choices kept in GameData. create() loads the skeleton, wear() puts
 * the chosen pictures on its slots, and wearMakeUp() adds a fresh copy of the painted face.
 */
#include "scenes/common/DressedModel.h"

#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "framework/helpers/NodeCapture.h"
#include "scribble/SpineUtils.h"
#include "state/GameData.h"

namespace scenes {

namespace {
constexpr const char* kItemRoot = "content/dress_big";
// Picture 0 is a valid choice, which is why the empty mark lies below it.
constexpr int kNothingChosen = -1;
}  // namespace

engine::SkeletonNode* DressedModel::create() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(kSkeleton) || !files->isFileExist(kAtlas)) {
        ENGINE_WARN("no dressed model %s", kSkeleton);
        return nullptr;
    }
    return engine::SkeletonNode::createWithFile(kSkeleton, kAtlas, 1.0f);
}

void DressedModel::wear(engine::SkeletonNode* model, const std::vector<Piece>& pieces) {
    if (!model) return;
    state::GameData* data = state::GameData::getInstance();
    for (const Piece& piece : pieces) {
        if (!model->findSlot(piece.slot)) continue;
        // An alwaysPicture of 0 counts as unset. With alwaysPicture 2 the slot gets 2.png whatever
        // was chosen; with 0 and a stored 5 it gets 5.png; with 0 and a stored -1 it is hidden or
        // left alone, as whenNone says.
        int chosen = piece.alwaysPicture ? piece.alwaysPicture : data->getDressDataByName(piece.slot);
        if (chosen != kNothingChosen) {
            scribble::SpineUtils::changeDisplay(model, piece.slot, picturePath(piece.slot, chosen));
        } else if (piece.whenNone == WhenNone::Hide) {
            // Giving the slot a picture later does not raise its alpha here; slotShow with true
            // does that.
            slotShow(model, piece.slot, false);
        }
    }
}

void DressedModel::wearMakeUp(engine::SkeletonNode* model, const std::string& slot) {
    if (!model || !model->findSlot(slot)) return;
    engine::Sprite* face = copyPicture(state::GameData::getInstance()->getMakesprite(), 1.0f);
    slotShow(model, slot, face != nullptr);
    // The make-up step's canvas holds the face bottom-up; drawn once more into a canvas of our own, it comes out
    // top row first, as a picture file would, so the slot takes it as it is.
    if (face) scribble::SpineUtils::changeDisplay(model, slot, face->getTexture());
}

void DressedModel::slotShow(engine::SkeletonNode* model, const std::string& slot, bool show) {
    engine::Slot* found = model ? model->findSlot(slot) : nullptr;
    if (found) found->setAlpha(show ? 1.0f : 0.0f);
}

engine::Sprite* DressedModel::copyPicture(engine::Sprite* sprite, float scale) {
    if (!sprite || !sprite->getTexture()) return nullptr;
    engine::RenderTexture* canvas =
        framework::NodeCapture::scaled(engine::Sprite::createWithTexture(sprite->getTexture()), scale);
    engine::Sprite* copy = canvas ? engine::Sprite::createWithTexture(canvas->getTexture()) : nullptr;
    // Drawing into a canvas turns the row order round, so a source stored top row first needs this
    // flip to appear upright. The flip belongs to the sprite: wearMakeUp passes on only the
    // texture and does not get it.
    if (copy) copy->setFlippedY(true);
    return copy;
}

std::string DressedModel::picturePath(const std::string& category, int index) {
    return std::string(kItemRoot) + "/" + category + "/" + std::to_string(index) + ".png";
}

}  // namespace scenes
