/*
 * Maps an easing to the share of the way covered between two keys. One table ties each easing's
 * name in files to its enum value and to the curve shared with the actions: easeKey() indexes it
 * by the enum's number, while keyEaseNamed() searches it by name.
 */
#include "engine/animation/KeyEase.h"

#include <array>

#include "engine/actions/EaseCurve.h"

namespace engine {

namespace {
struct EaseRow {
    const char* name;
    KeyEase ease;
    EaseCurve curve;  // the actions' curve of the same shape; unused for linear and step
};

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
// The enum's number serves as the row index, so a misplaced row would play another easing's curve;
// this stops the build instead. A new ease needs its row at the matching position.
static_assert(
    [] {
        for (std::size_t i = 0; i < kEases.size(); ++i) {
            if (kEases[i].ease != static_cast<KeyEase>(i)) return false;
        }
        return true;
    }(),
    "rows in the order of the eases");
}  // namespace

float easeKey(KeyEase ease, float u) {
    if (ease == KeyEase::Linear) return u;
    // Stays 0 even at u = 1, so the earlier key's value never starts to move.
    if (ease == KeyEase::Step) return 0;
    return easeProgress(kEases[static_cast<std::size_t>(ease)].curve, u);
}

std::optional<KeyEase> keyEaseNamed(const std::string& name) {
    for (const EaseRow& row : kEases) {
        if (name == row.name) return row.ease;
    }
    return std::nullopt;
}

}  // namespace engine
