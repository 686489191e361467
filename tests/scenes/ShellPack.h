#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/Image.h"
#include "support/SilentWav.h"
#include "support/TempFolder.h"

// A small pack of plain pictures, silent sounds and bare layouts under the names the splash, home and story screens
// ask for, so that their tests play the screens' behaviour whatever the finished art looks like.
class ShellPack {
public:
    static constexpr double kNarrationSeconds = 5;

    ShellPack() {
        writeScreens();
        writeDialogs();
        writeSounds();
    }

    const std::string& path() const { return folder_.path(); }
    const support::TempFolder& folder() const { return folder_; }

    void picture(const std::string& name, int width, int height) const { picture(folder_, name, width, height); }

    // A plain light grey picture of that size in any folder.
    static void picture(const support::TempFolder& folder, const std::string& name, int width, int height) {
        std::vector<uint8_t> bytes(static_cast<std::size_t>(width * height) * 4, 200);
        engine::Ptr<engine::Image> image = engine::Image::create();
        folder.write(name, "");
        EXPECT_TRUE(image->initWithRawData(bytes.data(), bytes.size(), width, height));
        EXPECT_TRUE(image->saveToFile(folder / name, false));
    }

    // A layout whose root holds these widgets (a JSON list).
    void layout(const std::string& name, const std::string& children = "[]") const {
        folder_.write(name, R"({"format": "layout", "version": 1, "size": [640, 960], "root": {"type": "Node", )"
                            R"("name": "root", "children": )" +
                                children +
                                R"(}, "animations": [{"name": "in", "from": 0, "to": 10}, )"
                                R"({"name": "standby", "from": 11, "to": 20}]})");
    }

    // Frames of an MPEG audio stream that say nothing: the music decoder goes by the name and wants MP3 for ".mp3".
    static std::string silentMp3(double seconds) {
        constexpr int kFrameBytes = 417;  // 128 kbit/s at 44.1 kHz
        constexpr double kFramesPerSecond = 44100.0 / 1152;
        std::string frame(kFrameBytes, '\0');
        frame[0] = '\xFF';
        frame[1] = '\xFB';
        frame[2] = '\x90';
        frame[3] = '\x64';
        std::string stream;
        for (int i = 0; i < static_cast<int>(seconds * kFramesPerSecond); ++i) stream += frame;
        return stream;
    }

    static std::string button(const std::string& name, int x, int y) {
        return R"({"type": "Button", "name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " +
               std::to_string(y) + R"(], "images": {"normal": "content/test/button.png"}})";
    }

private:
    void writeScreens() const {
        picture("content/test/button.png", 100, 80);
        for (const char* name :
             {"content/home/play.png", "content/home/rate.png", "content/home/logo.png",
              "content/ui/btn_PrivacyPolicy.png", "content/story/skip.png", "content/rate/why.png"}) {
            picture(name, 90, 90);
        }
        for (const char* name : {"content/story/1.png", "content/story/2.png", "content/story/3.png"}) {
            picture(name, 600, 260);
        }
        layout("ui/loading.csb");
        layout("studio/ui/empty.csb");
        layout("ui/empty.csb");
    }

    void writeDialogs() const {
        layout("ui/popup.csb", "[" + button("btn_yes", 200, 400) + ", " + button("btn_no", 440, 400) + "]");
        layout("ui/rateus.csb", "[" + button("btn_yes", 200, 400) + ", " + button("btn_notnow", 440, 400) + "]");
    }

    void writeSounds() const {
        for (const char* name :
             {"sound/title.wav", "sound/play.mp3", "sound/ui/button_common.mp3", "sound/ui/button_common1.mp3"}) {
            folder_.write(name, support::silentWav(0.5));
        }
        folder_.write("bgm/map.mp3", silentMp3(2));
        for (const char* name : {"sound/story/story1.mp3", "sound/story/story2.mp3", "sound/story/story3.mp3"}) {
            folder_.write(name, support::silentWav(kNarrationSeconds));
        }
    }

    support::TempFolder folder_;
};
