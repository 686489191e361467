#pragma once

namespace scribble {

class Pattern;

// Hears a labelling run: its progress every frame, its end once. Both come on the engine thread.
class PatternLoadDelegate {
public:
    virtual ~PatternLoadDelegate() = default;
    virtual void loadPercent(Pattern* pattern, float progress) = 0;
    virtual void loadEnded(Pattern* pattern) = 0;
};

}  // namespace scribble
