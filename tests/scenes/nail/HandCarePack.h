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

// Pictures and silent sounds under the hand care's names wherever the pack has none yet, and care layers of a
// known make-up in a folder of their own, searched first.
//
// A care layer is a 600 x 600 picture centred on the hand at (320, 350), so its lower left corner stands at
// (20, 50). It holds two blocks: one of `rubbed` pixels that the tests rub away, growing upwards from kRubCorner
// in rows kRubWidth wide, and one of `kept` pixels in the picture's top right corner, out of the tools' way. Once
// the first is gone, kept / (rubbed + kept) of the layer is left.
class HandCarePack {
public:
    static constexpr int kLayerSide = 600;
    static constexpr engine::Vec2 kLayerCorner{20, 50};
    static constexpr engine::Vec2 kRubCorner{200, 250};
    static constexpr int kRubWidth = 70;
    static constexpr int kKeptWidth = 100;

    const std::string& fillGaps(const std::string& pack) {
        pack_ = pack;
        gap("content/bg/nailbg.png", 640, 960);
        gap("content/nailpreset/hand1.png", 300, 500);
        gap("ui/studio_ui/hand/1.png", 640, 150);
        gap("content/pen/del_empty_brush.png", 48, 48);
        for (const char* tool : {"1_s", "2_s", "2_s1", "3_s"}) {
            gap(std::string("content/nailpreset/ui/") + tool + ".png", 90, 130);
        }
        for (const char* name : {"sound/bgm/makeup.mp3", "sound/nail/Nail Guide.mp3", "sound/nail/mojia.mp3",
                                 "sound/nail/zhijiadao.mp3", "sound/nail/xiejia.mp3", "sound/tool/spray_use.mp3",
                                 "sound/tool/paint_use.mp3", "sound/ui/button_next.mp3"}) {
            if (missing(name)) gaps_.write(name, ShellPack::silentMp3(1));
        }
        return gaps_.path();
    }

    // Care layers 1 to 3 of that make-up; gives their folder.
    const std::string& layers(int rubbed, int kept) const {
        for (int step = 1; step <= 3; ++step) {
            writeLayer("content/nailpreset/" + std::to_string(step) + ".png", rubbed, kept);
        }
        return layers_.path();
    }

    // A plain picture found before the pack's own.
    void picture(const std::string& name, int width, int height) const {
        ShellPack::picture(layers_, name, width, height);
    }

    // A file found before the pack's own: a picture that does not load, a layout without widgets, ...
    void replace(const std::string& name, const std::string& content) const { layers_.write(name, content); }

private:
    bool missing(const std::string& name) const { return !std::filesystem::exists(pack_ + name); }

    void gap(const std::string& name, int width, int height) const {
        if (missing(name)) ShellPack::picture(gaps_, name, width, height);
    }

    // Rows run from the top, the layout's y from the bottom.
    void writeLayer(const std::string& name, int rubbed, int kept) const {
        std::vector<uint8_t> bytes(static_cast<std::size_t>(kLayerSide * kLayerSide) * 4, 0);
        auto paint = [&](int x, int row) {
            std::size_t at = (static_cast<std::size_t>(row) * kLayerSide + x) * 4;
            bytes[at] = 210, bytes[at + 1] = 160, bytes[at + 2] = 120, bytes[at + 3] = 255;
        };
        const int rubX = static_cast<int>(kRubCorner.x - kLayerCorner.x);
        const int rubBottom = static_cast<int>(kRubCorner.y - kLayerCorner.y);
        for (int i = 0; i < rubbed; ++i) paint(rubX + i % kRubWidth, kLayerSide - 1 - rubBottom - i / kRubWidth);
        for (int i = 0; i < kept; ++i) paint(kLayerSide - kKeptWidth + i % kKeptWidth, i / kKeptWidth);
        engine::Ptr<engine::Image> image = engine::Image::create();
        layers_.write(name, "");
        EXPECT_TRUE(image->initWithRawData(bytes.data(), bytes.size(), kLayerSide, kLayerSide));
        EXPECT_TRUE(image->saveToFile(layers_ / name, false));
    }

    std::string pack_;
    support::TempFolder gaps_;
    support::TempFolder layers_;
};
