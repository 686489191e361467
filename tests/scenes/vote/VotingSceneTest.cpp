#include "scenes/vote/VotingScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameApplication.h"
#include "engine/animation/Atlas.h"
#include "engine/animation/AtlasPage.h"
#include "engine/animation/AtlasRegion.h"
#include "engine/animation/RegionAttachment.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/Random.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "framework/helpers/CMVisibleRect.h"
#include "navigation/RouteTable.h"
#include "scenes/map/MapScene.h"
#include "state/GameData.h"
#include "support/Player.h"
#include "support/TempFolder.h"

using scenes::VotingScene;
using state::GameData;
using support::Player;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

constexpr float kLongWait = 60;  // seconds of game time; the whole show is about fifty
constexpr const char* kVoteButtons[] = {"Button_1", "Button_2"};

struct Visit {
    std::map<std::string, int> dress;  // over the dress map as a fresh run has it
    bool makeUp = false;               // the make-up step left a picture
    std::string contentFolder;         // empty: the pack as it ships
    unsigned seed = 1;
};

class VotingSceneTest : public ::testing::Test {
protected:
    void TearDown() override {
        player_.reset();
        navigation::RouteTable::clear();
    }

    // The show as the map opens it, with the game's routes so that its end reaches the real map.
    VotingScene* enter(const Visit& visit = {}) {
        scenes::MapScene::_firstIn = false;
        Player::Options options;
        options.designSize = {640, 960};
        options.contentFolder = visit.contentFolder;
        options.firstScene = [visit] {
            app::GameApplication::useGameSearchPaths();
            app::GameApplication::fillRoutes();
            framework::CMVisibleRect::setupVisibleRect(640, 960);
            engine::seedRandom(visit.seed);
            GameData* data = GameData::getInstance();
            data->setupDressDataMap();
            for (const auto& [category, index] : visit.dress) data->setDressDataByName(category, index);
            data->setMakesprite(visit.makeUp ? engine::Sprite::create("content/dress_big/bag/1.png") : nullptr);
            return VotingScene::scene();
        };
        player_ = std::make_unique<Player>(options);
        show_ = player_->waitFor<VotingScene>();
        return show_;
    }

    engine::ui::Button* button(const std::string& name) const { return player_->find<engine::ui::Button>(name); }

    bool offered(const std::string& name) const {
        engine::ui::Button* found = button(name);
        return found && found->isTouchEnabled() && found->isVisible() && found->getScale() >= 1.0f;
    }

    // Waits for the button to grow in and take touches, then taps it.
    void tapWhenOffered(const std::string& name) {
        ASSERT_TRUE(player_->waitUntil([&] { return offered(name); }, kLongWait)) << name << " never offered";
        player_->tap(name);
    }

    // From the guide to the first pair standing, ready for the first vote.
    void playToFirstPair() {
        tapWhenOffered(VotingScene::kGoOnName);
        ASSERT_TRUE(player_->waitUntil([&] { return offered(kVoteButtons[0]); }, kLongWait));
    }

    void vote(int times, int firstButton = 0) {
        for (int i = 0; i < times; ++i) tapWhenOffered(kVoteButtons[(firstButton + i) % 2]);
    }

    bool ranked() const { return show_->getRankIndex() == 0; }

    float tallyScale(int mark) const {
        auto* tally = dynamic_cast<engine::ui::ImageView*>(show_->getRootNode()->seekByName(std::to_string(mark)));
        return tally ? tally->getScale() : -1;
    }

    // Which of the show's girls the sprite shows, 0 for none of them.
    static int contestant(const engine::Sprite* sprite) {
        if (!sprite || !sprite->getTexture()) return 0;
        engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache();
        for (int number = 1; number <= VotingScene::kContestants; ++number) {
            if (sprite->getTexture() == cache->addImage("content/vote/p" + std::to_string(number) + ".png"))
                return number;
        }
        return 0;
    }

    engine::Slot* slot(const std::string& name) const { return show_->getModel()->findSlot(name); }

    engine::Texture2D* shownTexture(const std::string& name) const {
        engine::Slot* found = slot(name);
        auto* region = found ? dynamic_cast<engine::RegionAttachment*>(found->getAttachment()) : nullptr;
        return region ? region->getRegion()->page->texture.get() : nullptr;
    }

    bool shows(const std::string& name, const std::string& picture) const {
        return shownTexture(name) == engine::Director::getInstance()->getTextureCache()->addImage(picture);
    }

    bool showsItsOwnPicture(const std::string& name) const {
        return shownTexture(name) == show_->getModel()->getAtlas()->getPages().front()->texture.get();
    }

