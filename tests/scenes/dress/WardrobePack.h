#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/Image.h"
#include "scenes/ShellPack.h"
#include "support/TempFolder.h"

// A stand-in wardrobe searched before the real pack: a model whose every slot is a plain quad of its own, item
// pictures and icons of every category in the numbers the scene counts, four hair styles and the Next button's
// sound, which the spa's art brings. The scene's own layout, sounds and sparkles still come from the real pack, so
// the tests play them as they ship.
class WardrobePack {
public:
    struct Slot {
        const char* name;
        engine::Vec2 centre;  // in the skeleton's space
        engine::Size size;
    };
    static constexpr Slot kSlots[] = {
        {"model/model", {0, 450}, {180, 860}},  {"socks", {0, 120}, {120, 160}},
        {"shoes", {0, 40}, {140, 70}},          {"botum", {0, 420}, {200, 220}},
        {"top", {0, 600}, {200, 200}},          {"dress", {0, 500}, {240, 440}},
        {"bag", {140, 420}, {90, 90}},          {"necklace", {0, 690}, {90, 60}},
        {"earring", {-40, 790}, {20, 40}},      {"hair", {0, 820}, {200, 260}},
        {"model/makeup", {0, 800}, {120, 120}},
    };
    static constexpr int kHairStyles = 4;
    // What the make-up step hands on: red above, blue below, so that a face upside down shows.
    static constexpr const char* kFace = "content/test/face.png";
    static constexpr int kFaceSize = 120;

    WardrobePack() {
        writeModel();
        for (const char* category : {"top", "botum", "dress"}) writeCategory(category, 16);
        for (const char* category : {"shoes", "socks", "necklace", "earring", "bag"}) writeCategory(category, 12);
        for (int style = 1; style <= kHairStyles; ++style) {
            picture("content/dress_big/hair/" + std::to_string(style) + ".png", 8, 8);
        }
        folder_.write("sound/ui/button_next.mp3", ShellPack::silentMp3(0.3));
        writeFace();
    }

    const std::string& path() const { return folder_.path(); }

    // NAME.json, NAME.atlas and NAME.png: one bone, and each slot a quad with a region of its own.
    static void writeSkeleton(const support::TempFolder& folder, const std::string& name, std::span<const Slot> slots) {
        ShellPack::picture(folder, name + ".png", 16, 16);
        std::string regions, slotList, skin;
        for (const Slot& slot : slots) {
            std::string slotName = slot.name;
            std::string separator = regions.empty() ? "" : ", ";
            regions += separator + R"({"name": ")" + slotName + R"(", "xy": [0, 0], "size": [16, 16]})";
            slotList +=
                separator + R"({"name": ")" + slotName + R"(", "bone": "root", "attachment": ")" + slotName + R"("})";
            skin += separator + "\"" + slotName + R"(": {")" + slotName + R"(": {"kind": "region", "x": )" +
                    std::to_string(slot.centre.x) + R"(, "y": )" + std::to_string(slot.centre.y) + R"(, "size": [)" +
                    std::to_string(slot.size.width) + ", " + std::to_string(slot.size.height) + "]}}";
        }
        std::string page = std::filesystem::path(name).filename().string() + ".png";
        folder.write(name + ".atlas", R"({"format": "atlas", "version": 1, "pages": [{"file": ")" + page +
                                          R"(", "size": [16, 16], "regions": [)" + regions + "]}]}");
        folder.write(name + ".json", R"({"format": "skeleton", "version": 1, "bones": [{"name": "root"}], "slots": [)" +
                                         slotList + R"(], "skins": {"default": {)" + skin +
                                         R"(}}, "animations": {"animation": {"bones": {"root": {"rotate": [)"
                                         R"({"time": 0, "value": 0}, {"time": 1, "value": 0}]}}}}})");
    }

    static std::string item(const std::string& category, int number) {
        return "content/dress_big/" + category + "/" + std::to_string(number) + ".png";
    }

    void picture(const std::string& name, int width, int height) const {
        ShellPack::picture(folder_, name, width, height);
    }

private:
    void writeCategory(const std::string& category, int count) const {
        for (int number = 1; number <= count; ++number) {
            picture(item(category, number), 8, 8);
            picture("content/dress/" + category + "/" + std::to_string(number) + ".png", 100, 100);
        }
    }

    void writeFace() const {
        std::vector<uint8_t> bytes;
        for (int y = 0; y < kFaceSize; ++y) {
            for (int x = 0; x < kFaceSize; ++x) {
                bool top = y < kFaceSize / 2;
                bytes.insert(bytes.end(), {uint8_t(top ? 255 : 0), 0, uint8_t(top ? 0 : 255), 255});
            }
        }
        engine::Ptr<engine::Image> image = engine::Image::create();
        folder_.write(kFace, "");
        EXPECT_TRUE(image->initWithRawData(bytes.data(), bytes.size(), kFaceSize, kFaceSize));
        EXPECT_TRUE(image->saveToFile(folder_ / kFace, false));
    }

    void writeModel() const { writeSkeleton(folder_, "animation/dress/skeleton", kSlots); }

    support::TempFolder folder_;
};
