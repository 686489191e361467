/*
 * Brings up a real engine on a hidden window for each test, takes it down again, and gives tests
 * helpers that write pictures, draw a node and read its pixels back. SetUp prepares the folder,
 * the log sink and SDL; startEngine then makes the window, the context and the view, which the
 * drawing helpers rely on. stopEngine undoes only startEngine's part, so a restart keeps the
 * folder, its files and the warnings collected so far.
 */
#include "engine/graphics/GraphicsTest.h"

#include <SDL.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/FileUtils.h"
#include "engine/graphics/GLView.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine::testing {

namespace {
// The view of the test window. Swapping does nothing, so that a test reads the frame it has drawn.
class TestGLView : public GLView {
public:
    static TestGLView* create() {
        auto* view = new TestGLView();
        view->autorelease();
        return view;
    }
    bool isOpenGLReady() override { return true; }
    void swapBuffers() override {}
    void end() override {}
};
}  // namespace

void GraphicsTest::SetUp() {
    // mkdtemp overwrites the six X in place, so the pattern must be writable and holds the real
    // folder name afterwards. The slash is added because file names are appended directly.
    std::string pattern = (std::filesystem::temp_directory_path() / "graphics-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern + "/";
    FileUtils::getInstance()->setContentRoot(folder_);
    FileUtils::getInstance()->setWritablePath(folder_ + "data/");
    // The sink captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed.
    Log::setSink([this](LogLevel level, const std::string& line) {
        if (level >= LogLevel::Warning) warnings_.push_back(line);
    });

    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // Last, because a fatal failure in startEngine returns from startEngine alone. googletest then
    // skips the test body but still runs TearDown.
    startEngine();
}

void GraphicsTest::startEngine() {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    auto* window =
        SDL_CreateWindow("graphics test", 0, 0, kFrameWidth, kFrameHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    window_ = window;
    context_ = SDL_GL_CreateContext(window);
    ASSERT_NE(context_, nullptr) << SDL_GetError();

    TestGLView* view = TestGLView::create();
    // 320 / 640 and 480 / 960 are both 0.5, so frame and design have the same shape and NO_BORDER
    // crops nothing.
    view->setFrameSize(kFrameWidth, kFrameHeight);
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::NO_BORDER);
    Director::getInstance()->setOpenGLView(view);
}

void GraphicsTest::stopEngine() {
    // Engine objects go while the GL context still exists, since they may own GL objects; then the
    // context, then its window. The null checks cover a startEngine that stopped halfway.
    AutoreleasePool::instance().drain();
    SpriteFrameCache::destroyInstance();
    Director::destroyInstance();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    context_ = window_ = nullptr;
}

void GraphicsTest::restartEngine() {
    stopEngine();
    startEngine();
}

void GraphicsTest::TearDown() {
    stopEngine();
    SDL_Quit();
    Log::setSink(nullptr);
    FileUtils::destroyInstance();
    // With an error code remove_all reports failure instead of throwing, so a leftover folder does
    // not fail the test.
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
}

Renderer& GraphicsTest::renderer() {
    return *Director::getInstance()->getRenderer();
}

std::string GraphicsTest::writePicture(const std::string& name, int width, int height,
                                       const std::function<Color4B(int x, int y)>& pixel) {
    std::vector<uint8_t> bytes;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color4B c = pixel(x, y);
            bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
        }
    }
    Ptr<Image> image = Image::create();
    // EXPECT, because a failing ASSERT returns nothing and cannot stand in a function with a
    // result. The name is returned even after a failure.
    EXPECT_TRUE(image->initWithRawData(bytes.data(), bytes.size(), width, height));
    EXPECT_TRUE(image->saveToFile(folder_ + name, false));
    return name;
}

std::string GraphicsTest::writeSolidPicture(const std::string& name, int width, int height, Color4B colour) {
    return writePicture(name, width, height, [colour](int, int) { return colour; });
}

Image* GraphicsTest::drawScreen(Node* node, Color4F clear) {
    Renderer& r = renderer();
    r.beginScreenFrame(clear, true);
    // The identity takes the place of a parent's transform. A null node leaves just the cleared
    // frame.
    if (node) node->visit(r, AffineTransform::identity(), kDrawFlagTransformDirty);
    r.endScreenFrame();
    return r.readScreenPixels({0, 0, kDesignWidth, kDesignHeight});
}

Color4B GraphicsTest::screenAt(Image* shot, Vec2 p) {
    // Design y runs up and picture rows run down, hence the flip. In a 320 x 480 shot the point
    // (320, 580) is column 160, row (960 - 580) / 960 * 480 = 190. An x of 640 or a y of 0 falls
    // just outside the picture.
    int x = static_cast<int>(p.x / kDesignWidth * static_cast<float>(shot->getWidth()));
    int y = static_cast<int>((kDesignHeight - p.y) / kDesignHeight * static_cast<float>(shot->getHeight()));
    return shot->getPixel(x, y);
}

Image* GraphicsTest::drawCanvas(Node* node, int width, int height) {
    RenderTexture* canvas =
        RenderTexture::create(width, height, Texture2D::PixelFormat::RGBA8888, RenderTexture::kDepth24Stencil8);
    if (!canvas) return nullptr;
    canvas->begin();
    canvas->drawNode(node);
    canvas->end();
    return canvas->newImage();
}

}  // namespace engine::testing

::testing::AssertionResult colourNear(const char* actualText, const char* expectedText, const char*,
                                      engine::Color4B actual, engine::Color4B expected, int tolerance) {
    // The channels widen to int, so a difference may be negative before abs. The tolerance is
    // inclusive: 38 and 40 match at 2.
    auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
        near(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    // int() makes the stream print numbers; a uint8_t would print as a character.
    return ::testing::AssertionFailure() << actualText << " is (" << int(actual.r) << ", " << int(actual.g) << ", "
                                         << int(actual.b) << ", " << int(actual.a) << "), " << expectedText << " is ("
                                         << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b)
                                         << ", " << int(expected.a) << ")";
}
