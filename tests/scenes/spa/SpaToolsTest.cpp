#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "SpaPlay.h"
#include "engine/graphics/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "scenes/spa/SpaScene.h"
#include "tools/core/OperateLogic.h"
#include "tools/core/Tool.h"

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

class SpaToolsTest : public SpaPlay {
protected:
    // Her face, where every tool of the spa leaves its mark.
    static constexpr engine::Rect kFace{200, 400, 300, 400};

    // Pixels of the face that differ, by more than a faint shimmer in some channel, from what `before` showed.
    int changedOnTheFace(const engine::Image& before) {
        engine::Ptr<engine::Image> now = player->readPixels(kFace);
        if (!now || now->getDataLen() != before.getDataLen()) return -1;
        constexpr int kShimmer = 12;
        int changed = 0;
        for (std::size_t i = 0; i < now->getDataLen(); i += 4) {
            for (std::size_t channel = 0; channel < 3; ++channel) {
                if (std::abs(now->getData()[i + channel] - before.getData()[i + channel]) > kShimmer) {
                    ++changed;
                    break;
                }
            }
        }
        return changed;
    }
};

// Each tool of the tray, used once in the order a child meets them on the pack as it ships, shows on her face and
// is heard: its loop while it works, or the sound of what it sets off; no loop outlives the tool.
TEST_F(SpaToolsTest, EveryToolChangesHerFaceAndIsHeard) {
    std::vector<std::string> standIns;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(pack.path())) {
        if (entry.is_regular_file()) standIns.push_back(std::filesystem::relative(entry.path(), pack.path()));
    }
    ASSERT_THAT(standIns, IsEmpty()) << "files the spa loads and the pack lacks";
    waitForTheTray();

    // Plays a gesture and gives how many pixels of her face it changed.
    auto onFace = [&](std::function<void()> gesture) {
        return [this, gesture] {
            engine::Ptr<engine::Image> before = player->readPixels(kFace);
            if (!before) return -1;
            gesture();
            return changedOnTheFace(*before);
        };
    };
    auto rubOver = [&](int page, int index, const char* slotName, int moves) {
        return onFace([=, this] { stroke(page, index, zigzag(slotRect(slotName), moves)); });
    };
    auto squeezeASpot = [&] {
        stroke(3, 1, restAt(middle(slotRect("acne4"))));
        player->pinch(middle(slotRect("acne4")), 240, 60);
        player->wait(1.2f);
    };
    auto applyAndPeelTheStrip = [&] {
        stroke(2, 1, restAt(middle(slotRect("nosepaste2"))));
        player->wait(0.7f);
        fingers->tap(middle(slotRect("nosepaste2")));
        player->wait(1.0f);
    };
    // A face already dry and with open eyes shows the towel only by what flies from it while it pats.
    auto patWithTheTowel = [&] {
        turnTo(4);
        tools::Tool* towel = tool(4, 4);
        if (!towel) return -1;
        liftOut(towel);
        player->wait(0.4f);  // the towel comes up to the finger
        for (engine::Vec2 point : zigzag(slotRect("washing_position2"), 10)) fingers->move(1, fingerFor(towel, point));
        player->wait(0.5f);
        engine::ParticleSystem* flying = towel->getLogic() ? towel->getLogic()->getParticle() : nullptr;
        int count = flying && flying->isVisible() ? static_cast<int>(flying->getParticleCount()) : 0;
        fingers->up(1, fingerFor(towel, middle(slotRect("washing_position2"))));
        player->wait(0.6f);
        return count;
    };
    struct Use {
        const char* tool;
        std::function<int()> shows;  // plays the tool; gives how much of what it shows changed
        const char* sound;
        int least;
    };
    const Use uses[] = {
        {"shampoo", onFace([&] { stroke(1, 1, overMask("bubblerange2", 40)); }), "sound/tool/foam.mp3", 2000},
        {"face wash", onFace([&] { stroke(1, 2, overMask("washing_position2", 30)); }), "sound/tool/foam.mp3", 2000},
        {"scrub", onFace([&] { stroke(1, 3, overMask("washing_position2", 30)); }), "sound/tool/foam.mp3", 2000},
        {"shower", rubOver(1, 4, "washing_position2", 30), "sound/tool/shower.mp3", 2000},
        {"nose strip", onFace(applyAndPeelTheStrip), "sound/spa/spa_nose.mp3", 200},
        {"towel", rubOver(2, 2, "washing_position2", 20), "sound/tool/towel.mp3", 2000},
        {"acne needle", onFace(squeezeASpot), "sound/tool/Squeezing.mp3", 50},
        {"tweezers", onFace([&] { stroke(4, 1, restAt(middle(slotRect("mixbrow3"))), 11.5f); }),
         "sound/tool/eyebrowclip_use.mp3", 50},
        {"cream A", rubOver(4, 2, "1", 20), "sound/tool/cream.mp3", 2000},
        {"cream B", rubOver(4, 3, "2", 20), "sound/tool/cream.mp3", 2000},
        {"second towel", patWithTheTowel, "sound/tool/towel.mp3", 1},
        {"eye cream", rubOver(5, 1, "blackeye2", 20), "sound/tool/cream.mp3", 500},
        {"cream C", rubOver(5, 2, "3", 20), "sound/tool/cream.mp3", 2000},
        {"face wipe", rubOver(7, 1, "facial_mask2", 20), "sound/tool/towel.mp3", 2000},
        {"mask brush", onFace([&] {
             winMiniGame();
             spreadMask(scenes::SpaScene::kMaskStrokesToFinish + 10);
         }),
         "sound/tool/brush.mp3", 2000},
    };
    for (const Use& use : uses) {
        SCOPED_TRACE(use.tool);
        player->wait(scenes::SpaScene::kVoiceGap);  // the model may speak again
        std::size_t mark = player->soundsPlayed().size();
        EXPECT_GE(use.shows(), use.least);
        EXPECT_THAT(player->soundsPlayedSince(mark), Contains(use.sound));
        EXPECT_THAT(player->loopingEffects(), Not(Contains(use.sound)));
    }
}

}  // namespace
