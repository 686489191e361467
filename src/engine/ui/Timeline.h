#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"

namespace engine::ui {

struct WidgetKeys;

// The animations of a layout file, run as an action on its root. Attached it does nothing until played.
// Playing a named frame range sets, at every frame (60 a second), each keyed property of each widget of the
// file; a single pass stops on its last frame, a looped one starts again at its first. The last-frame callback
// comes each time the last frame is reached; it may replace itself, clear itself or play anything.
class Timeline : public Action {
public:
    static constexpr float kFramesPerSecond = 60;

    struct Animation {
        std::string name;
        int from = 0;
        int to = 0;  // included
    };

    static Timeline* create();

    void addAnimation(const Animation& animation);
    bool hasAnimation(const std::string& name) const;
    // Keys for a node of the tree; the node is not kept alive by them.
    void addKeys(Node* node, std::shared_ptr<const WidgetKeys> keys);

    // Starts at the animation's first frame, applied at once; an unknown name changes nothing.
    void play(const std::string& name, bool loop);
    // Applies that frame and stops there.
    void gotoFrameAndPause(int frame);
    bool isPlaying() const { return playing_; }
    int getCurrentFrame() const { return frame_; }
    void setLastFrameCallFunc(std::function<void()> callback) { lastFrameCallback_ = std::move(callback); }
    void clearLastFrameCallFunc() { lastFrameCallback_ = nullptr; }

    Timeline* clone() const override;
    bool isDone() const override { return false; }
    void step(float dt) override;
    void stop() override;

private:
    struct Binding;

    Timeline();
    ~Timeline() override;

    const Animation* find(const std::string& name) const;
    void advanceFrame();
    void applyFrame(int frame);

    std::vector<Animation> animations_;
    std::vector<Binding> bindings_;
    bool playing_ = false;
    bool loop_ = false;
    int from_ = 0, to_ = 0, frame_ = 0;
    float pendingFrames_ = 0;
    unsigned playCount_ = 0;  // tells a step that a callback started something new
    std::function<void()> lastFrameCallback_;
};

}  // namespace engine::ui
