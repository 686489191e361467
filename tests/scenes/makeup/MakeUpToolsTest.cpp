#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MakeUpPlay.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/helpers/CMVisibleRect.h"
#include "navigation/RouteTable.h"
#include "scenes/makeup/MakeUpScene.h"
#include "scenes/map/MapScene.h"
#include "support/Player.h"
#include "tools/core/OperateLogic.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolPageControl.h"
#include "widgets/Fingers.h"

using engine::Vec2;
using scenes::MakeUpScene;
using ::testing::Contains;
using ::testing::Not;

namespace {

// Design points on her face: left cheek, brow, lid, lash line and lips.
constexpr Vec2 kCheek{150, 400}, kBrow{175, 517}, kLid{170, 485}, kLashLine{167, 491}, kLips{251, 360};
// Both her eyes.
constexpr engine::Rect kEyes{120, 450, 270, 70};

// Both trays of the make-up table on the pack as it ships, every tool used once, in the order of its tray.
class MakeUpToolsTest : public ::testing::Test, protected MakeUpPlay {
protected:
    // What the tool shows when used, and where the test looks for it.
    enum class Shows {
        Paint,     // the canvas of `slot` takes paint where the tool is rubbed
        Worn,      // a tap, then a pick of the grid's second cell: her eyes change
        Recolour,  // a tap repaints the tools of its page in the tray
        Particle,  // while held, the tool's particle flies where it works
    };
    struct Use {
        int page, index;
        Shows shows;
        Vec2 tip;
        const char* slot;
        const char* sound;
    };

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startTheJavaPart());
        support::Player::Options options;
        options.frameSize = {640, 960};
        options.contentFolder = support::Player::builtPack();
        options.firstScene = [] {
            engine::FileUtils::getInstance()->setSearchPaths({"ui", "content", "studio", "sound", "particle"});
            framework::CMVisibleRect::setupVisibleRect(640, 960);
            engine::UserDefault::getInstance()->setBoolForKey(MakeUpScene::kDoneKey, false);
            navigation::RouteTable::set(navigation::Route::Map, scenes::MapScene::scene);
            return MakeUpScene::scene();
        };
        player = std::make_unique<support::Player>(options);
        fingers = std::make_unique<widgets_test::Fingers>(*player);
        stage = player.get();
        scene = player->waitFor<MakeUpScene>();
        ASSERT_NE(scene, nullptr);
        player->wait(kEntrance);
        closeGuide();
    }

    void TearDown() override {
        fingers.reset();
        player.reset();
        navigation::RouteTable::clear();
    }

    // Uses the tool as its row says; gives how many pixels of what it shows changed.
    int play(const Use& use) {
        turnTo(use.page);
        tools::Tool* held = tool(use.page, use.index);
        if (!held) return -1;
        switch (use.shows) {
            case Shows::Paint: {
                std::vector<uint8_t> before = canvasPixels(use.slot);
                MakeUpPlay::use(use.page, use.index, gripFor(held, use.tip));
                return pixelsChanged(before, canvasPixels(use.slot));
            }
            case Shows::Worn: {
                tapTool(use.page, use.index);
                if (!gridOpen()) return -1;
                std::vector<uint8_t> before = screenPixels(kEyes);
                pickCell(2);
                return pixelsChanged(before, screenPixels(kEyes));
            }
            case Shows::Recolour: {
                std::vector<uint8_t> before = trayPixels();
                tapTool(use.page, use.index);
                return pixelsChanged(before, trayPixels());
            }
            case Shows::Particle: {
                tools::OperateLogic* logic = held->getLogic();
                engine::ParticleSystem* particle = logic ? logic->getParticle() : nullptr;
                Vec2 start = centreOf(held->getNormalSprite());
                fingers->down(1, start);
                fingers->move(1, start + Vec2{0, 40});
                player->wait(0.4f);  // the tool comes up to the finger
                for (int step = 0; step < 10; ++step) fingers->move(1, onScreen(use.tip) + Vec2{step * 4.0f, 0});
                player->wait(0.5f);
                int flying = particle && particle->isVisible() ? static_cast<int>(particle->getParticleCount()) : 0;
                fingers->up(1, onScreen(use.tip));
                player->wait(0.6f);
                return flying;
            }
        }
        return -1;
    }

    // The tray as it is drawn, from its left edge to its right, over the height of its tools.
    std::vector<uint8_t> trayPixels() {
        engine::Vec2 middle = centreOf(tray());
        return screenPixels({0, middle.y - 120, 640, 240});
    }

    std::vector<uint8_t> screenPixels(const engine::Rect& rect) {
        engine::Ptr<engine::Image> image = player->readPixels(rect);
        return image ? std::vector<uint8_t>(image->getData(), image->getData() + image->getDataLen())
                     : std::vector<uint8_t>{};
    }

    void useAll(const std::vector<Use>& uses) {
        for (const Use& use : uses) {
            SCOPED_TRACE(testing::Message() << "(" << use.page << "," << use.index << ")");
            std::size_t mark = player->soundsPlayed().size();
            EXPECT_GT(play(use), 0) << "nothing shows";
            EXPECT_THAT(player->soundsPlayedSince(mark), Contains(use.sound));
            EXPECT_THAT(player->loopingEffects(), Not(Contains(use.sound)));
        }
    }

    std::unique_ptr<support::Player> player;
    std::unique_ptr<widgets_test::Fingers> fingers;
};

constexpr const char* kBrush = "sound/tool/brush.mp3";
constexpr const char* kPick = "sound/tool/pick.mp3";

TEST_F(MakeUpToolsTest, EveryPreparationToolShowsAndIsHeard) {
    useAll({
        {1, 1, Shows::Paint, kCheek, "modle/shadow", kBrush},
        {2, 1, Shows::Paint, kCheek, "modle/highlight", kBrush},
        {3, 1, Shows::Paint, kCheek, "modle/shadow", "sound/tool/cream.mp3"},
        {4, 1, Shows::Particle, kCheek, "", kBrush},
    });
}

TEST_F(MakeUpToolsTest, EveryMakeUpToolShowsAndIsHeard) {
    for (int page = 1; page <= MakeUpScene::kPrepPages; ++page) MakeUpPlay::use(page, 1);
    pressNext();
    ASSERT_TRUE(player->waitUntil([&] { return scene->isMakeupPhase(); }));
    player->wait(kEntrance);

    std::vector<Use> uses = {
        {1, 1, Shows::Particle, kForehead, "", "sound/tool/drops.mp3"},
        {1, 2, Shows::Worn, {}, "", kPick},
    };
    auto paint = [&](int page, int tools, Vec2 tip, const char* slot) {
        for (int index = 1; index <= tools; ++index) uses.push_back({page, index, Shows::Paint, tip, slot, kBrush});
    };
    paint(2, 4, kBrow, "modle/brow");
    paint(3, 4, kLashLine, "modle/eyeline");
    paint(4, 2, kLid, "modle/eyeshadow");
    paint(5, 4, kCheek, "modle/blush");
    // The lashes start in the first colour, so it is tapped last.
    for (int index : {2, 3, 4, 1}) uses.push_back({6, index, Shows::Recolour, {}, "", kPick});
    for (int index = 5; index <= 8; ++index)
        uses.push_back({6, index, Shows::Paint, kLashLine, "modle/eyelash", kBrush});
    paint(7, 8, kLips, "modle/lip");
    paint(8, 8, kLips, "modle/lip");
    useAll(uses);
}

}  // namespace
