#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;

// Runs the frames: input is delivered by the platform between frames, then each frame updates timers and
// actions, switches scene when one was asked for, draws, and empties the autorelease pool.
// A scene change asked for during a frame takes effect at the start of the next; the last request wins.
class Director {
public:
    static Director* getInstance();
    // Ends the scenes and frees the engine's services; getInstance() afterwards starts a fresh engine.
    static void destroyInstance();
    // Every director started in this process gets its own number; objects made under one can tell whether
    // it still lives before they call on its services.
    static unsigned currentGeneration();
    static bool isAlive(unsigned generation);

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_.get(); }

    // The design resolution, in points.
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Rect getSafeAreaRect() const { return {getVisibleOrigin(), getVisibleSize()}; }
    // Window points (y down) to scene points (y up) and back.
    Vec2 convertToGL(const Vec2& point) const;
    Vec2 convertToUI(const Vec2& point) const;

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Popping the last scene ends the game.
    void popScene();
    void popToRootScene();
    Scene* getRunningScene() const { return running_.get(); }
    // While a transition runs it is the running scene.
    bool isInTransition() const;
    std::size_t getSceneCount() const { return stack_.size(); }

    // Ending is deferred to the next frame too.
    void end();
    bool isEnded() const { return ended_; }

    // One frame. dt is the time since the last frame; the first frame after a pause or the background counts as 0.
    void mainLoop(float dt);
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void setNextDeltaTimeZero(bool zero) { nextDeltaTimeZero_ = zero; }
    float getDeltaTime() const { return deltaTime_; }
    unsigned getTotalFrames() const { return totalFrames_; }

    // With rasterising off the drawing pass still runs, and off-screen canvases are still drawn,
    // but nothing is drawn to the screen: what tests use to play minutes in seconds.
    void setRasterizeToScreen(bool rasterize) { rasterizeToScreen_ = rasterize; }
    bool isRasterizingToScreen() const { return rasterizeToScreen_; }
    void setClearColor(const Color4F& color) { clearColor_ = color; }
    const Color4F& getClearColor() const { return clearColor_; }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }
    Renderer* getRenderer() const { return renderer_.get(); }
    TextureCache* getTextureCache() const { return textureCache_.get(); }

    // Frees textures nothing holds.
    void purgeCachedData();

    // Called with the platform's frame when a new one has been drawn; tests use this to look at it.
    void drawScene();

private:
    Director();
    ~Director();
    void setNextScene();
    void tearDown();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<TextureCache> textureCache_;
    Ptr<GLView> view_;

    Ptr<Scene> running_;
    Ptr<Scene> next_;
    std::vector<Ptr<Scene>> stack_;
    bool sendCleanupToScene_ = false;
    bool cleanupOutScene_ = true;  // of the transition running now

    double animationInterval_ = 1.0 / 60;
    bool animating_ = true;
    bool paused_ = false;
    bool ended_ = false;
    bool endRequested_ = false;
    bool nextDeltaTimeZero_ = true;
    bool rasterizeToScreen_ = true;
    float deltaTime_ = 0;
    unsigned totalFrames_ = 0;
    Color4F clearColor_{0, 0, 0, 1};
};

}  // namespace engine