    std::unique_ptr<Player> player_;
    VotingScene* show_ = nullptr;
};

// Needs the show's voices, its music and the first contestant's picture from the pack.
TEST_F(VotingSceneTest, TheWholeShowPlaysByTouchFromTheGuideToTheMap) {
    ASSERT_NE(enter(), nullptr);
    EXPECT_EQ(player_->musicPath(), "sound/bgm/photo and voting.mp3");
    EXPECT_THAT(player_->soundsPlayed(), Contains("sound/story/show.mp3"));
    ASSERT_NE(show_->getRootNode(), nullptr);
    EXPECT_FALSE(show_->getRootNode()->isVisible()) << "the votes wait for the compere's welcome";

    tapWhenOffered(VotingScene::kGoOnName);
    EXPECT_THAT(player_->soundsPlayed(), Contains("sound/vote/1.mp3"));
    ASSERT_TRUE(player_->waitUntil([&] { return offered(kVoteButtons[0]); }, kLongWait));
    EXPECT_THAT(player_->soundsPlayed(), Contains("sound/vote/3.mp3"));
    EXPECT_TRUE(show_->getRootNode()->isVisible());
    EXPECT_EQ(contestant(show_->getRightContestant()), 1);

    for (int mark = 1; mark <= VotingScene::kVotes; ++mark) {
        SCOPED_TRACE(mark);
        EXPECT_EQ(tallyScale(mark), 0.0f);
        tapWhenOffered(kVoteButtons[mark % 2]);
        EXPECT_FALSE(button(kVoteButtons[0])->isTouchEnabled()) << "a vote is cast once";
        EXPECT_FALSE(button(kVoteButtons[1])->isTouchEnabled());
        player_->wait(VotingScene::kTallySeconds + Player::kFrame);
        EXPECT_EQ(tallyScale(mark), 1.0f) << "its tally mark is in";
        EXPECT_EQ(show_->getVoteCounter(), mark + 1);
    }
    ASSERT_TRUE(player_->waitUntil([&] { return show_->getBoard() != nullptr; }, kLongWait));
    EXPECT_FALSE(show_->getRootNode()->isVisible()) << "buttons and marks go with the last pair";
    EXPECT_THAT(player_->soundsPlayed(), Contains("sound/vote/2.mp3"));

    ASSERT_TRUE(player_->waitUntil([&] { return ranked(); }, kLongWait));
    std::vector<std::string> order;
    for (const auto& plate : show_->getPlates()) order.push_back(plate->getName());
    EXPECT_THAT(order, ElementsAre("katty", "Alisa", "Tina"));

    tapWhenOffered(VotingScene::kStoryCloseName);
    EXPECT_THAT(player_->soundsPlayed(), Contains("sound/story/show end.mp3"));
    EXPECT_NE(player_->waitFor<scenes::MapScene>(), nullptr);
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("MAP_LEVEL_6", false));
    EXPECT_THAT(player_->loopingEffects(), IsEmpty()) << "nothing of the show goes on over the map";
}

// The climb itself: her plate, the one carrying the tag, ends on top at the top place, the others below it in
// the order it passed them, each at its own place on the board.
TEST_F(VotingSceneTest, HerPlateClimbsPastTinaAndAlisaToTheTop) {
    ASSERT_NE(enter(), nullptr);
    ASSERT_NO_FATAL_FAILURE(playToFirstPair());
    vote(VotingScene::kVotes);
    ASSERT_TRUE(player_->waitUntil([&] { return show_->getBoard() != nullptr; }, kLongWait));
    const auto& plates = show_->getPlates();
    ASSERT_EQ(plates.size(), 3u);
    EXPECT_EQ(plates.back()->getName(), "katty");
    EXPECT_EQ(plates.back()->getChildrenCount(), 1u) << "the tag sits on her plate";
    std::vector<float> places;
    for (const auto& plate : plates) places.push_back(plate->getPositionY());

    ASSERT_TRUE(player_->waitUntil([&] { return show_->getRankIndex() == 1; }, kLongWait));
    EXPECT_EQ(plates[1]->getName(), "katty");
    EXPECT_EQ(plates[2]->getName(), "Tina");
    ASSERT_TRUE(player_->waitUntil([&] { return ranked(); }, kLongWait));
    player_->wait(VotingScene::kBoardSeconds);
    for (std::size_t i = 0; i < plates.size(); ++i) {
        EXPECT_FLOAT_EQ(plates[i]->getPositionY(), places[i]) << plates[i]->getName();
        EXPECT_FLOAT_EQ(plates[i]->getScale(), 1.0f);
    }
    EXPECT_EQ(plates[0]->getName(), "katty");
    EXPECT_EQ(plates[0]->getChildrenCount(), 1u);
}

