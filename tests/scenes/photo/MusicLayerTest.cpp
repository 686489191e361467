// The music-sheet puzzle on the real pack, played with one finger: hold a piece in the list, drag it to its spot.
#include "scenes/photo/MusicLayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../../widgets/Fingers.h"
#include "engine/core/FileUtils.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "framework/helpers/CMVisibleRect.h"
#include "support/Player.h"
#include "support/TempFolder.h"
#include "widgets/sprites/MoveRectSprite.h"

using scenes::MusicLayer;
using support::Player;
using ::testing::Contains;
using ::testing::Not;

namespace {

constexpr const char* kLayout = "ui/music.csb";
// Just over the hold that lifts a piece, so that a wait of this length is past the threshold and
// not level with it.
constexpr float kHeld = MusicLayer::kHoldToLift + 0.05f;

// Builds a fresh panel for each test. Piece numbers tie the helpers together: a list item's tag is
// also the number that getSpot and isPlaced take, and 0 means no piece.
class MusicLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Seeded before the panel is built, so that numbers drawn from the drand48 family repeat
        // from run to run.
        srand48(7);
        Player::Options options;
        options.firstScene = [this] {
            // Set before the panel is created, so that files missed while its layout loads are
            // recorded too.
            engine::FileUtils::getInstance()->setMissObserver(
                [this](const std::string& name) { misses.push_back(name); });
            framework::CMVisibleRect::setupVisibleRect(640, 960);
            auto* scene = engine::Scene::create();
            // The callback reads the bar at the moment of finishing. It goes through the panel
            // member, which is assigned only once createMusic has returned.
            panel = MusicLayer::createMusic(kLayout, [this] {
                ++finished;
                progressAtTheEnd = panel->getProgressBar()->getPercentage();
            });
            // A failed load still gives a scene, so the test stops at the assertion on the panel
            // below and not on a null child.
            if (panel) scene->addChild(panel.get());
            return scene;
        };
        player = std::make_unique<Player>(options);
        ASSERT_TRUE(player->isReady());
        ASSERT_TRUE(panel);
        fingers = std::make_unique<widgets_test::Fingers>(*player);
        player->step();
    }

    std::vector<int> piecesInTheList() const {
        std::vector<int> pieces;
        for (const auto& item : panel->getPieceList()->getItems()) pieces.push_back(item->getTag());
        return pieces;
    }

    engine::Vec2 centreOf(engine::Node* node) const {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }

    // The first piece of the list, held long enough to come up, dragged to `to` and let go there.
    int dragFirstPieceTo(engine::Vec2 to, float hold = kHeld) {
        // Touches the head of the list only. A piece that misses stays there, so a second call
        // drags the same one; a piece that lands makes room for the next.
        engine::Node* item = panel->getPieceList()->getItem(0);
        if (!item) return 0;
        // Read before the drop, because a piece that lands leaves the list and its item may go
        // with it.
        int piece = item->getTag();
        fingers->down(0, centreOf(item));
        player->wait(hold);
        fingers->move(0, to + engine::Vec2{0, 2});
        fingers->move(0, to);
        fingers->up(0, to);
        return piece;
    }

    // The spot must exist: a piece whose spot the layout lacks would give a null node here.
    engine::Vec2 spotCentre(int piece) const { return centreOf(panel->getSpot(piece)); }

    // Declared first and so destroyed last: the fingers, which were built on the player, and the
    // panel reference go before it.
    std::unique_ptr<Player> player;
    std::vector<std::string> misses;  // what the pack lacks
    std::unique_ptr<widgets_test::Fingers> fingers;
    // Holds its own reference, so a test can still question the panel after it has left the scene.
    engine::Ptr<MusicLayer> panel;
    int finished = 0;
    // Starts outside the range of a percentage, so a callback that never ran cannot look like an
    // empty bar.
    float progressAtTheEnd = -1;
};

