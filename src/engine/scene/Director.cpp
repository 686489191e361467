/*
 * Runs the game frame by frame and owns the services that scenes use. Calls that change the scene
 * just edit stack_ and note the choice in next_; setNextScene() carries it out between the
 * scheduler's update and the drawing, so no scene is swapped in the middle of its own callback by
 * such a call. Ending is put off in the same way, to the start of the next mainLoop(). running_
 * can differ from the top of the stack until the change is made.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/core/Log.h"
#include "engine/graphics/GLView.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TransitionScene.h"

namespace engine {

namespace {
Director* instance = nullptr;
// Counts the directors made, so that a holder of an old number can tell, through isAlive(), that
// its director has gone even if another has taken its place. The first gets 1, so 0 matches none.
unsigned generation = 0;
constexpr float kLongestFrame = 0.25f;  // a stall (a breakpoint, a slow disk) must not fast-forward the game

void enterFully(Scene* scene) {
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void exitFully(Scene* scene) {
    scene->onExitTransitionDidStart();
    scene->onExit();
    scene->cleanup();
}

// The outgoing scene of a transition heard that its exit began when the transition started.
void finishLeaving(Scene* scene, bool cleanup) {
    scene->onExit();
    if (cleanup) scene->cleanup();
}
}  // namespace

// Makes a director on demand, even after destroyInstance(); code that must not bring one back can
// ask isAlive() first.
Director* Director::getInstance() {
    if (!instance) {
        ++generation;
        instance = new Director();
    }
    return instance;
}

unsigned Director::currentGeneration() {
    return generation;
}

bool Director::isAlive(unsigned g) {
    return instance != nullptr && g == generation;
}

void Director::destroyInstance() {
    if (!instance) return;
    // `instance` still points here during the teardown, so callbacks that call getInstance() reach
    // this director and don't create another.
    instance->tearDown();
    delete instance;
    instance = nullptr;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()),
      renderer_(std::make_unique<Renderer>()),
      textureCache_(std::make_unique<TextureCache>()) {
    // Actions are stepped as a scheduler update, so pausing the director, which skips the
    // scheduler, freezes them too.
    scheduler_->scheduleUpdate([this](float dt) { actionManager_->update(dt); }, actionManager_.get(),
                               Scheduler::kSystemPriority, false);
}

Director::~Director() = default;

void Director::tearDown() {
    // Scenes first, while every service they call on still exists; then whatever their callbacks still hold.
    Ptr<Scene> running = std::move(running_);
    running_ = nullptr;
    if (running && running->isRunning()) exitFully(running);
    // A transition has two more scenes in its care. The isRunning() tests leave out whichever has
    // already exited.
    if (auto* transition = dynamic_cast<TransitionScene*>(running.get())) {
        if (Ptr<Scene> out = transition->takeOutScene(); out && out->isRunning()) exitFully(out);
        if (Scene* in = transition->getInScene(); in && in->isRunning()) exitFully(in);
    }
    running = nullptr;
    next_ = nullptr;
    stack_.clear();
    // Letting go of one object can run code that registers or releases another, so the sweep is
    // repeated; the fixed count keeps it from going on for ever.
    for (int pass = 0; pass < 8; ++pass) {
        actionManager_->removeAllActions();
        scheduler_->unscheduleAll();
        eventDispatcher_->removeAllEventListeners();
        AutoreleasePool::instance().drain();
    }
    textureCache_.reset();
    renderer_.reset();
    view_ = nullptr;
}

void Director::setOpenGLView(GLView* view) {
    if (view == view_) return;
    view_ = view;
    // Setting the same view again returns above and does not repeat this. After tearDown() there
    // is no renderer left to set up.
    if (renderer_ && view_) renderer_->init();
}

Size Director::getWinSize() const {
    return view_ ? view_->getDesignResolutionSize() : Size{};
}

Size Director::getWinSizeInPixels() const {
    return view_ ? view_->getFrameSize() : Size{};
}

Size Director::getVisibleSize() const {
    return view_ ? view_->getVisibleSize() : Size{};
}

Vec2 Director::getVisibleOrigin() const {
    return view_ ? view_->getVisibleOrigin() : Vec2{};
}

Vec2 Director::convertToGL(const Vec2& point) const {
    return view_ ? view_->frameToDesign(point) : point;
}

Vec2 Director::convertToUI(const Vec2& point) const {
    if (!view_) return point;
    const Rect& vp = view_->getViewPortRect();
    // Scales to frame pixels, adds the viewport's offset and flips y, as the UI counts from the
    // top. With scale 2, viewport origin (0, 40) and frame height 720, the point (100, 50) becomes
    // (200, 580).
    return {point.x * view_->getScaleX() + vp.origin.x,
            view_->getFrameSize().height - (point.y * view_->getScaleY() + vp.origin.y)};
}

void Director::runWithScene(Scene* scene) {
    ENGINE_ASSERT(scene != nullptr,
                  "This command can only be used to start the Director. There is already a scene present.");
    ENGINE_ASSERT(!running_, "running scene should be null");
    if (!scene || running_ || !stack_.empty()) return;
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    ENGINE_ASSERT(scene != nullptr, "the scene should not be null");
    if (!scene) return;
    if (stack_.empty()) {
        pushScene(scene);
        return;
    }
    // The scene replaced leaves the stack at once, but running_ holds it until setNextScene() has
    // sent its exit calls. If several changes are asked for in one frame, the last one wins.
    stack_.back() = scene;
    sendCleanupToScene_ = true;
    next_ = scene;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    stack_.push_back(scene);
    // The scene below stays on the stack and will return, so it must keep its actions and timers.
    sendCleanupToScene_ = false;
    next_ = scene;
}

void Director::popScene() {
    if (stack_.empty()) return;
    stack_.pop_back();
    if (stack_.empty()) {
        // With no scene to go back to, popping the last one ends the game.
        end();
        return;
    }
    sendCleanupToScene_ = true;
    next_ = stack_.back();
}

void Director::popToRootScene() {
    if (stack_.size() <= 1) return popScene();
    stack_.resize(1);
    sendCleanupToScene_ = true;
    next_ = stack_.back();
}

bool Director::isInTransition() const {
    return dynamic_cast<TransitionScene*>(running_.get()) != nullptr;
}

void Director::end() {
    endRequested_ = true;
}

void Director::setNextScene() {
    // Emptied before any callback runs, so that a scene asking for another change while it enters
    // or exits sets next_ afresh for the next frame.
    Ptr<Scene> next = std::move(next_);
    next_ = nullptr;
    Ptr<Scene> old = running_;
    if (next == old) return;
    auto* oldTransition = dynamic_cast<TransitionScene*>(old.get());
    auto* newTransition = dynamic_cast<TransitionScene*>(next.get());

    // Going to the transition's own incoming scene is how its end is recognised; that scene must
    // not be entered a second time.
    if (oldTransition && next == oldTransition->getInScene()) {
        // The transition is over: the incoming scene already entered; the outgoing one leaves now.
        running_ = next;
        if (Ptr<Scene> out = oldTransition->takeOutScene(); out && out->isRunning()) {
            finishLeaving(out, cleanupOutScene_);
        }
        oldTransition->onExit();
        oldTransition->cleanup();
        // Drops this hold on the transition before the incoming scene is told that it has
        // finished.
        old = nullptr;
        running_->onEnterTransitionDidFinish();
        return;
    }

    if (oldTransition) {
        // Replaced in mid-transition: whatever it was bringing in becomes the scene that is left.
        Ptr<Scene> out = oldTransition->takeOutScene();
        if (out && out->isRunning()) finishLeaving(out, cleanupOutScene_);
        Scene* in = oldTransition->getInScene();
        oldTransition->onExit();
        oldTransition->cleanup();
        if (newTransition) {
            newTransition->setOutScene(in);
            // The new transition needs a running scene to lead away from, so one the old
            // transition had not left running is entered first.
            if (in && !in->isRunning()) enterFully(in);
            in->onExitTransitionDidStart();
        } else if (in && in != next && in->isRunning()) {
            exitFully(in);
        }
    } else if (old) {
        if (newTransition) {
            newTransition->setOutScene(old);
            old->onExitTransitionDidStart();  // the outgoing scene runs on until the transition ends
        } else {
            old->onExitTransitionDidStart();
            old->onExit();
            // Skipped after a push, when the scene covered is to come back.
            if (sendCleanupToScene_) old->cleanup();
        }
    }

    running_ = next;
    if (newTransition) {
        // A scene pushed under a transition comes back when it is popped: it keeps its actions and timers.
        cleanupOutScene_ = sendCleanupToScene_;
        running_->onEnter();  // enters the incoming scene too
    } else if (!running_->isRunning()) {
        enterFully(running_);
    }
}

void Director::mainLoop(float dt) {
    // tearDown() has released the renderer by then, so no later frame may get past this line.
    if (ended_) return;
    if (endRequested_) {
        ended_ = true;
        tearDown();
        return;
    }
    if (!animating_) return;
    // A long frame is cut, 3 seconds counting as 0.25, and the first frame after startAnimation()
    // or resume() counts as 0, so that the time spent waiting is not played back.
    deltaTime_ = nextDeltaTimeZero_ ? 0.0f : std::clamp(dt, 0.0f, kLongestFrame);
    nextDeltaTimeZero_ = false;
    // Pausing stops time alone: scene changes and drawing below carry on.
    if (!paused_) scheduler_->update(deltaTime_);
    // After the update and before the drawing, so that a scene chosen this frame also appears in
    // it.
    if (next_) setNextScene();
    drawScene();
    ++totalFrames_;
    // Left until last, so that objects handed to the pool during the frame outlive its update and
    // drawing.
    AutoreleasePool::instance().drain();
}

void Director::drawScene() {
    bool toScreen = rasterizeToScreen_ && view_;
    renderer_->beginScreenFrame(clearColor_, toScreen);
    // Scenes are visited even when nothing goes to the screen, so their visit code runs in both
    // cases.
    if (running_) running_->visit(*renderer_, AffineTransform::identity(), 0);
    renderer_->endScreenFrame();
    if (toScreen) view_->swapBuffers();
}

void Director::stopAnimation() {
    // Stronger than pause(): mainLoop() then returns before scene changes, drawing and the pool's
    // drain, though a requested end is still carried out.
    animating_ = false;
}

void Director::startAnimation() {
    animating_ = true;
    nextDeltaTimeZero_ = true;
}

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
    nextDeltaTimeZero_ = true;
}

void Director::purgeCachedData() {
    // The cache is gone after tearDown(), while the director itself can live on until
    // destroyInstance().
    if (textureCache_) textureCache_->removeUnusedTextures();
}

}  // namespace engine