// Needs the five contestants' pictures from the pack.
class VotingScenePairs : public VotingSceneTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(VotingScenePairs, TheTwoGirlsOfAPairAlwaysDiffer) {
    Visit visit;
    visit.seed = GetParam();
    ASSERT_NE(enter(visit), nullptr);
    ASSERT_NO_FATAL_FAILURE(playToFirstPair());
    for (int pair = 2; pair <= VotingScene::kVotes; ++pair) {
        SCOPED_TRACE(pair);
        vote(1, pair);
        ASSERT_TRUE(player_->waitUntil([&] { return offered(kVoteButtons[0]); }, kLongWait));
        int left = contestant(show_->getLeftContestant());
        int right = contestant(show_->getRightContestant());
        EXPECT_NE(left, 0);
        EXPECT_NE(right, 0);
        EXPECT_NE(left, right);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, VotingScenePairs, ::testing::Values(1u, 7u, 42u, 2024u));

// She is dressed as the make-up and dress-up steps left her, but always in the first shoes.
struct Outfit {
    const char* name;
    std::map<std::string, int> dress;
    bool makeUp;
    std::vector<std::pair<const char*, int>> wearing;  // slot and picture number
    std::vector<const char*> hidden;
    bool ownHair;
};

class VotingSceneModel : public VotingSceneTest, public ::testing::WithParamInterface<Outfit> {};

TEST_P(VotingSceneModel, WearsWhatTheChildChoseButTheFirstShoes) {
    const Outfit& outfit = GetParam();
    Visit visit;
    visit.dress = outfit.dress;
    visit.makeUp = outfit.makeUp;
    ASSERT_NE(enter(visit), nullptr);
    ASSERT_NE(show_->getModel(), nullptr);
    if (engine::Slot* body = slot("model/model")) {
        EXPECT_EQ(body->getAlpha(), 0.0f) << "the bare body stays hidden";
    }
    for (const auto& [name, number] : outfit.wearing) {
        SCOPED_TRACE(name);
        ASSERT_NE(slot(name), nullptr);
        EXPECT_TRUE(shows(name, "content/dress_big/" + std::string(name) + "/" + std::to_string(number) + ".png"));
        EXPECT_EQ(slot(name)->getAlpha(), 1.0f);
    }
    for (const char* name : outfit.hidden) {
        ASSERT_NE(slot(name), nullptr) << name;
        EXPECT_EQ(slot(name)->getAlpha(), 0.0f) << name;
    }
    EXPECT_EQ(showsItsOwnPicture("hair"), outfit.ownHair);
    engine::Slot* face = slot("dress/modle/makeup");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getAlpha(), outfit.makeUp ? 1.0f : 0.0f);
    if (outfit.makeUp) {
        EXPECT_FALSE(showsItsOwnPicture("dress/modle/makeup")) << "the painted face is on";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outfits, VotingSceneModel,
    ::testing::Values(
        Outfit{"FreshRun",
               {},
               false,
               {{"top", 1}, {"botum", 1}, {"shoes", 1}},
               {"dress", "necklace", "socks", "bag", "earring"},
               true},
        Outfit{"DressAndJewels",
               {{"dress", 3}, {"top", -1}, {"botum", -1}, {"hair", 2}, {"necklace", 2}, {"earring", 1}, {"shoes", 4}},
               true,
               {{"dress", 3}, {"hair", 2}, {"necklace", 2}, {"earring", 1}, {"shoes", 1}},
               {"top", "botum", "socks", "bag"},
               false},
        Outfit{"TopSocksAndBag",
               {{"top", 2}, {"botum", 5}, {"socks", 1}, {"bag", 2}, {"shoes", 2}},
               false,
               {{"top", 2}, {"botum", 5}, {"socks", 1}, {"bag", 2}, {"shoes", 1}},
               {"dress", "necklace", "earring"},
               true}),
    [](const ::testing::TestParamInfo<Outfit>& info) { return std::string(info.param.name); });

// Both vote buttons pressed at once by two fingers count as one vote: the first release closes both.
TEST_F(VotingSceneTest, TwoFingersOnBothButtonsCastOneVote) {
    ASSERT_NE(enter(), nullptr);
    ASSERT_NO_FATAL_FAILURE(playToFirstPair());
    auto middle = [&](const char* name) {
        const engine::Size& size = button(name)->getContentSize();
        return button(name)->convertToWorldSpace({size.width / 2, size.height / 2});
    };
    engine::Vec2 left = middle(kVoteButtons[0]);
    engine::Vec2 right = middle(kVoteButtons[1]);
    ASSERT_FLOAT_EQ(left.y, right.y) << "the two fingers lie side by side";

    player_->pinch((left + right) * 0.5f, right.x - left.x, right.x - left.x);
    player_->wait(VotingScene::kTallySeconds + Player::kFrame);
    EXPECT_EQ(show_->getVoteCounter(), 2);
    EXPECT_EQ(tallyScale(1), 1.0f);
    EXPECT_EQ(tallyScale(2), 0.0f);
    ASSERT_TRUE(player_->waitUntil([&] { return offered(kVoteButtons[0]); }, kLongWait));
    EXPECT_EQ(show_->getVoteCounter(), 2) << "the next pair waits for its own vote";
}

// A layout button that is no vote button only answers with the click: no tally mark, no new pair, and the vote
// buttons still wait.
TEST_F(VotingSceneTest, AnotherLayoutButtonOnlyClicks) {
    ASSERT_NE(enter(), nullptr);
    ASSERT_NO_FATAL_FAILURE(playToFirstPair());
    engine::ui::Button* other = engine::ui::Button::create("ui/kit/btn_next.png");
    ASSERT_NE(other, nullptr);
    other->setName("Button_3");
    other->setPosition({320, 480});
    show_->getRootNode()->addChild(other);
    show_->setClickForBtns(other);
    std::size_t mark = player_->soundsPlayed().size();

    player_->tap("Button_3");
    player_->wait(VotingScene::kWalkSeconds * 2);
    EXPECT_THAT(player_->soundsPlayedSince(mark), ElementsAre(VotingScene::kClickSound));
    EXPECT_EQ(show_->getVoteCounter(), 1);
    EXPECT_EQ(tallyScale(1), 0.0f);
    EXPECT_TRUE(offered(kVoteButtons[0]));
    EXPECT_TRUE(offered(kVoteButtons[1]));
    EXPECT_EQ(show_->getLeftContestant(), nullptr) << "her model still stands";
}

// The closing picture's button is there at full size from the start but takes no touch until the narration is
// over; then it records the story as finished.
TEST_F(VotingSceneTest, TheStoryButtonWaitsForTheNarration) {
    ASSERT_NE(enter(), nullptr);
    ASSERT_NO_FATAL_FAILURE(playToFirstPair());
    vote(VotingScene::kVotes);
    ASSERT_TRUE(player_->waitUntil([&] { return button(VotingScene::kStoryCloseName) != nullptr; }, kLongWait));
    EXPECT_EQ(button(VotingScene::kStoryCloseName)->getScale(), 1.0f);
    player_->wait(VotingScene::kPopSeconds + 1);
    player_->tap(VotingScene::kStoryCloseName);
    player_->wait(1);
    EXPECT_EQ(player_->waitFor<VotingScene>(0), show_);
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("MAP_LEVEL_6", false));

