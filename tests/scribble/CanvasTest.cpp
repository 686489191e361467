/*
 * Runs an empty 320 x 480 scene whose content folder is a temporary one, writes generated pictures
 * and texts into that folder, and reads canvases back for comparison. Tests draw their input
 * first, create nodes from the returned paths or names, and then look at single pixels of the
 * canvas image. Pictures count rows from the top while canvas points count y from the bottom, and
 * the pixel lookup converts between the two.
 */
#include "scribble/CanvasTest.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace scribble::testing {

namespace {
constexpr int kTolerance = 2;
}

// The folder is declared before the player, so its path is ready here, and the player is destroyed
// before the folder.
CanvasTest::CanvasTest() {
    support::Player::Options options;
    options.frameSize = {320, 480};
    options.contentFolder = folder_.path();
    options.firstScene = [] { return engine::Scene::create(); };
    player_ = std::make_unique<support::Player>(options);
}

engine::Scene* CanvasTest::scene() const {
    return engine::Director::getInstance()->getRunningScene();
}

// Each try sleeps for at least 1 ms, so 30000 tries last 30 s or more. The check after the loop
// catches a result that arrives during the last try.
bool CanvasTest::waitForWorker(const std::function<bool()>& predicate) {
    constexpr int kTries = 30000;
    for (int i = 0; i < kTries; ++i) {
        if (predicate()) return true;
        player_->step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return predicate();
}

std::string CanvasTest::picture(const std::string& name, int width, int height,
                                const std::function<engine::Color4B(int x, int y)>& pixel) const {
    std::vector<uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            engine::Color4B c = pixel(x, y);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    engine::Ptr<engine::Image> image = engine::Image::create();
    std::string path = folder_ / name;
    bool written = image->initWithRawData(rgba.data(), rgba.size(), width, height) && image->saveToFile(path, false);
    // EXPECT rather than ASSERT, as a fatal assertion can't be used in a function that returns a
    // value. The path is returned even when writing failed.
    EXPECT_TRUE(written) << path;
    return path;
}

std::string CanvasTest::text(const std::string& name, const std::string& content) const {
    folder_.write(name, content);
    return name;
}

std::string CanvasTest::solidPicture(const std::string& name, int size, engine::Color4B colour) const {
    return picture(name, size, size, [&](int, int) { return colour; });
}

// Distances run from pixel centres, hence the 0.5. With diameter 8 and core 2, pixel (0, 3) lies
// 3.54 from the centre, so its alpha is (4 - 3.54) / 2, about 0.23, stored as 59. Corners beyond
// the radius would go negative and are clamped to 0.
std::string CanvasTest::disc(const std::string& name, int diameter, float core) const {
    float radius = diameter / 2.0f;
    return picture(name, diameter, diameter, [&](int x, int y) {
        float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
        float alpha = distance <= core ? 1 : std::max(0.0f, (radius - distance) / (radius - core));
        return engine::Color4B{255, 255, 255, static_cast<uint8_t>(std::lround(alpha * 255))};
    });
}

engine::Ptr<engine::Image> CanvasTest::pixels(engine::RenderTexture* canvas) {
    return canvas ? canvas->newImage() : nullptr;
}

// Flips y into a row from the top: in an image 32 high, y 0.5 is row 31. Flooring sends -0.5 to
// -1, where a plain cast would give pixel 0. A null image yields a default colour.
engine::Color4B CanvasTest::at(const engine::Image* image, engine::Vec2 p) {
    if (!image) return {};
    return image->getPixel(static_cast<int>(std::floor(p.x)),
                           image->getHeight() - 1 - static_cast<int>(std::floor(p.y)));
}

}  // namespace scribble::testing

::testing::AssertionResult colourNear(const char* actualText, const char*, engine::Color4B actual,
                                      engine::Color4B expected) {
    // The channels are promoted to int before the subtraction, so a negative difference doesn't
    // wrap: 253 matches 255, 252 does not.
    auto near = [](uint8_t a, uint8_t b) { return std::abs(a - b) <= scribble::testing::kTolerance; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
        near(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    auto text = [](engine::Color4B c) {
        return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
               std::to_string(c.a) + ")";
    };
    return ::testing::AssertionFailure() << actualText << " is " << text(actual) << ", expected " << text(expected);
}
