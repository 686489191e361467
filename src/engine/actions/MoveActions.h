#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Geometry.h"

namespace engine {

// The actions that move a node, side by side because they differ only in their path.
//
// A "by" move adds its own change to whatever else moves the node meanwhile (another move, a finger): each step
// it shifts its start by what others did since its last step. A "to" move takes its start when it starts and
// ends exactly on its target, whatever else ran; of two running at once, the one stepped last places the node.

class RelativeMove : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) final;

protected:
    // Where the move has got to at progress t, from its start.
    virtual Vec2 offsetAt(float t) const = 0;

private:
    Vec2 start_;
    Vec2 previous_;
};

class AbsoluteMove : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) final;

protected:
    virtual Vec2 positionAt(const Vec2& start, float t) const = 0;
    virtual Vec2 endPosition() const = 0;

private:
    Vec2 start_;
};

class MoveBy : public RelativeMove {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    Vec2 offsetAt(float t) const override { return delta_ * t; }

private:
    Vec2 delta_;
};

class MoveTo : public AbsoluteMove {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);
    MoveTo* clone() const override;

protected:
    Vec2 positionAt(const Vec2& start, float t) const override { return Vec2::lerp(start, end_, t); }
    Vec2 endPosition() const override { return end_; }

private:
    Vec2 end_;
};

// Hops along a straight line: `jumps` arcs of `height` points above it.
class JumpBy : public RelativeMove {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool init(float duration, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

protected:
    Vec2 offsetAt(float t) const override;

private:
    Vec2 delta_;
    float height_ = 0;
    int jumps_ = 1;
};

class JumpTo : public AbsoluteMove {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool init(float duration, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override;

protected:
    Vec2 positionAt(const Vec2& start, float t) const override;
    Vec2 endPosition() const override { return end_; }

private:
    Vec2 end_;
    float height_ = 0;
    int jumps_ = 1;
};

// A cubic curve's control points and end. For a bezier-by they are offsets from the start, for a bezier-to places.
struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint1;
    Vec2 controlPoint2;
};

class BezierBy : public RelativeMove {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);
    BezierBy* clone() const override;
    BezierBy* reverse() const override;

protected:
    Vec2 offsetAt(float t) const override;

private:
    BezierConfig config_;
};

class BezierTo : public AbsoluteMove {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);
    BezierTo* clone() const override;

protected:
    Vec2 positionAt(const Vec2& start, float t) const override;
    Vec2 endPosition() const override { return config_.endPosition; }

private:
    BezierConfig config_;
};

}  // namespace engine
