#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/Ptr.h"

namespace engine {
class Image;
class Node;
class Renderer;
}  // namespace engine

namespace engine::testing {

// A GL ES 2 context on a hidden window, a 320 x 480 frame showing a 640 x 960 design (half a pixel a point),
// and a fresh folder that is both the content root and the writable folder.
class GraphicsTest : public ::testing::Test {
protected:
    static constexpr int kFrameWidth = 320, kFrameHeight = 480;
    static constexpr float kDesignWidth = 640, kDesignHeight = 960;

    void SetUp() override;
    void TearDown() override;

    Renderer& renderer();
    // Tears the engine and its GL context down and starts both afresh, as the game may within one process.
    void restartEngine();
    const std::string& folder() const { return folder_; }

    // Writes a PNG of straight (not premultiplied) pixels, row 0 on top; returns its file name.
    std::string writePicture(const std::string& name, int width, int height,
                             const std::function<Color4B(int x, int y)>& pixel);
    std::string writeSolidPicture(const std::string& name, int width, int height, Color4B colour);

    // One screen frame drawing `node` with its own transform, cleared to `clear`; the whole design read back.
    Image* drawScreen(Node* node, Color4F clear = {0, 0, 0, 1});
    // The screen pixel under a design point of a full-screen shot.
    static Color4B screenAt(Image* shot, Vec2 designPoint);
    // `node` drawn with its own transform into a new width x height render texture, read back upright.
    Image* drawCanvas(Node* node, int width, int height);

    // Log lines at warning level or above since SetUp.
    const std::vector<std::string>& warnings() const { return warnings_; }

private:
    void startEngine();
    void stopEngine();

    std::string folder_;
    std::vector<std::string> warnings_;
    void* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine::testing

// Colours compare channel by channel, with a tolerance for GL's rounding.
::testing::AssertionResult colourNear(const char*, const char*, const char*, engine::Color4B actual,
                                      engine::Color4B expected, int tolerance);
#define EXPECT_COLOUR(actual, expected) EXPECT_PRED_FORMAT3(colourNear, actual, expected, 2)
