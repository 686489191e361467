/*
 * Converts between design, frame and drawable coordinates, and turns raw finger input into touch
 * events. Changes of frame or design size go through updateDesignResolution(), which derives the
 * scales and the viewport that the conversions read. The four touch handlers share
 * dispatchTouches(), which keeps the map from platform ids to live Touch objects and sends at most
 * one event per call.
 */
#include "engine/graphics/GLView.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
// One copy for the whole process, not one per view.
GLContextAttrs contextAttrs;
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) {
    contextAttrs = attrs;
}
GLContextAttrs GLView::getGLContextAttrs() {
    return contextAttrs;
}

GLView::~GLView() = default;

void GLView::setFrameSize(float width, float height) {
    frameSize_ = {width, height};
    // Until a drawable size is known it is taken to equal the frame; one already set is kept.
    if (drawableSize_.width <= 0) drawableSize_ = frameSize_;
    updateDesignResolution();
}

void GLView::setDrawableSize(float width, float height) {
    drawableSize_ = {width, height};
}

Rect GLView::getFrameRectInDrawable() const {
    if (frameSize_.width <= 0 || frameSize_.height <= 0) return {Vec2{}, drawableSize_};
    // The smaller ratio keeps the whole frame inside the drawable, centred. A 400x300 frame in a
    // 1000x600 drawable has ratios 2.5 and 2, so it becomes 800x600 at x 100, y 0.
    float k = std::min(drawableSize_.width / frameSize_.width, drawableSize_.height / frameSize_.height);
    Size fitted = frameSize_ * k;
    return {(drawableSize_.width - fitted.width) * 0.5f, (drawableSize_.height - fitted.height) * 0.5f, fitted.width,
            fitted.height};
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) return;
    designSize_ = {width, height};
    policy_ = policy;
    updateDesignResolution();
}

void GLView::updateDesignResolution() {
    // Returning while either width is unset lets the frame and design sizes arrive in either
    // order.
    if (designSize_.width <= 0 || frameSize_.width <= 0) return;
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    // With a 1000x600 frame and a 500x400 design the ratios are 2 and 1.5. NO_BORDER takes 2,
    // giving a 1000x800 viewport at y -100, cut at top and bottom; SHOW_ALL takes 1.5, giving
    // 750x600 at x 125, with bars at the sides.
    switch (policy_) {
        case ResolutionPolicy::NO_BORDER:
            scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
            break;
        case ResolutionPolicy::SHOW_ALL:
            scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
            break;
        case ResolutionPolicy::FIXED_HEIGHT:
            scaleX_ = scaleY_;
            // The width that was asked for is replaced, while the height stays as the base for
            // later frame changes. Rounding up leaves no gap at the edge: 1000 / 1.5 becomes 667,
            // slightly wider than the frame.
            designSize_.width = std::ceil(frameSize_.width / scaleX_);
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            scaleY_ = scaleX_;
            designSize_.height = std::ceil(frameSize_.height / scaleY_);
            break;
        case ResolutionPolicy::EXACT_FIT:
            break;
    }
    float w = designSize_.width * scaleX_, h = designSize_.height * scaleY_;
    viewPort_ = {(frameSize_.width - w) * 0.5f, (frameSize_.height - h) * 0.5f, w, h};
}

Size GLView::getVisibleSize() const {
    // Only this policy cuts design space off. In the 1000x600 example above, 500x300 of the
    // 500x400 design is visible, starting at (0, 50).
    if (policy_ == ResolutionPolicy::NO_BORDER) {
        return {std::min(designSize_.width, frameSize_.width / scaleX_),
                std::min(designSize_.height, frameSize_.height / scaleY_)};
    }
    return designSize_;
}

Vec2 GLView::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NO_BORDER) {
        Size visible = getVisibleSize();
        return {(designSize_.width - visible.width) * 0.5f, (designSize_.height - visible.height) * 0.5f};
    }
    return {};
}

Rect GLView::designToDrawable(const Rect& r) const {
    Rect frame = getFrameRectInDrawable();
    // Two steps in one: the scales and the viewport offset lead from design to frame, then k and
    // the frame's offset lead on to the drawable. Neither step flips y.
    float k = frameSize_.width > 0 ? frame.size.width / frameSize_.width : 1.0f;
    return {frame.origin.x + (viewPort_.origin.x + r.origin.x * scaleX_) * k,
            frame.origin.y + (viewPort_.origin.y + r.origin.y * scaleY_) * k, r.size.width * scaleX_ * k,
            r.size.height * scaleY_ * k};
}

