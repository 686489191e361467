// The ranking show laid over a scene, played on the real pack: the parade, the podium's climb and the end.
#include "scenes/vote/EndingLayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FileUtils.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "framework/helpers/CMVisibleRect.h"
#include "support/Player.h"

using scenes::EndingLayer;
using support::Player;

namespace {

// These times count from startAnimation(), so a test has to call it before it waits on them. With
// steps 1.8 s apart, the last swap has settled at kPodiumIn + 2 * 1.8 + 1, that is 4.6 s after
// kPodiumIn.
constexpr float kPodiumIn = EndingLayer::kParadeSeconds + 1;
// Three steps 1.8 s apart, each settled a second after it starts.
constexpr float kLastSwap = kPodiumIn + 2 * EndingLayer::kStepInterval + 1;
constexpr float kEnd = kLastSwap + EndingLayer::kLastStepToEnd;
// Slack in seconds on either side of a moment: checks run this long before or after it, so that
// they don't hang on the exact frame in which a change falls.
constexpr float kMargin = 0.2f;

class EndingLayerTest : public ::testing::Test {
protected:
    // A fatal failure in here makes GoogleTest skip the test body, so the tests may take a ready
    // player for granted.
    void SetUp() override {
        Player::Options options;
        options.firstScene = [this] {
            // Set before the button is created, so that a picture missing for the scene itself is
            // recorded as well.
            engine::FileUtils::getInstance()->setMissObserver(
                [this](const std::string& name) { misses.push_back(name); });
            auto* scene = engine::Scene::create();
            beneath = engine::ui::Button::create("content/rank/1st.png");
            beneath->setPosition({320, 480});
            beneath->setScale(8);
            beneath->addTouchEventListener([this](engine::ui::Widget*, engine::ui::TouchEventType type) {
                // Counting just the Ended event makes one tap count once, not once more for its
                // press.
                if (type == engine::ui::TouchEventType::Ended) ++tapsBeneath;
            });
            scene->addChild(beneath.get());
            return scene;
        };
        player = std::make_unique<Player>(options);
        ASSERT_TRUE(player->isReady());
        player->step();
    }

    // Returns null when the overlay can't be created, so callers assert before use. Order 10 puts
    // it above the button, which is added without an order. The pointer is not an owning one: a
    // test that looks at the overlay after its removal holds it in a Ptr.
    EndingLayer* layOver() {
        EndingLayer* overlay = EndingLayer::create();
        if (!overlay) return nullptr;
        player->runningScene()->addChild(overlay, 10);
        return overlay;
    }

    // Tells a plate by texture identity, which relies on the cache handing out the same texture
    // for the same path. An unknown picture gives "?", so it shows up in a failed comparison of
    // names.
    static std::string nameOf(engine::Sprite* plate) {
        auto* cache = engine::Director::getInstance()->getTextureCache();
        for (const char* name : EndingLayer::kNames) {
            if (plate->getTexture() == cache->addImage("content/rank/" + std::string(name) + ".png")) return name;
        }
        return "?";
    }

    // Index 0 is the top of the podium.
    std::vector<std::string> podium(const EndingLayer& overlay) const {
        std::vector<std::string> names;
        for (const auto& plate : overlay.getNames()) names.push_back(nameOf(plate.get()));
        return names;
    }

    bool onStage(EndingLayer* overlay) const { return overlay->getParent() != nullptr; }