TEST_F(MusicLayerTest, FourSpotsAreFilledAndTheOtherSixteenPiecesWaitShuffled) {
    std::vector<int> pieces = piecesInTheList();
    ASSERT_EQ(pieces.size(), 16u);
    for (int start : MusicLayer::kFilledFromTheStart) {
        EXPECT_THAT(pieces, Not(Contains(start)));
        EXPECT_TRUE(panel->isPlaced(start));
        EXPECT_EQ(panel->getSpot(start)->getOpacity(), 255);
    }
    // A sorted copy holds the same pieces, so it can differ from the list in order alone.
    std::vector<int> sorted = pieces;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_NE(pieces, sorted) << "the list is shuffled";
    for (int piece : pieces) EXPECT_EQ(panel->getSpot(piece)->getOpacity(), 0) << piece;
    EXPECT_FALSE(panel->onBackKeyDown());
}

TEST_F(MusicLayerTest, APieceDroppedOnItsSpotFillsItAndMovesTheBarOn) {
    // The corner of the world lies away from the spot, so this first drag is a miss.
    int piece = dragFirstPieceTo({0, 0});
    ASSERT_NE(piece, 0);
    EXPECT_EQ(panel->getCurrentPiece(), piece) << "a miss keeps the piece current";
    EXPECT_EQ(piecesInTheList().size(), 16u);
    EXPECT_EQ(panel->getSpot(piece)->getOpacity(), 0) << "its hint goes again";

    // Marked after the miss, so that only sounds of the second drag count.
    std::size_t mark = player->soundsPlayed().size();
    EXPECT_EQ(dragFirstPieceTo(spotCentre(piece)), piece);
    EXPECT_TRUE(panel->isPlaced(piece));
    EXPECT_EQ(panel->getSpot(piece)->getOpacity(), 255);
    // The four spots filled from the start add nothing to the bar: after one drop it stands at
    // exactly one step.
    EXPECT_FLOAT_EQ(panel->getProgressBar()->getPercentage(), MusicLayer::kProgressPerPiece);
    EXPECT_THAT(piecesInTheList(), Not(Contains(piece)));
    EXPECT_EQ(panel->getCurrentPiece(), 0);
    EXPECT_THAT(player->soundsPlayedSince(mark), Contains(MusicLayer::kPlacedSound));
    EXPECT_FALSE(panel->getDragPicture()->isVisible());
}

TEST_F(MusicLayerTest, AQuickTapLiftsNothing) {
    // The drop point is the piece's own spot, so the missing hold is all that can keep it from
    // landing.
    int piece = dragFirstPieceTo(spotCentre(panel->getPieceList()->getItem(0)->getTag()), 0);
    EXPECT_FALSE(panel->isPlaced(piece));
    EXPECT_EQ(piecesInTheList().size(), 16u);
    EXPECT_EQ(panel->getCurrentPiece(), 0);
}