Vec2 GLView::frameToDesign(Vec2 p) const {
    // Input y counts down from the top and design y counts up, hence the flip. With the NO_BORDER
    // numbers above, the frame point (200, 0) becomes (100, 350), the top edge of the visible
    // part.
    return {(p.x - viewPort_.origin.x) / scaleX_, (frameSize_.height - p.y - viewPort_.origin.y) / scaleY_};
}

Vec2 GLView::drawableToFrame(Vec2 p) const {
    Rect frame = getFrameRectInDrawable();
    if (frameSize_.width <= 0 || frame.size.width <= 0 || frame.size.height <= 0) return p;
    // The frame rectangle is measured from the bottom but p.y from the top, so the gap above the
    // frame is needed.
    float top = drawableSize_.height - frame.origin.y - frame.size.height;
    return {(p.x - frame.origin.x) * frameSize_.width / frame.size.width,
            (p.y - top) * frameSize_.height / frame.size.height};
}

void GLView::handleTouchesBegin(int count, const intptr_t ids[], const float xs[], const float ys[]) {
    dispatchTouches(Phase::Began, count, ids, xs, ys);
}
void GLView::handleTouchesMove(int count, const intptr_t ids[], const float xs[], const float ys[]) {
    dispatchTouches(Phase::Moved, count, ids, xs, ys);
}
void GLView::handleTouchesEnd(int count, const intptr_t ids[], const float xs[], const float ys[]) {
    dispatchTouches(Phase::Ended, count, ids, xs, ys);
}
void GLView::handleTouchesCancel(int count, const intptr_t ids[], const float xs[], const float ys[]) {
    dispatchTouches(Phase::Cancelled, count, ids, xs, ys);
}

void GLView::cancelAllTouches() {
    // Ids and last positions are copied out first, because dispatchTouches() erases from touches_
    // and would break a loop over it.
    std::vector<intptr_t> ids;
    std::vector<float> xs, ys;
    for (auto& [id, touch] : touches_) {
        ids.push_back(id);
        Vec2 view = touch->getLocationInView();
        xs.push_back(view.x);
        ys.push_back(view.y);
    }
    if (!ids.empty()) handleTouchesCancel(static_cast<int>(ids.size()), ids.data(), xs.data(), ys.data());
}

void GLView::dispatchTouches(Phase phase, int count, const intptr_t ids[], const float xs[], const float ys[]) {
    std::vector<Touch*> touches;
    // The event carries raw pointers, and erasing from touches_ drops the map's reference; this
    // list keeps ended touches alive until dispatch is over.
    std::vector<Ptr<Touch>> finished;
    Director* director = Director::getInstance();
    for (int i = 0; i < count; ++i) {
        Vec2 view{xs[i], ys[i]};
        Vec2 location = frameToDesign(view);
        auto it = touches_.find(ids[i]);
        if (phase == Phase::Began) {
            // No new gesture starts while a transition runs; a finger already down is simply ignored.
            if (it != touches_.end() || director->isInTransition()) continue;
            // Touch ids come from a counter, so a platform id that is used again still gets a new
            // one.
            Touch* touch = Touch::create(nextTouchId_++, location, view);
            touches_[ids[i]] = touch;
            touches.push_back(touch);
            continue;
        }
        // Fingers whose start was ignored end up here, so their moves and ends are dropped too.
        if (it == touches_.end()) continue;
        Touch* touch = it->second;
        if (phase == Phase::Moved) {
            // Fingers that did not move are left out of the event.
            if (touch->getLocationInView() == view) continue;
            touch->moveTo(location, view);
        } else {
            touch->moveTo(location, view);
            finished.push_back(touch);
            touches_.erase(it);
        }
        touches.push_back(touch);
    }
    if (touches.empty()) return;
    // Indexed by the phase's number, so this order must match the order of Phase.
    static constexpr EventTouch::EventCode codes[] = {EventTouch::EventCode::BEGAN, EventTouch::EventCode::MOVED,
                                                      EventTouch::EventCode::ENDED, EventTouch::EventCode::CANCELLED};
    EventTouch event(codes[static_cast<int>(phase)], touches);
    director->getEventDispatcher()->dispatchEvent(&event);
}

}  // namespace engine
