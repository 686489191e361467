// The face painted at the make-up table is the face she wears in dress-up: marks painted on the make-up model's
// features, on the real pack, must come out on the same features of the full-length model, on every screen shape.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../makeup/MakeUpPlay.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/Color.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Director.h"
#include "framework/helpers/CMVisibleRect.h"
#include "navigation/RouteTable.h"
#include "scenes/dress/DressUpScene.h"
#include "scenes/makeup/CafeEnding.h"
#include "scenes/makeup/MakeUpScene.h"
#include "scribble/ScribbleSpineNode.h"
#include "state/GameData.h"
#include "support/Player.h"
#include "support/TempFolder.h"

using engine::Vec2;
using support::Player;

namespace {

// A mark painted on the canvas of `canvas`, centred on the feature that the slot `feature` shows: both skeletons
// draw the feature from the same drawing, so its quad's middle is the same point of her face in either.
struct Mark {
    const char* feature;
    const char* canvas;
    engine::Color4B colour;
};
const Mark kMarks[] = {
    {"lips", "modle/lip", {0, 255, 0, 255}},          {"brow_left", "modle/brow", {0, 0, 255, 255}},
    {"brow_right", "modle/brow", {255, 0, 255, 255}}, {"eye_left_iris", "modle/eyeline", {0, 255, 255, 255}},
    {"nose", "modle/blush", {255, 255, 0, 255}},
};
constexpr int kMarkPixels = 24;  // across, on the make-up picture
constexpr float kFaceWindow = 512;
// The picture holds the design area's x -5..507, y 200..712 of the make-up table.
const Vec2 kWindowTopLeft{-5, 712};
constexpr float kEntranceSeconds = 4.1f;  // dress-up locks the screen while she comes in
constexpr float kNearEnough = 2;          // frame pixels

Vec2 middleOf(const engine::QuadCorners& quad) {
    return (quad.topLeft + quad.bottomLeft + quad.topRight + quad.bottomRight) * 0.25f;
}

// The middle of the pixels that have the mark's colour, in the image's pixels (row 0 on top); none without any.
std::optional<Vec2> centreOfColour(const engine::Image& image, engine::Color4B colour) {
    double x = 0, y = 0;
    int found = 0;
    for (int row = 0; row < image.getHeight(); ++row) {
        for (int column = 0; column < image.getWidth(); ++column) {
            engine::Color4B pixel = image.getPixel(column, row);
            if (std::abs(pixel.r - colour.r) > 60 || std::abs(pixel.g - colour.g) > 60 ||
                std::abs(pixel.b - colour.b) > 60) {
                continue;
            }
            x += column + 0.5, y += row + 0.5, ++found;
        }
    }
    if (found == 0) return std::nullopt;
    return Vec2{static_cast<float>(x / found), static_cast<float>(y / found)};
}

class MakeUpOnTheDressedFaceTest : public ::testing::TestWithParam<engine::Size>, protected MakeUpPlay {
protected:
    void SetUp() override {
        writeMarks();
        Player::Options options;
        options.frameSize = GetParam();
        std::string marks = marks_.path();
        options.firstScene = [marks] {
            engine::FileUtils::getInstance()->setSearchPaths({marks, "ui", "content", "studio", "sound", "particle"});
            framework::CMVisibleRect::setupVisibleRect(640, 960);
            state::GameData::getInstance()->setupDressDataMap();
            return scenes::MakeUpScene::scene();
        };
        player_ = std::make_unique<Player>(options);
        ASSERT_TRUE(player_->isReady());
        stage = player_.get();
        scene = player_->waitFor<scenes::MakeUpScene>();
        ASSERT_TRUE(scene);
        player_->wait(kEntrance);
        closeGuide();
    }

    void TearDown() override {
        state::GameData::getInstance()->setMakesprite(nullptr);
        player_.reset();
        navigation::RouteTable::clear();
    }