    tapWhenOffered(VotingScene::kStoryCloseName);
    EXPECT_NE(player_->waitFor<scenes::MapScene>(), nullptr);
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("MAP_LEVEL_6", false));
}

// A pack with none of the show's own files (no layout, figures, pictures or voices), only the kit: nothing
// holds the road up, the votes are skipped, and the kit's buttons stand in for the missing ones, so the child
// still reaches the end.
TEST_F(VotingSceneTest, WithNothingOfTheShowInThePackTheStoryStillEnds) {
    support::TempFolder bare;
    std::filesystem::create_directories(bare / "ui");
    std::filesystem::create_symlink(std::filesystem::path(Player::builtPack()) / "ui/kit", bare / "ui/kit");
    Visit visit;
    visit.contentFolder = bare.path();
    ASSERT_NE(enter(visit), nullptr);
    EXPECT_EQ(show_->getRootNode(), nullptr);
    EXPECT_EQ(show_->getModel(), nullptr);
    EXPECT_EQ(show_->getCompere(), nullptr);

    tapWhenOffered(VotingScene::kGoOnName);
    ASSERT_TRUE(player_->waitUntil([&] { return ranked(); }, kLongWait));
    tapWhenOffered(VotingScene::kStoryCloseName);
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("MAP_LEVEL_6", false));
}

// The show leaves the back key to whoever listens after it: pressed during the welcome, it neither leaves nor
// asks anything, and the show goes on.
TEST_F(VotingSceneTest, DoesNotTakeTheBackKey) {
    ASSERT_NE(enter(), nullptr);
    EXPECT_FALSE(show_->onBackKeyDown());
    player_->pressBack();
    player_->wait(1);
    EXPECT_EQ(player_->waitFor<VotingScene>(0), show_);
    tapWhenOffered(VotingScene::kGoOnName);
}

}  // namespace
