#pragma once

#include "engine/scene/Scene.h"

namespace engine {

// A scene that takes the place of the running one for `duration` seconds while it shows the way from the
// outgoing scene to the incoming one. The incoming scene enters when the transition starts; the outgoing one
// runs on and exits when it ends, and then the incoming scene is running and hears that its entrance finished.
// The two scenes are not children of the transition: it draws them itself.
class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* incoming);
    bool initWithDuration(float duration, Scene* incoming);

    Scene* getInScene() const { return in_.get(); }
    Scene* getOutScene() const { return out_.get(); }
    float getDuration() const { return duration_; }
    // Seconds since the transition started.
    float getElapsed() const { return elapsed_; }
    // 0 at the start, 1 at the end.
    float getProgress() const;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

    // Ends the transition: the incoming scene takes over at the next frame.
    void finish();

    // Director's use.
    void setOutScene(Scene* scene) { out_ = scene; }
    Ptr<Scene> takeOutScene();
    bool isFinished() const { return finished_; }

protected:
    TransitionScene() = default;
    // Draws the two scenes; the base draws the incoming one on top of the outgoing one.
    virtual void drawScenes(Renderer& renderer, const AffineTransform& transform, uint32_t flags);
    // Whether the incoming scene is drawn in front.
    bool inSceneOnTop_ = true;

private:
    Ptr<Scene> in_;
    Ptr<Scene> out_;
    float duration_ = 0;
    float elapsed_ = 0;
    bool finished_ = false;
};

}  // namespace engine