    // A disc brush and a picture of each mark's colour, wide enough to lie under any canvas.
    void writeMarks() const {
        const int size = kMarkPixels;
        std::vector<uint8_t> disc(static_cast<std::size_t>(size * size) * 4, 0);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                float dx = x + 0.5f - size / 2.0f, dy = y + 0.5f - size / 2.0f;
                if (dx * dx + dy * dy <= size * size / 4.0f) std::fill_n(&disc[(y * size + x) * 4], 4, 255);
            }
        }
        save("brush.png", disc, size, size);
        for (const Mark& mark : kMarks) {
            const int wide = static_cast<int>(kFaceWindow);
            std::vector<uint8_t> solid(static_cast<std::size_t>(wide * wide) * 4);
            for (std::size_t i = 0; i < solid.size(); i += 4) {
                solid[i] = mark.colour.r, solid[i + 1] = mark.colour.g, solid[i + 2] = mark.colour.b;
                solid[i + 3] = 255;
            }
            save(std::string(mark.feature) + ".png", solid, wide, wide);
        }
    }

    void save(const std::string& name, std::vector<uint8_t>& bytes, int width, int height) const {
        engine::Ptr<engine::Image> image = engine::Image::create();
        ASSERT_TRUE(image->initWithRawData(bytes.data(), bytes.size(), width, height));
        ASSERT_TRUE(image->saveToFile(marks_ / name, false));
    }

    // Dabs each mark's colour with the disc on its canvas, at its feature's middle on the make-up model.
    void paintMarks() {
        for (const Mark& mark : kMarks) {
            SCOPED_TRACE(mark.feature);
            scribble::ScribbleSpineNode* canvas = scribble::ScribbleSpineNode::getScribbleNodeIncache(mark.canvas);
            ASSERT_TRUE(canvas);
            engine::Slot* feature = scene->getModel()->findSlot(mark.feature);
            ASSERT_TRUE(feature);
            ASSERT_TRUE(canvas->useBrush("brush.png", scribble::Scribble::Paint));
            ASSERT_TRUE(canvas->useTarget(std::string(mark.feature) + ".png"));
            canvas->paint(middleOf(feature->getCorners()));
            makeUpFeatures_.push_back(middleOf(feature->getCorners()) - framework::CMVisibleRect::getDesignOffset());
        }
    }

    std::unique_ptr<Player> player_;
    support::TempFolder marks_;
    std::vector<Vec2> makeUpFeatures_;  // design points of the make-up table
};

TEST_P(MakeUpOnTheDressedFaceTest, EachMarkLandsOnTheSameFeatureOfTheDressedModel) {
    startMakeUp();
    paintMarks();
    turnTo(scenes::MakeUpScene::kLastPage);
    pressNext();
    ASSERT_TRUE(player_->waitUntil([&] { return player_->find(scenes::CafeEnding::kButtonName) != nullptr; }));

    // The picture's own frame is her face space: each mark sits where its feature is in that space.
    engine::Ptr<engine::Image> picture = engine::Image::create();
    ASSERT_TRUE(picture->initWithImageFile(engine::FileUtils::getInstance()->getWritablePath() + "make.png"));
    ASSERT_EQ(picture->getWidth(), static_cast<int>(kFaceWindow));
    for (std::size_t i = 0; i < std::size(kMarks); ++i) {
        SCOPED_TRACE(kMarks[i].feature);
        std::optional<Vec2> found = centreOfColour(*picture, kMarks[i].colour);
        ASSERT_TRUE(found);
        Vec2 expected{makeUpFeatures_[i].x - kWindowTopLeft.x, kWindowTopLeft.y - makeUpFeatures_[i].y};
        EXPECT_LT(found->distance(expected), kNearEnough) << "at " << found->x << "," << found->y;
    }

    ASSERT_TRUE(state::GameData::getInstance()->getMakesprite());
    engine::Director::getInstance()->replaceScene(scenes::DressUpScene::scene());
    auto* dressUp = player_->waitFor<scenes::DressUpScene>();
    ASSERT_TRUE(dressUp);
    player_->wait(kEntranceSeconds);
    ASSERT_TRUE(dressUp->getModel());
    player_->readPixels({0, 0, 1, 1});  // the slots record where they were drawn
    for (const Mark& mark : kMarks) {
        SCOPED_TRACE(mark.feature);
        engine::Slot* feature = dressUp->getModel()->findSlot(mark.feature);
        ASSERT_TRUE(feature);
        Vec2 expected = middleOf(feature->getCorners());
        const float reach = 12;
        engine::Rect around{expected.x - reach, expected.y - reach, 2 * reach, 2 * reach};
        engine::Ptr<engine::Image> pixels = player_->readPixels(around);
        ASSERT_TRUE(pixels);
        const float perPoint = pixels->getWidth() / around.size.width;
        std::optional<Vec2> found = centreOfColour(*pixels, mark.colour);
        ASSERT_TRUE(found) << "the mark is not near her " << mark.feature;
        Vec2 offset{found->x - reach * perPoint, found->y - reach * perPoint};
        EXPECT_LT(offset.length(), kNearEnough) << "off by " << offset.x << "," << -offset.y << " frame pixels";
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, MakeUpOnTheDressedFaceTest,
                         ::testing::Values(engine::Size{640, 960}, engine::Size{720, 960}, engine::Size{540, 960}),
                         [](const ::testing::TestParamInfo<engine::Size>& info) {
                             return std::to_string(int(info.param.width)) + "x" +
                                    std::to_string(int(info.param.height));
                         });

}  // namespace
