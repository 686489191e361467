#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "../ShellPack.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/Image.h"
#include "support/TempFolder.h"

// Whatever the feeding table needs that the pack does not hold yet: plain pictures, silent sounds, small particle
// files and a baby of the three slots the scene looks at, so that its tests play the scene whatever the art looks
// like. Only missing files are made, so the finished art is played as soon as it is there. The baby stands where
// the scene puts her, (320, -160): her dress is x 220..420, y 420..580 and her mouth x 290..350, y 615..645.
class FoodPack {
public:
    struct SlotPlace {
        const char* name;
        float x, y;           // the slot's middle, in the skeleton's space
        float width, height;  // its region's size
    };
    static constexpr SlotPlace kSlots[] = {
        {"dress", 0, 660, 200, 160},
        {"apron", 0, 660, 180, 140},
        {"1/mouth_1", 0, 790, 60, 30},
    };

    // Fills in below `pack` (the content root, ending in "/") what it lacks. Gives the fixture's folder, to be
    // searched after the game's own paths.
    const std::string& fillGaps(const std::string& pack) {
        pack_ = pack;
        writeBaby({std::begin(kSlots), std::end(kSlots)});
        writePictures();
        writeParticles();
        writeSounds();
        return folder_.path();
    }

    // A baby without the slots the scene needs, in a folder of its own to be searched before the pack.
    static void writeBareBaby(const support::TempFolder& folder) {
        FoodPack bare;
        bare.pack_ = "/nonexistent/";
        bare.writeBaby({{"body", 0, 500, 200, 300}});
        for (const char* file : {"skeleton.json", "skeleton.atlas", "skeleton.png"}) {
            std::string name = std::string("animation/eat/2/") + file;
            folder.write(name, support::TempFolder::read(bare.folder_ / name));
        }
    }

private:
    bool missing(const std::string& name) const { return !std::filesystem::exists(pack_ + name); }

    void picture(const std::string& name, int width, int height) const {
        if (missing(name)) ShellPack::picture(folder_, name, width, height);
    }

    void sound(const std::string& name) const {
        if (missing(name)) folder_.write(name, ShellPack::silentMp3(1));
    }

    // One 8 x 8 region a slot, stretched over the slot's quad; four animations that keep every bone still.
    void writeBaby(const std::vector<SlotPlace>& places) const {
        const std::string skeleton = "animation/eat/2/skeleton.json";
        if (!missing(skeleton)) return;
        std::string regions, slots, skins, bones = R"([{"name": "root"})";
        int i = 0;
        for (const SlotPlace& s : places) {
            std::string name = s.name, sep = i ? ", " : "";
            regions += sep + R"({"name": "r)" + std::to_string(i) + R"(", "xy": [)" + std::to_string(1 + i * 10) +
                       R"(, 1], "size": [8, 8]})";
            bones += R"(, {"name": "b)" + std::to_string(i) + R"(", "parent": "root", "x": )" + std::to_string(s.x) +
                     R"(, "y": )" + std::to_string(s.y) + "}";
            slots += sep + R"({"name": ")" + name + R"(", "bone": "b)" + std::to_string(i) + R"(", "attachment": "a"})";
            skins += sep + "\"" + name + R"(": {"a": {"kind": "region", "region": "r)" + std::to_string(i) +
                     R"(", "size": [)" + std::to_string(s.width) + ", " + std::to_string(s.height) + "]}}";
            ++i;
        }
        std::string still = R"({"bones": {"root": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 0}]}}})";
        folder_.write(skeleton, R"({"format": "skeleton", "version": 1, "bones": )" + bones + R"(], "slots": [)" +
                                    slots + R"(], "skins": {"default": {)" + skins + R"(}}, "animations": {"daiji": )" +
                                    still + R"(, "chi": )" + still + R"(, "chi2": )" + still + R"(, "jujue": )" +
                                    still + "}}");
        folder_.write("animation/eat/2/skeleton.atlas",
                      R"({"format": "atlas", "version": 1, "pages": [{"file": "skeleton.png", "size": [64, 16], )"
                      R"("regions": [)" +
                          regions + "]}]}");
        ShellPack::picture(folder_, "animation/eat/2/skeleton.png", 64, 16);
    }

    void writePictures() const {
        picture("content/eat/bg.jpg", 720, 1140);
        picture("content/eat/table.png", 640, 300);
        picture("content/eat/apron.png", 160, 130);
        picture("content/pen/del_empty_brush.png", 40, 40);
        const std::string apple = "content/eat/apple/", ice = "content/eat/ice/";
        const std::string milk = "content/eat/milk/", corn = "content/eat/cornflakes/";
        for (const char* name : {"apple_1.png", "apple_2.png", "apple_3.png"}) picture(apple + name, 140, 150);
        for (const char* name : {"ice.png", "ice_1.png", "cup.png"}) picture(ice + name, 90, 170);
        picture(ice + "1.png", 110, 70);
        picture(ice + "ice_2.png", 120, 120);
        picture(milk + "milk_bottle.png", 90, 200);
        for (const char* name : {"milk_powde_4.png", "milk.png", "cap.png"}) picture(milk + name, 70, 150);
        for (const char* name : {"milk_powder.png", "milk_powder_1.png", "kettle.png", "kettle_1.png"})
            picture(milk + name, 130, 130);
        for (const char* name : {"milk_powde_2.png", "milk_powde_3.png", "water.png"}) picture(milk + name, 30, 60);
        picture(milk + "waterlogging.png", 150, 150);
        picture(corn + "bowl.png", 200, 110);
        picture(corn + "bowl0_1.png", 200, 110);
        for (const char* name : {"cornflakes.png", "mixture_1.png", "mixture_2.png", "mixture_3.png"})
            picture(corn + name, 180, 60);
        for (const char* name : {"corn_flakes.png", "corn_flakes_1.png", "milkbox_1.png", "milkbox_2.png", "spoon.png"})
            picture(corn + name, 100, 150);
        for (const char* name : {"milk0.png", "milk1.png", "milk2.png"}) picture(corn + name, 30, 60);
        picture("content/eat/flake.png", 12, 12);
    }

    void writeParticles() const {
        for (const char* name : {"content/eat/apple/peel.plist", "content/eat/ice/poursugar.plist",
                                 "content/eat/cornflakes/poursugar.plist"}) {
            if (!missing(name)) continue;
            folder_.write(name, R"({"format": "particles", "version": 1, "texture": "../flake.png", )"
                                R"("maxParticles": 20, "life": [0.5, 0.1], "startSize": [8, 2], )"
                                R"("startColor": "#ffffffff", "endColor": "#ffffff00"})");
        }
    }

    void writeSounds() const {
        for (const char* name :
             {"sound/bgm/map&feed.mp3", "sound/guide/guide feed.mp3", "sound/effect/baby1.mp3",
              "sound/effect/baby2.mp3", "sound/effect/baby3.mp3", "sound/effect/baby4.mp3",
              "sound/ui/button_common2.mp3", "sound/eating.mp3", "sound/food/drink.mp3", "sound/effect/after eat.mp3",
              "sound/food/add powder.mp3", "sound/food/add water.mp3", "sound/food/stir the batter.mp3"})
            sound(name);
    }

    std::string pack_;
    support::TempFolder folder_;
};
