#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Geometry.h"
#include "framework/audio/CMAudioUtil.h"
#include "scenes/food/FoodScene.h"

namespace scenes {

// The two ways of pouring: tipped over the target with particles falling, or held over it with a stream.
struct FoodScene::Tipping {
    float tilt;
    const char* pouringPicture;  // none: the item keeps its picture
    const char* restPicture;
    const char* particles;
    engine::Vec2 spout;  // in the item's space
    float spoutTurn;
};

struct FoodScene::Pouring {
    const char* pouringPicture;
    const char* restPicture;
    engine::Vec2 over;  // from the target's position
    const char* stream;
    std::vector<int> frames;  // of the stream, looped; none: it stands still
    const char* sound;
};

}  // namespace scenes

// What the feeding table's files share: its sound front end, its pouring sound and a call some seconds on.
namespace scenes::food {

constexpr const char* kPourSound = "sound/food/add powder.mp3";
// A scoop or a box tips over its target this fast.
constexpr float kTipSeconds = 0.3f;

inline framework::CMAudioUtil* audio() {
    return framework::CMAudioUtil::getInstance();
}

inline engine::Action* after(float seconds, std::function<void()> call) {
    return engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(call)));
}

}  // namespace scenes::food