    std::unique_ptr<Player> player;
    std::vector<std::string> misses;  // what the pack lacks
    engine::Ptr<engine::ui::Button> beneath;
    int tapsBeneath = 0;
};

TEST_F(EndingLayerTest, TheLastContestantClimbsToTheTopAndTheShowEndsOnce) {
    // The Ptr keeps the overlay alive once it has left the scene, so the checks after the end can
    // still read it.
    engine::Ptr<EndingLayer> overlay(layOver());
    ASSERT_TRUE(overlay);
    int ends = 0;
    overlay->setEndFunction([&] { ++ends; });
    overlay->startAnimation();
    // Talisha starts at index 3. Three swaps take her to index 0 and push each of the others down
    // by one place.
    EXPECT_EQ(podium(*overlay), (std::vector<std::string>{"vivien", "emma", "doreen", "talisha"}));

    player->wait(kPodiumIn + kMargin);
    EXPECT_EQ(overlay->getRankIndex(), 3) << "the first step is still under way";
    EXPECT_NEAR(overlay->getPodium()->getPositionX(), 320 + framework::CMVisibleRect::getDesignOffset().x, 1);

    player->wait(kLastSwap - kPodiumIn);
    EXPECT_EQ(overlay->getRankIndex(), 0);
    EXPECT_EQ(podium(*overlay), (std::vector<std::string>{"talisha", "vivien", "emma", "doreen"}));
    // The plates stand where the names started: top to bottom, 60 points apart.
    for (std::size_t k = 1; k < overlay->getNames().size(); ++k) {
        EXPECT_NEAR(overlay->getNames()[k - 1]->getPositionY() - overlay->getNames()[k]->getPositionY(), 60, 0.5f);
    }

    // The clock stands at kLastSwap + kMargin here, so this wait stops at kEnd - kMargin, and the
    // next one crosses the end to kEnd + kMargin.
    player->wait(EndingLayer::kLastStepToEnd - 2 * kMargin);
    EXPECT_TRUE(onStage(overlay.get()));
    EXPECT_EQ(ends, 0);
    player->wait(2 * kMargin);
    EXPECT_FALSE(onStage(overlay.get()));
    EXPECT_EQ(ends, 1);
    player->wait(3);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(misses, ::testing::IsEmpty()) << "the pack lacks files that it loads";
}

TEST_F(EndingLayerTest, WhileOnStageNoTouchReachesTheSceneBeneath) {
    // This tap shows that the button does react at this point; without it, an unchanged count
    // under the overlay would prove nothing.
    player->tap(engine::Vec2{320, 480});
    EXPECT_EQ(tapsBeneath, 1);
    engine::Ptr<EndingLayer> overlay(layOver());
    ASSERT_TRUE(overlay);
    overlay->startAnimation();
    player->tap(engine::Vec2{320, 480});
    player->tap(engine::Vec2{100, 100});
    EXPECT_EQ(tapsBeneath, 1);
    player->wait(kEnd + kMargin);
    ASSERT_FALSE(onStage(overlay.get())) << "it goes without an end callback too";
    player->tap(engine::Vec2{320, 480});
    EXPECT_EQ(tapsBeneath, 2);
}

// The voiced lines: the first rises at once and is held 7 s; the second is swapped in at the last step and is still
// up when the show ends.
TEST_F(EndingLayerTest, TheTextLinesRiseInTurnAndTheSecondIsStillUpAtTheEnd) {
    engine::Ptr<EndingLayer> overlay(layOver());
    ASSERT_TRUE(overlay);
    // Read before the animation starts: the heights below are all measured from this resting
    // place.
    float hidden = overlay->getTextLine()->getPositionY();
    std::size_t mark = player->soundsPlayed().size();
    overlay->startAnimation();
    player->wait(1.5f + kMargin);
    EXPECT_NEAR(overlay->getTextLine()->getPositionY(), hidden + EndingLayer::kLineRise, 0.5f);
    EXPECT_EQ(player->soundsPlayedSince(mark), (std::vector<std::string>{"sound/show/t1.mp3"}));
    // 9.2 s after the start: the first line has risen, been held for its 7 s and gone back down.
    player->wait(7.5f);
    EXPECT_NEAR(overlay->getTextLine()->getPositionY(), hidden, 0.5f);

    bool upAtTheEnd = false;
    auto* cache = engine::Director::getInstance()->getTextureCache();
    EndingLayer* raw = overlay.get();
    // The state is sampled inside the callback because the moment of the end is what counts. The
    // raw pointer adds no reference to the overlay from within its own callback.
    overlay->setEndFunction([&, raw] {
        upAtTheEnd = raw->getTextLine()->getPositionY() > hidden + 1 &&
                     raw->getTextLine()->getTexture() == cache->addImage(EndingLayer::kSecondLine);
    });
    // The waits add up to 1.7 + 7.5 + kEnd - 8.8, which is kEnd + 0.4, so the end has passed.
    player->wait(kEnd - 9 + kMargin);
    EXPECT_TRUE(upAtTheEnd);
    std::vector<std::string> sounds = player->soundsPlayedSince(mark);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), std::string(EndingLayer::kStepSound)), 3);
    EXPECT_EQ(sounds.back(), "sound/show/t2.mp3");
}

// A creator may take the overlay away in its own end callback; the overlay must not be gone before it has finished.
TEST_F(EndingLayerTest, AnEndCallbackThatRemovesTheOverlayLeavesNothingBroken) {
    // The test holds no Ptr here, so it does nothing to keep the overlay alive when the callback
    // takes it off the scene.
    EndingLayer* overlay = layOver();
    ASSERT_TRUE(overlay);
    overlay->setEndFunction([overlay] { overlay->removeFromParent(); });
    overlay->startAnimation();
    player->wait(kEnd + kMargin);
    // The one child left is the button beneath. The frames after it give any late use of the
    // removed overlay a chance to show.
    EXPECT_EQ(player->runningScene()->getChildrenCount(), 1u);
    player->step(10);
}

}  // namespace
