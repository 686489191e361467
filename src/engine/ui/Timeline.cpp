/*
 * Steps through numbered frames and writes the keyed values of the bound nodes at each one. play()
 * picks a range and applies its first frame; step() turns elapsed time into whole frames and calls
 * advanceFrame() for each, which applies the next frame and runs the callback on the last. A
 * callback may call back in, so step() checks playing_ and playCount_ before it goes on.
 */
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/Pinned.h"
#include "engine/ui/WidgetKeys.h"

namespace engine::ui {

namespace {
// A step of 1/60 s may come out a hair short of one frame in floats.
constexpr float kFrameSlack = 1e-3f;
// After a long stall the animation jumps rather than replaying every frame it missed.
constexpr int kMostFramesAStep = 600;
}  // namespace

// pinned points into the node, so it may be used only after the weak pointer has shown the node to
// be alive.
struct Timeline::Binding {
    WeakPtr<Node> node;
    Pinned* pinned = nullptr;  // the node, when the layout pass knows it
    std::shared_ptr<const WidgetKeys> keys;
    Vec2 offset;  // what was added to the position, for a node that is not pinned
};

Timeline::Timeline() = default;
Timeline::~Timeline() = default;

Timeline* Timeline::create() {
    auto* timeline = new Timeline();
    timeline->autorelease();
    return timeline;
}

Timeline* Timeline::clone() const {
    Timeline* copy = create();
    // The copy shares the keys and drives the same nodes, but starts stopped and without the
    // callback.
    copy->animations_ = animations_;
    copy->bindings_ = bindings_;
    return copy;
}

void Timeline::addAnimation(const Animation& animation) {
    animations_.push_back(animation);
}

bool Timeline::hasAnimation(const std::string& name) const {
    return find(name) != nullptr;
}

const Timeline::Animation* Timeline::find(const std::string& name) const {
    auto it = std::find_if(animations_.begin(), animations_.end(), [&](const Animation& a) { return a.name == name; });
    return it == animations_.end() ? nullptr : &*it;
}

void Timeline::addKeys(Node* node, std::shared_ptr<const WidgetKeys> keys) {
    if (!node || !keys || keys->empty()) return;
    bindings_.push_back({node, dynamic_cast<Pinned*>(node), std::move(keys), {}});
}

void Timeline::play(const std::string& name, bool loop) {
    const Animation* animation = find(name);
    if (!animation) return;
    ++playCount_;
    from_ = animation->from;
    to_ = animation->to;
    loop_ = loop;
    playing_ = true;
    pendingFrames_ = 0;
    frame_ = from_;
    // No callback here, even for a range of one frame; it comes with the next frame step() takes.
    applyFrame(frame_);
}

void Timeline::gotoFrameAndPause(int frame) {
    ++playCount_;
    playing_ = false;
    pendingFrames_ = 0;
    frame_ = std::max(0, frame);
    applyFrame(frame_);
}

void Timeline::stop() {
    playing_ = false;
    Action::stop();
}

void Timeline::step(float dt) {
    if (!playing_) return;
    Ptr<Timeline> keep(this);
    pendingFrames_ += dt * kFramesPerSecond;
    int frames = static_cast<int>(pendingFrames_ + kFrameSlack);
    if (frames >= kMostFramesAStep) {
        frames = kMostFramesAStep;
        pendingFrames_ = 0;
    } else {
        // The fraction is carried over: 0.025 s is 1.5 frames, so one is played and 0.5 waits. A
        // count rounded up by the slack would leave a negative rest, hence the max().
        pendingFrames_ = std::max(0.0f, pendingFrames_ - static_cast<float>(frames));
    }
    unsigned play = playCount_;
    // playing_ alone would not do: a callback that calls play() sets it again, and the rest of
    // this step must not eat into the new range.
    for (int i = 0; i < frames && playing_ && play == playCount_; ++i) advanceFrame();
}

void Timeline::advanceFrame() {
    frame_ = frame_ >= to_ ? from_ : frame_ + 1;
    applyFrame(frame_);
    if (frame_ < to_) return;
    // Before the callback, so that a play() in it is not undone.
    if (!loop_) playing_ = false;
    if (!lastFrameCallback_) return;
    std::function<void()> callback = lastFrameCallback_;
    callback();
}

void Timeline::applyFrame(int frame) {
    auto at = static_cast<float>(frame);
    for (Binding& binding : bindings_) {
        Node* node = binding.node.get();
        if (!node) continue;
        const WidgetKeys& keys = *binding.keys;
        if (!keys.offset.empty()) {
            Vec2 offset = keys.offset.sample(at);
            Vec2 before = binding.pinned ? binding.pinned->getKeyedOffset() : binding.offset;
            // Only the timeline's own share is swapped: at 100 with 5 added before and 8 now, the
            // node goes to 103, and moves made by others stay.
            node->setPosition(node->getPosition() - before + offset);
            if (binding.pinned) binding.pinned->setKeyedOffset(offset);
            binding.offset = offset;
        }
        if (!keys.scale.empty()) {
            Vec2 scale = keys.scale.sample(at);
            node->setScale(scale.x, scale.y);
        }
        if (!keys.rotation.empty()) node->setRotation(keys.rotation.sample(at));
        if (!keys.opacity.empty()) {
            // Clamped, as the cast to uint8_t is undefined for a value that does not fit.
            float opacity = std::clamp(std::round(keys.opacity.sample(at)), 0.0f, 255.0f);
            node->setOpacity(static_cast<uint8_t>(opacity));
        }
        if (!keys.visible.empty()) node->setVisible(keys.visible.held(at));
    }
}

}  // namespace engine::ui