// The drop box is the spot grown 50 points to the right and upwards only.
TEST_F(MusicLayerTest, TheDropBoxReachesBeyondTheRightAndTopEdgesOnly) {
    const int piece = panel->getPieceList()->getItem(0)->getTag();
    engine::Rect spot = panel->getSpot(piece)->getBoundingBox();
    // The bounding box is in the parent's coordinates while fingers work in world points. Only the
    // origin is converted; the size is taken over as it is, which fits a parent that is not
    // scaled.
    spot.origin = panel->getSpot(piece)->getParent()->convertToWorldSpace(spot.origin);
    struct Case {
        engine::Vec2 at;
        bool lands;
    };
    // The misses come first, since they leave the piece at the head of the list for the next case.
    // With a right edge at 300 the box ends at 350, so a drop at 340 lands, while 5 points left of
    // the spot is already outside.
    const Case cases[] = {
        {{spot.getMinX() - 5, spot.getMidY()}, false},
        {{spot.getMidX(), spot.getMinY() - 5}, false},
        {{spot.getMaxX() + 40, spot.getMidY()}, true},
        {{spot.getMidX(), spot.getMaxY() + 40}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        EXPECT_EQ(dragFirstPieceTo(c.at), piece);
        EXPECT_EQ(panel->isPlaced(piece), c.lands);
        if (c.lands) return;
    }
}

TEST_F(MusicLayerTest, SixteenDropsFillTheSheetCallBackOnceAndThePanelShrinksAway) {
    for (int drop = 0; drop < 16; ++drop) {
        // Asked anew on each turn, because the piece that landed has left and another is now
        // first.
        int piece = panel->getPieceList()->getItem(0)->getTag();
        ASSERT_EQ(dragFirstPieceTo(spotCentre(piece)), piece);
    }
    EXPECT_TRUE(panel->isGameFinish());
    EXPECT_EQ(finished, 1);
    // The value was stored inside the callback, so the bar must be full before the callback runs,
    // not merely afterwards.
    EXPECT_FLOAT_EQ(progressAtTheEnd, 100);
    EXPECT_NE(panel->getParent(), nullptr) << "it shrinks first";
    player->wait(MusicLayer::kShrinkSeconds + 0.1f);
    EXPECT_EQ(panel->getParent(), nullptr);
    // Counted again once the shrink is over, to catch a second call at its end.
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(misses, ::testing::IsEmpty()) << "the pack lacks files that it loads";
}

// A creator may take the panel away in its own finish callback; the panel must not be gone before it has finished.
TEST_F(MusicLayerTest, AFinishCallbackThatTakesThePanelAwayLeavesNothingBroken) {
    MusicLayer* raw = panel.get();
    // Replaces the callback from SetUp. Removing the panel and clearing the member drops both the
    // scene's and the test's references while the panel is still handling the drop, so raw must
    // not be used after this.
    raw->setFinishCallfunc([this, raw] {
        ++finished;
        raw->removeFromParent();
        panel = nullptr;
    });
    // The panel member is null once the sixteenth drop returns; the assertion then compares only
    // the local piece number.
    for (int drop = 0; drop < 16; ++drop) {
        int piece = panel->getPieceList()->getItem(0)->getTag();
        ASSERT_EQ(dragFirstPieceTo(spotCentre(piece)), piece);
    }
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(player->runningScene()->getChildrenCount(), 0u);
    // Runs past the time of the shrink, so that anything still scheduled on the departed panel
    // would show itself.
    player->wait(MusicLayer::kShrinkSeconds + 0.1f);
}

// A sheet whose layout lacks a spot leaves that piece out, so that the other fifteen still finish it.
TEST_F(MusicLayerTest, APieceWithoutItsSpotIsLeftOutAndTheSheetCanStillBeDone) {
    std::string text = engine::FileUtils::getInstance()->getStringFromFile(kLayout);
    // Matched as raw text, so the layout must have no space after the colon.
    const std::string spotSeven = "\"name\":\"7\"";
    std::size_t at = text.find(spotSeven);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, spotSeven.size(), "\"name\":\"gap\"");
    support::TempFolder folder;
    // The panel from SetUp leaves first, so that only the altered one is on stage to take touches.
    panel->removeFromParent();
    panel = MusicLayer::createMusic(folder.write("music.csb", text), [this] { ++finished; });
    ASSERT_TRUE(panel);
    player->runningScene()->addChild(panel.get());
    player->step();
    // Proves that the renaming took effect before anything is concluded from the shorter list.
    ASSERT_EQ(panel->getSpot(7), nullptr);

    EXPECT_THAT(piecesInTheList(), Not(Contains(7)));
    EXPECT_EQ(piecesInTheList().size(), 15u);
    while (engine::Node* item = panel->getPieceList()->getItem(0)) {
        int piece = item->getTag();
        ASSERT_EQ(dragFirstPieceTo(spotCentre(piece)), piece);
        // Must stop the test, not just report: a piece that missed would stay first and the loop
        // would never end.
        ASSERT_TRUE(panel->isPlaced(piece));
    }
    // Fifteen drops suffice here, so the end cannot depend on a fixed count of sixteen.
    EXPECT_EQ(finished, 1);
}

}  // namespace
