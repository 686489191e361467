#pragma once

#include <functional>
#include <string>

namespace platform {

// The listeners an ad facade holds: its users set them directly. A notice calls the function first, then the delegate.
template <typename Delegate>
struct AdListeners {
    Delegate* delegate = nullptr;
    std::function<void()> loadedCall;
    std::function<void(std::string)> loadFailedCall;
    std::function<void()> clickedCall;
    std::function<void()> expandedCall;
    std::function<void()> collapsedCall;
};

// A listener may replace or empty itself while it runs, so each runs as a copy.
inline void callCopy(const std::function<void()>& call) {
    if (auto copy = call) copy();
}

inline void callCopy(const std::function<void(std::string)>& call, const std::string& message) {
    if (auto copy = call) copy(message);
}

}  // namespace platform
