/*
 * Declares timed actions on opacity and colour that share one pattern: init stores the goal,
 * startWithTarget reads where the node stands, and update blends the two. The plain fades reuse
 * all of that and only fix the goal.
 */
#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"
#include "engine/core/Color.h"

namespace engine {

// The actions that fade or tint a node. Each starts from the opacity or colour the node has when it starts.

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t start_ = 255;
    // The goal, set by init and kept for clone.
    uint8_t end_ = 255;
};

// Starts from the node's present opacity, not from 0: a node that is already opaque shows no
// change unless it is made transparent first.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }
    FadeIn* clone() const override;
    // Returns the common base because the reverse is a FadeOut, which is not a FadeIn.
    FadeTo* reverse() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 0); }
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color);
    bool init(float duration, const Color3B& color);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    // Overwritten at each start, so one action can be run again from another colour.
    Color3B start_;
    Color3B end_;
};

// Shifts each channel of the colour by a signed amount, staying within 0..255.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    bool init(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    TintBy* clone() const override;
    TintBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    // Signed and wider than a byte, so that a shift can cover the whole range either way, from
    // -255 to 255.
    int16_t deltaR_ = 0, deltaG_ = 0, deltaB_ = 0;
    Color3B start_;
};

}  // namespace engine
