/*
 * Turns ease names into KeyEase values and computes eased progress, both from one table that pairs
 * each key ease with a curve of the action system.
 */
#include "engine/keys/KeyEase.h"

#include <array>
#include <utility>

#include "engine/actions/EaseCurve.h"

namespace engine {

namespace {
struct EaseRow {
    const char* name;
    KeyEase ease;
    EaseCurve curve;  // unused for linear and step
};

// Rows must stand in the order of the KeyEase enum, because easeKey uses the value as an index:
// SineOut is 3 and finds row 3, counted from 0.
constexpr std::array<EaseRow, 12> kEases{{
    {"linear", KeyEase::Linear, EaseCurve::In},
    {"step", KeyEase::Step, EaseCurve::In},
    {"sineIn", KeyEase::SineIn, EaseCurve::SineIn},
    {"sineOut", KeyEase::SineOut, EaseCurve::SineOut},
    {"sineInOut", KeyEase::SineInOut, EaseCurve::SineInOut},
    {"quadIn", KeyEase::QuadIn, EaseCurve::QuadraticIn},
    {"quadOut", KeyEase::QuadOut, EaseCurve::QuadraticOut},
    {"quadInOut", KeyEase::QuadInOut, EaseCurve::QuadraticInOut},
    {"backIn", KeyEase::BackIn, EaseCurve::BackIn},
    {"backOut", KeyEase::BackOut, EaseCurve::BackOut},
    {"backInOut", KeyEase::BackInOut, EaseCurve::BackInOut},
    {"bounceOut", KeyEase::BounceOut, EaseCurve::BounceOut},
}};
}  // namespace

bool keyEaseFromName(const std::string& name, KeyEase& ease) {
    for (const auto& row : kEases) {
        if (name == row.name) {
            ease = row.ease;
            return true;
        }
    }
    // The output parameter keeps its former value here, so callers must test the result.
    return false;
}

float easeKey(KeyEase ease, float u) {
    if (ease == KeyEase::Linear) return u;
    // A share of 0 makes KeyTrack::sample return the earlier key's value right up to the next key.
    if (ease == KeyEase::Step) return 0;
    return easeProgress(kEases[static_cast<std::size_t>(ease)].curve, u);
}

}  // namespace engine
