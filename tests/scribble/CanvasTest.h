#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Scene.h"
#include "support/Player.h"
#include "support/TempFolder.h"

namespace engine {
class RenderTexture;
class Scene;
}  // namespace engine

namespace scribble::testing {

// A running scene on real GL, and a folder of pictures the test draws itself. Canvases are read back upright;
// canvas points have y up from the bottom-left pixel corner.
class CanvasTest : public ::testing::Test {
protected:
    static constexpr engine::Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
        kYellow{255, 255, 0, 255}, kClear{0, 0, 0, 0};

    CanvasTest();

    engine::Scene* scene() const;
    // A canvas on the scene whose points are the scene's: the node stands on the canvas centre.
    template <typename T>
    T* canvasOf(int size) {
        T* node = T::create({static_cast<float>(size), static_cast<float>(size)});
        node->setPosition(size / 2.0f, size / 2.0f);
        scene()->addChild(node);
        return node;
    }
    support::Player& player() { return *player_; }
    // Steps frames until the predicate holds, letting a worker thread run between them: the game's clock races
    // through frames far faster than a busy machine starts a thread. False after half a minute of real time.
    bool waitForWorker(const std::function<bool()>& predicate);

    // A PNG of straight colours, row 0 on top; returns its full path.
    std::string picture(const std::string& name, int width, int height,
                        const std::function<engine::Color4B(int x, int y)>& pixel) const;
    // A text file in the picture folder; returns its name there.
    std::string text(const std::string& name, const std::string& content) const;
    std::string solidPicture(const std::string& name, int size, engine::Color4B colour) const;
    // A white disc whose alpha is 1 within `core` of the centre and falls to 0 at the rim.
    std::string disc(const std::string& name, int diameter, float core) const;

    static engine::Ptr<engine::Image> pixels(engine::RenderTexture* canvas);
    // The pixel whose square holds canvas point `p`.
    static engine::Color4B at(const engine::Image* image, engine::Vec2 p);

private:
    support::TempFolder folder_;
    std::unique_ptr<support::Player> player_;
};

}  // namespace scribble::testing

::testing::AssertionResult colourNear(const char*, const char*, engine::Color4B actual, engine::Color4B expected);
// Channels may differ by GL's rounding.
#define EXPECT_COLOUR(actual, expected) EXPECT_PRED_FORMAT2(colourNear, actual, expected)
