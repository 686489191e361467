#pragma once

#include "engine/core/Ptr.h"

namespace engine {

class Node;

// Something that happens to a node over time. An action runs on one target at a time; clone() gives a
// fresh copy that can run elsewhere, reverse() one that undoes it where that makes sense.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual Action* clone() const = 0;
    virtual Action* reverse() const { return nullptr; }

    // Called by the action manager when the action starts on `target`.
    virtual void startWithTarget(Node* target);
    // Called once when the action ends or is stopped; the target is let go.
    virtual void stop();
    virtual bool isDone() const = 0;
    // Called every frame with the time since the last one.
    virtual void step(float dt) = 0;
    // Sets the state for progress t in [0, 1].
    virtual void update(float t) {}

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTarget(Node* target) { target_ = target; }
    void setOriginalTarget(Node* target) { originalTarget_ = target; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

// An action with a duration, even if that is 0.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    float duration_ = 0;
};

}  // namespace engine
