/*
 * Opens a window with an OpenGL ES 2 context through SDL and shows finished frames in it. create()
 * brings up video, window and context in that order, as each needs the one before, and then fixes
 * the frame size in pixels. Window points, drawable pixels and frame pixels are separate units:
 * updateDrawableSize() stores the drawable's size in the base, and both input mapping and band
 * clearing work from that stored value, so it has to be refreshed after each resize.
 */
#include "engine/graphics/SdlGLView.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Touch.h"  // the base keeps its fingers in counted pointers

namespace engine {

namespace {
// SDL counts subsystem starts. Returning early when video is already up adds no count, so however
// many views are created, one quit in shutDownVideo() undoes the one start made here.
bool startVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    ENGINE_ERROR("no display to open a window on: %s", SDL_GetError());
    return false;
}

// SDL reads these attributes while creating the window, so they must be set before
// SDL_CreateWindow(); set later, they would not change that window's pixel format.
void askForContext() {
    // Through GLX some servers offer ES contexts and then fail to make them; EGL keeps its word.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    GLContextAttrs attrs = GLView::getGLContextAttrs();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// Clears one rectangle of the drawable, in GL's bottom-left coordinates.
void clearRect(int x, int y, int width, int height) {
    // A band can come out empty or negative. glScissor() rejects a negative size and keeps its old
    // box, so the clear would then wipe the previous rectangle.
    if (width <= 0 || height <= 0) return;
    glScissor(x, y, width, height);
    glClear(GL_COLOR_BUFFER_BIT);
}
}  // namespace

SdlGLView* SdlGLView::create(const std::string& name, const Options& options) {
    auto* view = new SdlGLView();
    if (view->init(name, options)) {
        view->autorelease();
        return view;
    }
    view->release();
    return nullptr;
}

void SdlGLView::shutDownVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlGLView::init(const std::string& name, const Options& options) {
    viewName_ = name;
    if (!startVideo() || !createWindow(options) || !createContext()) return false;
    Size window = getWindowSize();
    updateDrawableSize();
    // Pixels per window point, which needs the drawable size read just above. A 640 point wide
    // window with a 1280 pixel drawable gives 2, so a 640x960 frame becomes 1280x1920.
    float density = window.width > 0 ? getDrawableSize().width / window.width : 1.0f;
    setFrameSize(std::round(options.frameSize.width * density), std::round(options.frameSize.height * density));
    return true;
}

bool SdlGLView::createWindow(const Options& options) {
    askForContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int width = static_cast<int>(std::lround(options.frameSize.width));
    int height = static_cast<int>(std::lround(options.frameSize.height));
    const std::string& title = options.title.empty() ? viewName_ : options.title;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) ENGINE_ERROR("cannot open a window with OpenGL ES 2: %s", SDL_GetError());
    return window_ != nullptr;
}

bool SdlGLView::createContext() {
    context_ = SDL_GL_CreateContext(window_);
    if (!context_ || SDL_GL_MakeCurrent(window_, context_) != 0 || !glGetString(GL_VERSION)) {
        ENGINE_ERROR("no usable OpenGL ES 2: %s", SDL_GetError());
        return false;
    }
    // The platform loop keeps the pace itself; waiting on the display as well could halve the frame rate.
    SDL_GL_SetSwapInterval(0);
    return true;
}

// Either handle may be null when init() stopped halfway. The context goes before the window it was
// made for.
SdlGLView::~SdlGLView() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

void SdlGLView::updateDrawableSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    setDrawableSize(static_cast<float>(width), static_cast<float>(height));
}

Size SdlGLView::getWindowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

unsigned SdlGLView::getWindowId() const {
    return SDL_GetWindowID(window_);
}

// With an 800x600 window over a 1600x1200 drawable, (100, 50) becomes (200, 100) before the base
// maps it into the frame. A window without area returns the point as it came, avoiding a division
// by zero.
Vec2 SdlGLView::windowToFrame(Vec2 windowPoint) const {
    Size window = getWindowSize();
    if (window.width <= 0 || window.height <= 0) return windowPoint;
    const Size& drawable = getDrawableSize();
    return drawableToFrame(
        {windowPoint.x * drawable.width / window.width, windowPoint.y * drawable.height / window.height});
}

// The bands are cleared first so the callback sees the complete picture, and it runs before the
// swap because the back buffer's contents are undefined afterwards.
void SdlGLView::swapBuffers() {
    clearBands();
    if (beforeSwap_) beforeSwap_();
    SDL_GL_SwapWindow(window_);
}

// A window resized away from the frame's shape shows the frame centred; the bands beside it are ours to clear.
void SdlGLView::clearBands() const {
    Rect frame = getFrameRectInDrawable();
    const Size& drawable = getDrawableSize();
    int x = static_cast<int>(std::lround(frame.origin.x)), y = static_cast<int>(std::lround(frame.origin.y));
    int right = static_cast<int>(std::lround(frame.origin.x + frame.size.width));
    int top = static_cast<int>(std::lround(frame.origin.y + frame.size.height));
    int width = static_cast<int>(drawable.width), height = static_cast<int>(drawable.height);
    // Nothing to clear when the frame covers the drawable. A 400x600 frame centred in 1000x600 has
    // x 300 and right 700: two side bands of 300 pixels, and none above or below.
    if (x <= 0 && y <= 0 && right >= width && top >= height) return;

    // Saved here and put back at the end, so that the clears leave no changed state behind for
    // later drawing.
    GLint framebuffer = 0, box[4] = {};
    GLfloat clearColor[4] = {};
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST), mask[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_SCISSOR_BOX, box);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glEnable(GL_SCISSOR_TEST);
    // glClear() obeys the colour mask, so a channel left masked would keep old pixels in the
    // bands.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    clearRect(0, 0, x, height);
    clearRect(right, 0, width - right, height);
    clearRect(0, 0, width, y);
    clearRect(0, top, width, height - top);

    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
    glColorMask(mask[0], mask[1], mask[2], mask[3]);
    glScissor(box[0], box[1], box[2], box[3]);
    if (!scissor) glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
}

}  // namespace engine
