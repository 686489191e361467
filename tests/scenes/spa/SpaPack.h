/*
 * Stands in for the spa's art and sound: fillGaps() notes the content root, then runs one writer
 * per group of files, and a name the pack lacks is made in a temporary folder. The caller adds
 * that folder to the search paths after the game's own. The sizes are not arbitrary, since the
 * touch helpers work out finger positions from slot corners and mask pixels. Those in kSlots and
 * those of the pictures laid over the slots therefore have to agree.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../ShellPack.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/Image.h"
#include "support/TempFolder.h"

// Whatever the spa needs that the pack does not hold yet: plain pictures and silent sounds under the spa's names,
// and a small face of the spa's slots, so that its tests play the scene whatever the art looks like. Only the
// missing files are made, so the finished art is played as soon as it is there. The face's slots sit where the
// finished face puts them: inside x 200..500, y 400..800 of the design area, the skeleton at (120, 200).
class SpaPack {
public:
    struct SlotPlace {
        const char* name;
        // Adding the skeleton's place (120, 200) gives the design point: "acne4" at (150, 320)
        // lies at (270, 520) on the screen.
        float x, y;           // the slot's middle, in the skeleton's space
        float width, height;  // its region's size
        // Starting opacity from 0 to 1, written into the slot's colour. "close_eye" and
        // "dropwater" start at 0, because the tests expect them to appear only once a tool has
        // been used.
        float alpha;
    };

    // Drawing order, first behind.
    static constexpr SlotPlace kSlots[] = {
        {"dirty2", 230, 380, 260, 300, 1},
        {"freckles2", 235, 350, 50, 30, 1},
        {"blackeye2", 235, 400, 220, 40, 1},
        {"mixbrow3", 160, 470, 40, 20, 1},
        {"mixbrow4", 310, 470, 40, 20, 1},
        {"acne4", 150, 320, 24, 24, 1},
        {"acne5", 320, 320, 24, 24, 1},
        {"acne6", 235, 240, 24, 24, 1},
        {"liphair2", 235, 290, 60, 20, 1},
        {"close_eye", 235, 430, 220, 40, 0},
        {"1", 230, 380, 260, 300, 1},
        {"2", 230, 380, 260, 300, 1},
        {"3", 230, 380, 260, 300, 1},
        {"mask", 230, 380, 260, 300, 1},
        {"facial_mask2", 230, 380, 260, 300, 1},
        {"nosepaste2", 235, 350, 60, 40, 1},
        {"dropwater", 230, 380, 260, 300, 0},
        {"washing_position2", 230, 380, 260, 300, 1},
        {"bubblerange2", 230, 560, 300, 100, 1},
    };

    SpaPack() = default;

    // Fills in below `pack` (the content root, ending in "/") what it lacks. Gives the fixture's folder, to be
    // searched after the game's own paths.
    const std::string& fillGaps(const std::string& pack) {
        // Has to come before the writers, since missing() puts this root in front of each name it
        // looks up. The writers themselves do not depend on one another's order.
        pack_ = pack;
        writeFace();
        writeTools();
        writeTargets();
        writeMiniGame();
        writeCloseUps();
        writeSounds();
        return folder_.path();
    }

    const std::string& path() const { return folder_.path(); }

private:
    bool missing(const std::string& name) const { return !std::filesystem::exists(pack_ + name); }

    void picture(const std::string& name, int width, int height, uint8_t alpha = 255) const {
        if (!missing(name)) return;
        // Four bytes a pixel, all set to the same value: 255 gives opaque white, 0 a picture that
        // is wholly transparent.
        std::vector<uint8_t> bytes(static_cast<std::size_t>(width * height) * 4, alpha);
        engine::Ptr<engine::Image> image = engine::Image::create();
        folder_.write(name, "");
        // EXPECT rather than ASSERT: a failure is recorded against the running test while the
        // remaining files are still made.
        EXPECT_TRUE(image->initWithRawData(bytes.data(), bytes.size(), width, height));
        EXPECT_TRUE(image->saveToFile(folder_ / name, false));
    }

    void sound(const std::string& name) const {
        if (missing(name)) folder_.write(name, ShellPack::silentMp3(1));
    }

    // One 8 x 8 region a slot, stretched over the slot's quad.
    void writeFace() const {
        // The skeleton file alone decides for the whole face. When it is lacking, the atlas is
        // written along with it without a check of its own, because its regions must carry the
        // same names as the slots made here.
        const std::string skeleton = "animation/spa/skeleton.json";
        if (!missing(skeleton)) return;
        // Cells of 10 hold regions of 8, leaving a gap of 2 between neighbours. The 19 slots fill
        // three rows and end at y 29 of 32; a 25th slot would start a fourth row and need a taller
        // page.
        constexpr int kCell = 10, kPerRow = 8;
        // The bone list opens with the root already in it, so each later bone can begin with a
        // comma; the other three lists start empty and use `sep`.
        std::string regions, slots, skins, bones = R"([{"name": "root"})";
        int i = 0;
        for (const SlotPlace& s : kSlots) {
            std::string name = s.name;
            // Slot 9, "close_eye", falls in column 1 of row 1 and so gets x 11, y 11.
            int x = 1 + (i % kPerRow) * kCell, y = 1 + (i / kPerRow) * kCell;
            std::string sep = i ? ", " : "";
            regions += sep + R"({"name": ")" + name + R"(", "xy": [)" + std::to_string(x) + ", " + std::to_string(y) +
                       R"(], "size": [8, 8]})";
            // Each slot has a bone of its own under the root, and one name serves as bone, slot,
            // attachment and region, which is how the parts find each other.
            bones += R"(, {"name": ")" + name + R"(", "parent": "root", "x": )" + std::to_string(s.x) + R"(, "y": )" +
                     std::to_string(s.y) + "}";
            char colour[16];
            // Opacity becomes the last two hex digits: 1 gives "#ffffffff", 0 gives "#ffffff00".
            // With its end mark the text takes 10 of the 16 bytes.
            std::snprintf(colour, sizeof colour, "#ffffff%02x", static_cast<int>(s.alpha * 255));
            slots += sep + R"({"name": ")" + name + R"(", "bone": ")" + name + R"(", "attachment": ")" + name +
                     R"(", "color": ")" + colour + R"("})";
            skins += sep + "\"" + name + R"(": {")" + name + R"(": {"kind": "region", "size": [)" +
                     std::to_string(s.width) + ", " + std::to_string(s.height) + "]}}";
            ++i;
        }
        // Closes the lists opened above and adds one animation that holds the root at rotation 0
        // for two seconds, so the slots stay where kSlots puts them while it plays.
        folder_.write(skeleton, R"({"format": "skeleton", "version": 1, "bones": )" + bones + R"(], "slots": [)" +
                                    slots + R"(], "skins": {"default": {)" + skins +
                                    R"(}}, "animations": {"animation": {"bones": {"root": {"rotate": )"
                                    R"([{"time": 0, "value": 0}, {"time": 2, "value": 0}]}}}}})");
        // The page size given here must match the picture written just below, 128 x 32.
        folder_.write("animation/spa/skeleton.atlas",
                      R"({"format": "atlas", "version": 1, "pages": [{"file": "skeleton.png", "size": [128, 32], )"
                      R"("regions": [)" +
                          regions + "]}]}");
        picture("animation/spa/skeleton.png", 128, 32);
    }

    void writeTools() const {
        for (const char* tool : {"1_1", "1_2", "1_3", "1_4", "2_1", "2_2", "3_1", "4_1", "4_2", "4_3", "4_4", "5_1",
                                 "5_2", "6_1", "7_1"}) {
            picture(std::string("content/spa/tool/") + tool + ".png", 60, 100);
            // Wrapped in a string so that the text is compared, not the pointers. Tool 4_1 gets no
            // "_s" picture, as its picture in use goes by another name below.
            if (std::string(tool) != "4_1") picture(std::string("content/spa/tool/") + tool + "_s.png", 40, 60);
        }
        picture("content/spa/4/tweezers_s.png", 40, 60);  // the tweezers' picture in use
        picture("content/spa/6/mask.png", 60, 100);
        picture("content/spa/6/mask_brush_s1.png", 40, 60);
        picture("content/spa/brush/soft.png", 64, 64);
        picture("content/spa/brush/small.png", 24, 24);
    }

    void writeTargets() const {
        for (const char* bubble :
             {"content/spa/1/bubble1.png", "content/spa/1/bubble2.png", "content/spa/1/bubble3.png"})
            picture(bubble, 60, 60);
        // Same size as the slot in kSlots: overMask() adds mask pixels straight to the slot's
        // corner, one pixel to one design unit. Being opaque all over, the mask offers every grid
        // point.
        picture("content/spa/bubblerange2.png", 300, 100);
        picture("content/spa/washing_position2.png", 260, 300);
        for (const char* target : {"content/spa/cream1/1.png", "content/spa/cream2/1.png", "content/spa/cream3/1.png",
                                   "content/spa/facial_mask/1.png", "content/spa/wipe/1.png"})
            picture(target, 260, 300);
        picture("content/spa/dark_circles/1.png", 220, 40);
        // The one picture here made with alpha 0, so it is there to be loaded but shows nothing.
        picture("content/spa/dark_circles.png", 220, 40, 0);
    }

    void writeMiniGame() const {
        const std::string food = "content/spa/food/";
        // The game does not open without a readable picture here; one of the scene tests spoils
        // this very file to show it.
        picture(food + "2.png", 600, 760);
        picture(food + "1.png", 70, 70);
        picture(food + "table.png", 560, 200);
        picture(food + "Blender.png", 120, 160);
        picture(food + "Blender_cup.png", 100, 120);
        picture(food + "pour_cup.png", 100, 120);
        // Six fruits with two pictures each. The tests count on six, expecting five on the table
        // once one has gone into the blender.
        for (const char* fruit : {"apple", "banana", "cherry", "lemon", "orange", "strawberry"}) {
            picture(food + fruit + "_d.png", 80, 80);
            picture(food + fruit + "_s.png", 50, 50);
        }
        for (const char* loop : {"mix", "pour", "yogurt"}) {
            for (int frame = 1; frame <= 3; ++frame) picture(food + loop + std::to_string(frame) + ".png", 60, 60);
        }
        picture(food + "bowl2.png", 220, 120);
        for (const char* mix : {"fruit.png", "fruit2.png", "fruit3.png"}) picture(food + mix, 160, 80);
        picture(food + "yogurt_d.png", 80, 80);
        picture(food + "yogurt_u.png", 80, 80);
        picture(food + "bangzi.png", 20, 100);
        picture(food + "clock.png", 160, 170);
        picture(food + "Second hand.png", 10, 70);
    }

    void writeCloseUps() const {
        picture("content/spa/2/comedo.png", 60, 40);
        picture("content/spa/2/dish.png", 120, 60);
        picture("content/spa/black.png", 200, 200);
        for (const char* hand : {"content/spa/hand1.png", "content/spa/hand1_2.png", "content/spa/hand2.png"})
            picture(hand, 160, 120);
        picture("content/spa/glass.png", 220, 260);
        picture("content/spa/pus.png", 30, 30);
        picture("content/guide/1.png", 400, 300);
    }

    void writeSounds() const {
        // Silence is enough, because the tests compare the paths the player was asked to play and
        // not what is heard.
        for (const char* name :
             {"sound/spa/clock.mp3", "sound/spa/spa_shampo.mp3", "sound/spa/spa_water.mp3", "sound/spa/spa_nose.mp3",
              "sound/spa/spa_brow.mp3", "sound/spa/spa_mask.mp3", "sound/spa/spa_doudou.mp3",
              "sound/tool/Liquid mixing.mp3", "sound/tool/eyebrowclip_use.mp3", "sound/tool/Squeezing.mp3",
              "sound/tool/foam.mp3", "sound/tool/shower.mp3", "sound/tool/towel.mp3", "sound/tool/cream.mp3",
              "sound/tool/brush.mp3", "sound/tool/pick.mp3", "sound/ui/button_next.mp3", "sound/story/spa.mp3",
              "sound/bgm/spa.mp3"})
            sound(name);
    }

    std::string pack_;
    support::TempFolder folder_;
};
