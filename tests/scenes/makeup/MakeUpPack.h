#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/Image.h"
#include "platform/jni/JavaVmHost.h"
#include "scenes/ShellPack.h"
#include "support/Player.h"
#include "support/SilentWav.h"
#include "support/TempFolder.h"

// The build's pack seen through a folder of links, with plain stand-ins for the make-up pictures and sounds it
// lacks, so that the scene's tests play the real layout, tables and model whatever art has arrived. One folder a
// process: the desktop's Java part, which counts the grid's icons, is started once on it.
class MakeUpPack {
public:
    // Every painted category of the make-up tray, with its slot's size.
    struct Category {
        // Doubles as the folder's name under content/makeup.
        const char* name;
        int width, height;
        // How many numbered pictures the category needs, from 1.png up to this number.
        int pictures;
    };
    // Used both for the painted pictures of a category with colours and for the icons of each grid
    // category, so the two sets stay the same length.
    static constexpr int kColours = 6;
    static inline const std::vector<Category> kPainted = {{"shadow", 360, 395, 1},
                                                          {"highlight", 360, 395, 1},
                                                          {"brow", 312, 100, kColours},
                                                          {"brow2", 312, 100, kColours},
                                                          {"brow3", 312, 100, kColours},
                                                          {"brow4", 312, 100, kColours},
                                                          {"eyeline", 352, 160, kColours},
                                                          {"eyeline2", 352, 160, kColours},
                                                          {"eyeline3", 352, 160, kColours},
                                                          {"eyeline4", 352, 160, kColours},
                                                          {"eyeshadow", 352, 170, kColours},
                                                          {"eyeshadow2", 352, 170, kColours},
                                                          {"blush", 340, 120, kColours},
                                                          {"blush2", 340, 120, kColours},
                                                          {"blush3", 340, 120, kColours},
                                                          {"blush4", 340, 120, kColours},
                                                          {"contact_lens", 300, 80, kColours},
                                                          {"lipstick", 136, 96, 8},
                                                          {"gloss", 136, 96, 8},
                                                          {"mouth", 136, 96, 1},
                                                          {"eyelash", 372, 180, 1}};
    static constexpr const char* kGridCategories[] = {"contact_lens", "brow",     "brow2",    "brow3",    "brow4",
                                                      "eyeline",      "eyeline2", "eyeline3", "eyeline4", "eyeshadow",
                                                      "eyeshadow2",   "blush",    "blush2",   "blush3",   "blush4"};

    // The pack is made on the first call and lives until the process ends, so references to it and
    // to its path stay good across tests. Checks that fail while it is being built count against
    // the test that made this first call.
    static const MakeUpPack& instance() {
        static MakeUpPack pack;
        return pack;
    }

    const std::string& path() const { return folder_.path(); }

    // How many icons the category's folder holds, at least kColours.
    int icons(const std::string& category) const {
        // Counts what is really there, so a pack with nine icons gives 9 and not kColours. A
        // missing folder makes the iterator throw.
        int count = 0;
        for (const auto& entry :
             std::filesystem::directory_iterator(folder_ / ("content/makeup/" + category + "/icon"))) {
            count += entry.is_regular_file() ? 1 : 0;
        }
        return count;
    }

    // A picture of one colour, or a disc of it on clear ground, in place of whatever has that name.
    void picture(const std::string& name, int width, int height, engine::Color4B colour, bool disc = false) const {
        // Starts as all zeros, which is clear ground, so the disc only has to skip the pixels
        // outside it.
        std::vector<uint8_t> bytes(static_cast<std::size_t>(width * height) * 4, 0);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Distances run from pixel centres to the picture's centre, and the disc's radius
                // is half the width. In a 12 by 12 picture the corner pixel lies 5.5 away on both
                // axes: 60.5 is more than 36, so it stays clear.
                float dx = x + 0.5f - width / 2.0f, dy = y + 0.5f - height / 2.0f;
                if (disc && dx * dx + dy * dy > width * width / 4.0f) continue;
                uint8_t* pixel = &bytes[static_cast<std::size_t>(y * width + x) * 4];
                pixel[0] = colour.r, pixel[1] = colour.g, pixel[2] = colour.b, pixel[3] = colour.a;
            }
        }
        // The name may be a link into the built pack. Removing it drops the link alone, whereas
        // writing through it would overwrite the real picture.
        std::filesystem::remove(folder_ / name);
        folder_.write(name, "");
        engine::Ptr<engine::Image> image = engine::Image::create();
        EXPECT_TRUE(image->initWithRawData(bytes.data(), bytes.size(), width, height));
        EXPECT_TRUE(image->saveToFile(folder_ / name, false));
    }

