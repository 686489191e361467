#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/ui/KeyEase.h"

namespace engine::ui {

template <typename T>
struct Key {
    int frame = 0;
    T value{};
    KeyEase ease = KeyEase::Linear;
};

// One keyed property: keys in strictly increasing frames. Between key i and the next the value goes by key i's
// ease; before the first key the first value holds, after the last the last. True/false values hold until
// the next key whatever the ease.
template <typename T>
class KeyTrack {
public:
    void add(const Key<T>& key) { keys_.push_back(key); }
    bool empty() const { return keys_.empty(); }
    std::size_t size() const { return keys_.size(); }
    int lastFrame() const { return keys_.empty() ? 0 : keys_.back().frame; }

    T valueAt(int frame) const {
        if (keys_.empty()) return T{};
        if (frame <= keys_.front().frame) return keys_.front().value;
        if (frame >= keys_.back().frame) return keys_.back().value;
        std::size_t i = 0;
        while (keys_[i + 1].frame <= frame) ++i;
        const Key<T>& a = keys_[i];
        const Key<T>& b = keys_[i + 1];
        float u = static_cast<float>(frame - a.frame) / static_cast<float>(b.frame - a.frame);
        return mix(a.value, b.value, easeKey(a.ease, u));
    }

private:
    static float mix(float a, float b, float t) { return a + (b - a) * t; }
    static Vec2 mix(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static bool mix(bool a, bool, float) { return a; }

    std::vector<Key<T>> keys_;
};

}  // namespace engine::ui
