#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FileUtils.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/helpers/CMVisibleRect.h"
#include "scenes/nail/FingerLayer.h"
#include "scenes/nail/NailController.h"
#include "scenes/nail/NailDecoSprite.h"
#include "support/Player.h"
#include "support/TempFolder.h"
#include "widgets/Fingers.h"

// Whatever the finger model needs that the pack does not hold yet, made in a folder searched after the game's own
// paths: plain pictures of the finished sizes, a particle of each kind and a one-bone hint armature. Only missing
// files are made, so the finished art is played as soon as it is there. The pictures the tests choose (stickers,
// patterns, gems) are the tests' own and always made.
class NailPack {
public:
    static constexpr const char* kStickerA = "nailtest/sticker_a.png";
    static constexpr const char* kStickerB = "nailtest/sticker_b.png";
    static constexpr const char* kGem = "nailtest/gem.png";
    static constexpr const char* kWideGem = "nailtest/wide_gem.png";
    static constexpr const char* kForm = "nailtest/form.png";
    static constexpr const char* kPolish = "nailtest/polish.png";
    static constexpr const char* kMissing = "nailtest/none.png";
    static constexpr engine::Size kFormSize{200, 300};

    const std::string& fillGaps(const std::string& pack) {
        pack_ = pack;
        picture(scenes::FingerLayer::kFinger, 374, 760);
        picture(scenes::FingerLayer::kNailRect, 240, 380);
        picture(scenes::FingerLayer::kFirstStencil, 240, 380);
        picture(scenes::FingerLayer::kShadow, 200, 120, 40);
        picture(scenes::FingerLayer::kClearSticker, 240, 380, 0);
        picture(scenes::FingerLayer::kRemover, 90, 220);
        picture(scenes::FingerLayer::kRemoverTip, 40, 60);
        picture(scenes::FingerLayer::kScribbleHint, 60, 60);
        picture(scenes::FingerLayer::kEraseBrush, 48, 48);
        particle(scenes::FingerLayer::kTouchParticle, "");
        particle(scenes::FingerLayer::kPlaceParticle, R"("duration": 0.3, )");
        armature();
        for (const char* own : {kStickerA, kStickerB, kPolish}) write(own, 240, 380, 255);
        write(kGem, 40, 40, 255);
        write(kWideGem, 120, 40, 255);
        write(kForm, static_cast<int>(kFormSize.width), static_cast<int>(kFormSize.height), 255);
        return folder_.path();
    }

    // A plain picture in any folder.
    static void write(const support::TempFolder& folder, const std::string& name, int width, int height,
                      uint8_t alpha) {
        std::vector<uint8_t> bytes(static_cast<std::size_t>(width * height) * 4, alpha);
        engine::Ptr<engine::Image> image = engine::Image::create();
        folder.write(name, "");
        EXPECT_TRUE(image->initWithRawData(bytes.data(), bytes.size(), width, height));
        EXPECT_TRUE(image->saveToFile(folder / name, false));
    }

private:
    bool missing(const std::string& name) const { return !std::filesystem::exists(pack_ + name); }
    void write(const std::string& name, int width, int height, uint8_t alpha) const {
        write(folder_, name, width, height, alpha);
    }
    void picture(const std::string& name, int width, int height, uint8_t alpha = 255) const {
        if (missing(name)) write(name, width, height, alpha);
    }

    void particle(const std::string& name, const std::string& extra) const {
        if (!missing(name)) return;
        write("particle/nailtest_dot.png", 8, 8, 255);
        folder_.write(name, R"({"format": "particles", "version": 1, "texture": "nailtest_dot.png", )" + extra +
                                R"("maxParticles": 10, "life": [0.5, 0], "startSize": [8, 0], )"
                                R"("startColor": "#ffffffff", "endColor": "#ffffff00"})");
    }

    void armature() const {
        const std::string file = scenes::FingerLayer::kHandMotion;
        if (!missing(file)) return;
        write("animation/hand_motion/hand.png", 80, 80, 255);
        folder_.write(file, R"({"format": "armature", "version": 1, "armatures": [{"name": "hand_motion", )"
                            R"("bones": [{"name": "hand", "displays": [{"image": "hand.png"}]}], )"
                            R"("movements": [{"name": "zoom", "frames": 30, "loop": true, "bones": {}}]}]})");
    }

    std::string pack_;
    support::TempFolder folder_;
};

// A bare scene on a 640 x 960 frame, where design points are world points, with the nail pictures at hand. Every
// test starts with an empty registry, no decoration held and the zoom hint still to come.
class NailStage : public ::testing::Test {
protected:
    void SetUp() override {
        support::Player::Options options;
        options.designSize = {640, 960};
        options.firstScene = [this] {
            auto* files = engine::FileUtils::getInstance();
            const std::string& fixture = pack.fillGaps(files->getContentRoot());
            files->setSearchPaths({"ui", "content", "studio", "sound", "particle", fixture});
            framework::CMVisibleRect::setupVisibleRect(640, 960);
            return engine::Scene::create();
        };
        player = std::make_unique<support::Player>(options);
        ASSERT_TRUE(player->isReady());
        fingers = std::make_unique<widgets_test::Fingers>(*player);
        scenes::NailDecoSprite::isHasDecoSelect = false;
        scenes::FingerLayer::_bFirstTips = true;
    }

    void TearDown() override {
        scenes::NailController::getInstance()->clearData();
        fingers.reset();
        player.reset();
    }

    engine::Scene* stage() const { return player->runningScene(); }

    // The finger's model from the registry, on stage.
    scenes::FingerLayer* showFinger(scenes::FingerLayer::FingerType type = scenes::FingerLayer::Index) const {
        scenes::FingerLayer* finger = scenes::NailController::getInstance()->findFingerLayer(type);
        if (finger && !finger->getParent()) stage()->addChild(finger);
        player->step();
        return finger;
    }

    static engine::Vec2 worldMiddle(const engine::Node* node) {
        return node->convertToWorldSpace({node->getContentSize().width / 2, node->getContentSize().height / 2});
    }

    // Pixels of the picture whose alpha is above zero.
    static int coveredPixels(engine::RenderTexture* canvas) {
        engine::Ptr<engine::Image> image(canvas->newImage());
        int covered = 0;
        const uint8_t* data = image->getData();
        for (std::size_t i = 0; i < static_cast<std::size_t>(image->getWidth() * image->getHeight()); ++i) {
            if (data[i * 4 + 3] > 0) ++covered;
        }
        return covered;
    }

    NailPack pack;
    std::unique_ptr<support::Player> player;
    std::unique_ptr<widgets_test::Fingers> fingers;
};