private:
    MakeUpPack() {
        namespace fs = std::filesystem;
        // The canonical path is absolute, and so are the link targets made from it; a relative
        // target would be looked up from the link's own folder and miss.
        const fs::path built = fs::canonical(support::Player::builtPack());
        // The walk reaches a folder before its contents, so the mirrored folder exists by the time
        // links are made in it.
        for (const auto& entry : fs::recursive_directory_iterator(built)) {
            fs::path mirrored = fs::path(folder_.path()) / fs::relative(entry.path(), built);
            if (entry.is_directory()) {
                fs::create_directories(mirrored);
            } else {
                fs::create_symlink(entry.path(), mirrored);
            }
        }
        standInPictures();
        standInSounds();
        platform::JavaVmSettings settings;
        settings.contentFolder = folder_.path();
        settings.dataFolder = folder_ / "data";
        // If a Java machine is already running in this process it is left alone, and the settings
        // above go unused.
        if (!platform::JavaVmHost::isRunning()) {
            EXPECT_EQ(platform::JavaVmHost::start(settings), "");
        }
    }

    bool has(const std::string& name) const { return std::filesystem::exists(folder_ / name); }

    // Leaves art that is already there untouched, unlike picture(), which always replaces it.
    void standIn(const std::string& name, int width, int height, engine::Color4B colour, bool disc = false) const {
        if (!has(name)) picture(name, width, height, colour, disc);
    }

    void standInPictures() const {
        int shade = 0;
        for (const Category& category : kPainted) {
            std::string folder = std::string("content/makeup/") + category.name + "/";
            for (int n = 1; n <= category.pictures; ++n, ++shade) {
                // The remainders keep red within 90 to 249 and green within 40 to 159, so neither
                // overflows its byte. Shade 10 gives 90 + 70 = 160 red and 40 + 130 % 120 = 50
                // green. As 7 and 160 share no factor, no red comes back within 160 pictures, more
                // than the table asks for.
                engine::Color4B colour(uint8_t(90 + shade * 7 % 160), uint8_t(40 + shade * 13 % 120), 120, 255);
                standIn(folder + std::to_string(n) + ".png", category.width, category.height, colour);
            }
        }
        for (const char* category : kGridCategories) {
            for (int n = 1; n <= kColours; ++n) {
                standIn(std::string("content/makeup/") + category + "/icon/" + std::to_string(n) + ".png", 80, 80,
                        {200, 120, uint8_t(30 * n), 255});
            }
        }
        // Eyelashes are filed by colour folder and then by style, four of each, beside the
        // category's single numbered picture. The same loop fills the matching tree under
        // makeup/6, with one extra d.png for each colour.
        for (int colour = 1; colour <= 4; ++colour) {
            for (int style = 1; style <= 4; ++style) {
                standIn("content/makeup/eyelash/" + std::to_string(colour) + "/" + std::to_string(style) + ".png", 372,
                        180, {uint8_t(40 * colour), 30, 30, 255});
                standIn("content/makeup/6/" + std::to_string(colour) + "/" + std::to_string(style) + ".png", 60, 140,
                        {uint8_t(40 * colour), 60, uint8_t(30 * style), 255});
            }
            standIn("content/makeup/6/" + std::to_string(colour) + "/d.png", 60, 140,
                    {uint8_t(40 * colour), 90, 90, 255});
        }
        standIn("content/111.png", 136, 96, {230, 150, 150, 255});
        // Every page and index gets four pictures, plain and _s, in tool and again in tool/pre,
        // each kind in its own colour so that a test can tell them apart.
        for (int page = 1; page <= 8; ++page) {
            for (int index = 1; index <= 8; ++index) {
                std::string name = std::to_string(page) + "_" + std::to_string(index);
                standIn("content/makeup/tool/" + name + ".png", 60, 140, {120, 160, 200, 255});
                standIn("content/makeup/tool/" + name + "_s.png", 60, 140, {120, 200, 160, 255});
                standIn("content/makeup/tool/pre/" + name + ".png", 60, 140, {200, 160, 120, 255});
                standIn("content/makeup/tool/pre/" + name + "_s.png", 60, 140, {200, 120, 160, 255});
            }
        }
        standIn("content/makeup/1/contact_lens_case_d.png", 70, 70, {150, 200, 230, 255});
        standIn("content/makeup/1/contact_lens_case_u.png", 70, 90, {150, 230, 200, 255});
        // The brushes are white discs on clear ground rather than full squares, so their corners
        // carry no paint.
        standIn("content/makeup/brush/soft.png", 40, 40, {255, 255, 255, 255}, true);
        standIn("content/makeup/brush/fine.png", 12, 12, {255, 255, 255, 255}, true);
        standIn("content/makeup/brush/wide.png", 80, 80, {255, 255, 255, 255}, true);
        for (const char* dot :
             {"content/point_1.png", "content/point_2.png", "content/ui/point_1.png", "content/ui/point_2.png"}) {
            standIn(dot, 16, 16, {255, 255, 255, 255}, true);
        }
        standIn("content/vote/anniu.png", 120, 120, {120, 200, 150, 255}, true);
        standIn("content/pokafei.png", 300, 200, {250, 230, 200, 255});
    }

    // Silence is written in the format each name's ending promises, MP3 for the first list and WAV
    // for the two effects below, and only where the pack has no such sound.
    void standInSounds() const {
        std::vector<std::string> sounds = {"sound/ui/button_next.mp3", "sound/tool/select7.mp3", "sound/tool/pick.mp3",
                                           "sound/tool/brush.mp3", "sound/bgm/as-cool-as.mp3"};
        for (const char* voice : {"tool1", "tool2", "tool3", "over", "eye", "brow", "eyeliner", "eyeshadow1",
                                  "eyeshadow2", "blusher1", "blusher2", "eyelash", "mouth"}) {
            sounds.push_back(std::string("sound/makeup/") + voice + ".mp3");
        }
        for (const std::string& sound : sounds) {
            if (!has(sound)) folder_.write(sound, ShellPack::silentMp3(0.5));
        }
        for (const char* effect : {"sound/makeup/Splash.wav", "sound/makeup/coffee.wav"}) {
            if (!has(effect)) folder_.write(effect, support::silentWav(0.5));
        }
    }

    support::TempFolder folder_;
};
