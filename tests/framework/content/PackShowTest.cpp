// The shipped pack holds every picture and sound the voting show names, at the sizes its placements assume.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/FileUtils.h"
#include "engine/graphics/Image.h"
#include "support/Player.h"

namespace {

std::string inPack(const std::string& path) {
    return support::Player::builtPack() + "/" + path;
}

class PackShowTest : public testing::Test {
protected:
    void TearDown() override { engine::FileUtils::destroyInstance(); }
};

struct Picture {
    const char* path;
    int minWidth, maxWidth, minHeight, maxHeight;
};

// The sizes the show's code and layout are written for: the speech's button place and the plates' rows are
// measured from these pictures' edges, and the background is centred unscaled. The welcome, standing on the
// design area's y 600, must stay below the settings button.
constexpr Picture kPictures[] = {
    {"content/bg/1.jpg", 720, 720, 1140, 1140},          {"content/photo/ui/bg1.png", 88, 104, 88, 104},
    {"content/vote/1.png", 300, 324, 220, 270},          {"content/vote/3.png", 300, 324, 150, 260},
    {"content/vote/box.png", 360, 360, 260, 260},        {"content/vote/rank.png", 360, 360, 260, 260},
    {"content/vote/Alisa.png", 280, 310, 40, 60},        {"content/vote/Tina.png", 280, 310, 40, 60},
    {"content/vote/katty.png", 280, 310, 40, 60},        {"content/vote/you.png", 60, 80, 30, 70},
    {"content/vote/ui/vote.png", 120, 140, 60, 80},      {"content/vote/ui/tally.png", 40, 50, 40, 50},
    {"content/vote/ui/tally_bar.png", 290, 310, 56, 72}, {"content/guide/5.png", 400, 560, 160, 400},
    {"content/guide/6.png", 460, 500, 600, 680},         {"ui/studio_ui/public/public_btn_close.png", 80, 120, 80, 120},
};

TEST_F(PackShowTest, EveryPictureIsThereAtItsSize) {
    for (const Picture& picture : kPictures) {
        SCOPED_TRACE(picture.path);
        engine::Ptr<engine::Image> image = engine::Image::load(inPack(picture.path));
        ASSERT_TRUE(image);
        EXPECT_GE(image->getWidth(), picture.minWidth);
        EXPECT_LE(image->getWidth(), picture.maxWidth);
        EXPECT_GE(image->getHeight(), picture.minHeight);
        EXPECT_LE(image->getHeight(), picture.maxHeight);
    }
}

TEST_F(PackShowTest, EverySoundIsThere) {
    for (const char* sound : {"sound/story/show.mp3", "sound/vote/1.mp3", "sound/vote/2.mp3", "sound/vote/3.mp3",
                              "sound/story/show end.mp3", "sound/tool/menu_come_in.mp3"}) {
        SCOPED_TRACE(sound);
        std::error_code error;
        EXPECT_GT(std::filesystem::file_size(inPack(sound), error), 1000u);
        EXPECT_FALSE(error);
    }
}

// The medals lie over the board above the plates, so that picture must let the plates show: a medal at the left
// end of each plate row and nothing where the names are.
TEST_F(PackShowTest, TheMedalsCoverOnlyThePlatesLeftEnds) {
    engine::Ptr<engine::Image> medals = engine::Image::load(inPack("content/vote/rank.png"));
    ASSERT_TRUE(medals);
    const int height = medals->getHeight();
    long clear = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < medals->getWidth(); ++x) clear += medals->getPixel(x, y).a == 0;
    }
    EXPECT_GT(clear, static_cast<long>(medals->getWidth()) * height * 3 / 4);
    for (int rowFromBottom : {159, 97, 35}) {
        SCOPED_TRACE(rowFromBottom);
        const int y = height - rowFromBottom;
        EXPECT_EQ(medals->getPixel(36, y).a, 255);
        EXPECT_EQ(medals->getPixel(medals->getWidth() / 2, y).a, 0);
    }
}

}  // namespace
