#pragma once

#include <string>

#include "engine/animation/QuadCorners.h"
#include "engine/animation/SlotData.h"
#include "engine/core/Color.h"

namespace engine {

class Attachment;
class Bone;

// A slot as it stands now: the bone it follows, its colour and what it shows. Its colour stays as the game
// sets it until an animation keys the slot's colour or the slot goes back to its setup pose.
class Slot {
public:
    Slot(const SlotData& data, Bone& bone, int index) : data_(data), bone_(bone), index_(index), color_(data.color) {}
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    const SlotData& getData() const { return data_; }
    const std::string& getName() const { return data_.name; }
    Bone& getBone() const { return bone_; }
    int getIndex() const { return index_; }

    const Color4F& getColor() const { return color_; }
    void setColor(const Color4F& color) { color_ = color; }
    float getAlpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }

    Attachment* getAttachment() const { return attachment_; }
    void setAttachment(Attachment* attachment) { attachment_ = attachment; }

    // The corners of the slot's region quad as last drawn, in the space of the skeleton node's parent (the
    // node's scale and rotation left out), kept whatever the slot's alpha. Zero until a region is drawn.
    const QuadCorners& getCorners() const { return corners_; }
    void setCorners(const QuadCorners& corners) { corners_ = corners; }

private:
    const SlotData& data_;
    Bone& bone_;
    int index_;
    Color4F color_;
    Attachment* attachment_ = nullptr;
    QuadCorners corners_;
};

}  // namespace engine
