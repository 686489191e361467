#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/keys/KeyEase.h"

namespace engine {

inline float mixKeys(float a, float b, float f) {
    return a + (b - a) * f;
}
inline Vec2 mixKeys(Vec2 a, Vec2 b, float f) {
    return {mixKeys(a.x, b.x, f), mixKeys(a.y, b.y, f)};
}
inline Color4F mixKeys(const Color4F& a, const Color4F& b, float f) {
    return {mixKeys(a.r, b.r, f), mixKeys(a.g, b.g, f), mixKeys(a.b, b.b, f), mixKeys(a.a, b.a, f)};
}

// The keys of one animated value, in strictly increasing order of their place (seconds, or a layout's or an
// armature's frames). Between two keys the value moves by the first one's ease; before the first key the first
// value holds, after the last the last one. Values that cannot be mixed (names, display indices, true/false)
// are only held: read them with held(), whatever their ease.
template <typename T>
class KeyTrack {
public:
    struct Key {
        float at = 0;
        T value{};
        KeyEase ease = KeyEase::Linear;
    };

    void add(float at, T value, KeyEase ease) { keys_.push_back({at, std::move(value), ease}); }
    bool empty() const { return keys_.empty(); }
    std::size_t size() const { return keys_.size(); }
    float lastAt() const { return keys_.empty() ? 0 : keys_.back().at; }
    const std::vector<Key>& keys() const { return keys_; }

    T sample(float at) const {
        if (keys_.empty()) return T{};
        std::size_t next = nextIndex(at);
        if (next == 0) return keys_.front().value;
        if (next == keys_.size()) return keys_.back().value;
        const Key& key = keys_[next - 1];
        const Key& following = keys_[next];
        float u = (at - key.at) / (following.at - key.at);
        return mixKeys(key.value, following.value, easeKey(key.ease, u));
    }

    T held(float at) const {
        if (keys_.empty()) return T{};
        std::size_t next = nextIndex(at);
        return keys_[next == 0 ? 0 : next - 1].value;
    }

private:
    // The first key that lies after `at`.
    std::size_t nextIndex(float at) const {
        auto it = std::upper_bound(keys_.begin(), keys_.end(), at, [](float t, const Key& k) { return t < k.at; });
        return static_cast<std::size_t>(it - keys_.begin());
    }

    std::vector<Key> keys_;
};

}  // namespace engine
