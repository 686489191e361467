/*
 * Plays the dress-up screen by touch and checks what the model wears, what GameData remembers,
 * which sounds are played and how the screen is left. enter() prepares the shared state as the
 * earlier steps would, starts the player and by default waits until the tabs take touches;
 * openTab(), pick() and wear() then act as the child's finger. Results are read from the slots'
 * textures and alpha, from the dress map and, for the real wardrobe, from the drawn pixels. A test
 * must call enter() before it uses scene_, and keep the returned player for as long as it does.
 */
#include "scenes/dress/DressUpScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "WardrobePack.h"
#include "engine/animation/Atlas.h"
#include "engine/animation/AtlasPage.h"
#include "engine/animation/AtlasRegion.h"
#include "engine/animation/RegionAttachment.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Ptr.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CheckBox.h"
#include "framework/dialogs/PopDialog.h"
#include "framework/helpers/CMVisibleRect.h"
#include "framework/helpers/NodeCapture.h"
#include "navigation/RouteTable.h"
#include "state/GameData.h"
#include "support/LogCapture.h"
#include "support/Player.h"
#include "support/TempFolder.h"
#include "widgets/grid/GridView.h"

using engine::Vec2;
using navigation::Route;
using navigation::RouteTable;
using scenes::DressUpScene;
using state::GameData;
using support::Player;
using ::testing::Contains;
using ::testing::Not;

namespace {

// Played both when a tab is touched and when an item is picked, so a test that wants just one of
// them has to count from a point between the two.
constexpr const char* kPickSound = "sound/tool/select7.mp3";
constexpr const char* kMagicSound = "ui/magic.mp3";
// A prefix and not a whole path: "dress up other" and "dress up neck" both begin with it, so
// counting it gives the remarks of either list.
constexpr const char* kRemark = "sound/dress/dress up ";
// Both kinds of sparkle are children of the UI layer, and the z order is what tells a burst on an
// item from the trails of a dress.
constexpr int kItemSparkleZ = 200;
constexpr int kDressSparkleZ = 0;
// Just past the four seconds after which the tabs answer, so a tap that follows at once is
// accepted.
constexpr float kEntranceSeconds = 4.1f;
constexpr float kTabSeconds = 1.5f;  // the drawer slides in and the grid scrolls to its first cells

// The make-up step hands over its canvas as it is: a texture stored bottom-up, shown through a sprite flipped back.
engine::Sprite* makeUpPicture() {
    // Draws the face into a canvas at its own size. Null means that no canvas could be made, and
    // the scene then gets no face.
    engine::RenderTexture* canvas = framework::NodeCapture::scaled(engine::Sprite::create(WardrobePack::kFace), 1.0f);
    if (!canvas) return nullptr;
    engine::Sprite* picture = engine::Sprite::createWithTexture(canvas->getTexture());
    picture->setFlippedY(true);
    return picture;
}

// The defaults describe an ordinary visit with nothing brought along, and a test names just the
// fields it changes. Designated initializers have to follow the order of declaration, so moving a
// field can break the tests that set several.
struct Visit {
    bool emptyPack = false;  // nothing at all: no layout, no model, no sounds
    bool standIns = true;    // the stand-in wardrobe in front of the pack; false: the pack's own
    bool makeUp = false;     // a face from the make-up step
    // Here -1 means that no style was chosen, as it means "not worn" in the dress map.
    int hair = -1;           // a style from the hair step
    bool moreGames = false;  // the more-games page is open
    bool waitForEntrance = true;
    engine::Size frame{640, 960};
};

class DressUpSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        RouteTable::set(Route::Map, [] {
            engine::Scene* map = engine::Scene::create();
            map->setName("map");
            return map;
        });
    }
    void TearDown() override { RouteTable::clear(); }

    // The scene as the hair step hands over to it, once its entrance is over and the screen takes touches.
    std::unique_ptr<Player> enter(const Visit& visit = {}) {
        Player::Options options;
        options.designSize = {640, 960};
        options.frameSize = visit.frame;
        if (visit.emptyPack) options.contentFolder = emptyPack_.path();
        std::string front = visit.emptyPack || !visit.standIns ? "" : wardrobe_.path();
        // Both values are captured by copy, so the callback does not depend on the locals of
        // enter().
        options.firstScene = [visit, front] {
            std::vector<std::string> paths = {"ui", "content", "studio", "sound", "particle"};
            if (!front.empty()) paths.insert(paths.begin(), front);
            engine::FileUtils::getInstance()->setSearchPaths(paths);
            framework::CMVisibleRect::setupVisibleRect(640, 960);
            // GameData is a singleton, and several tests enter more than once. Every value is
            // therefore set on each entry, even an absent face or style, so that nothing from an
            // earlier round shows. All of it comes before the scene is built, since the scene
            // starts from this state.
            GameData* data = GameData::getInstance();
            data->setupDressDataMap();
            data->setDressDataByName("hair", visit.hair);
            data->setonMoreGame(visit.moreGames);
            data->setMakesprite(visit.makeUp ? makeUpPicture() : nullptr);
            return DressUpScene::scene();
        };
        auto player = std::make_unique<Player>(options);
        // Null if the scene never came, which is why the tests assert scene_ right after entering.
        scene_ = player->waitFor<DressUpScene>();
        if (visit.waitForEntrance) player->wait(kEntranceSeconds);
        return player;
    }

    // The wait belongs to the tap: a pick made while the drawer or the grid still moves could land
    // on another cell.
    void openTab(Player& player, const std::string& category) {
        player.tap(category);
        player.wait(kTabSeconds);
    }

    // Touches the middle of the cell, wherever it is at that moment. It does not scroll, so the
    // cell must be in view already; wearEveryItem() calls scrollIntoView() first for that reason.
    void pick(Player& player, long number) {
        engine::Node* cell = scene_->getGridView()->getItemNode(number);
        ASSERT_TRUE(cell) << "no cell " << number;
        const engine::Size& size = cell->getContentSize();
        player.tap(cell->convertToWorldSpace({size.width / 2, size.height / 2}));
    }

    // The tab is opened only when another category is on show, since a touch on the current tab
    // would merely play its sound.
    void wear(Player& player, const std::string& category, long number) {
        if (scene_->getCurrentCategory() != category) openTab(player, category);
        pick(player, number);
    }

    engine::Slot* slot(const std::string& name) const { return scene_->getModel()->findSlot(name); }

    // The slot must exist and hold a region attachment, as the cast is unchecked.
    engine::Texture2D* shownTexture(const std::string& name) const {
        auto* region = static_cast<engine::RegionAttachment*>(slot(name)->getAttachment());
        return region->getRegion()->page->texture.get();
    }

    // Compares pointers: a path that is already loaded gives back the cached texture, so equality
    // means this very picture.
    bool shows(const std::string& name, const std::string& picture) const {
        return shownTexture(name) == engine::Director::getInstance()->getTextureCache()->addImage(picture);
    }

    // The model's own pictures are looked for on the first atlas page, so the answer holds for
    // slots whose region lies there.
    bool showsItsOwnPicture(const std::string& name) const {
        return shownTexture(name) == scene_->getModel()->getAtlas()->getPages().front()->texture.get();
    }

    static int count(const std::vector<std::string>& sounds, const std::string& prefix) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. A full path such as kMagicSound works as well.
        return static_cast<int>(std::count_if(sounds.begin(), sounds.end(),
                                              [&](const std::string& path) { return path.rfind(prefix, 0) == 0; }));
    }

    // The pointers are good for the moment of the call: finished sparkles remove themselves, so a
    // test asks again after a longer wait instead of keeping an old list.
    std::vector<engine::ParticleSystem*> sparkles(int z) const {
        std::vector<engine::ParticleSystem*> found;
        for (const auto& child : scene_->getUILayer()->getChildren()) {
            auto* system = dynamic_cast<engine::ParticleSystem*>(child.get());
            if (system && child->getLocalZOrder() == z) found.push_back(system);
        }
        return found;
    }

    // Gives the number of the item worn, or -1 for a category that is not worn.
    static int worn(const char* category) { return GameData::getInstance()->getDressDataByName(category); }

    // Spans the node's lower left and upper right corners after conversion, so scaling by its
    // parents is included. It suits nodes that are not rotated or mirrored.
    static engine::Rect worldRect(const engine::Node* node) {
        Vec2 low = node->convertToWorldSpace({0, 0});
        Vec2 high = node->convertToWorldSpace({node->getContentSize().width, node->getContentSize().height});
        return {low, {high.x - low.x, high.y - low.y}};
    }

    // Drags the drawer with a finger until the cell of that number stands wholly inside it.
    bool scrollIntoView(Player& player, long number) {
        // A cell below the drawer needs the content to move up, so the finger goes from 120 under
        // the middle to 120 over it; for a cell above, the half stroke is negative and the drag
        // runs the other way.
        constexpr float kStroke = 240;
        widgets::GridView* grid = scene_->getGridView();
        engine::Rect drawer = worldRect(grid);
        Vec2 middle{drawer.getMidX(), drawer.getMidY()};
        // The bound keeps a grid that does not move from looping for ever: after 12 strokes the
        // answer is false and the caller's assertion fails.
        for (int stroke = 0; stroke < 12; ++stroke) {
            engine::Node* cell = grid->getItemNode(number);
            if (!cell) return false;
            engine::Rect box = worldRect(cell);
            if (box.getMinY() >= drawer.getMinY() && box.getMaxY() <= drawer.getMaxY()) return true;
            Vec2 half{0, box.getMinY() < drawer.getMinY() ? kStroke / 2 : -kStroke / 2};
            player.drag(middle - half, middle + half, 0.5f);
            // The grid may still be gliding after the finger lifts, and the next measurement needs
            // it at rest.
            player.wait(1);
        }
        return false;
    }

    // Every item of every tab, picked by touch; each must show on its slot at its own size and change the picture.
    void wearEveryItem(Player& player) {
        engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache();
        for (const char* category : DressUpScene::kCategories) {
            SCOPED_TRACE(category);
            openTab(player, category);
            std::string type = category;
            // Tops, bottoms and dresses have 16 items and the other categories 12, the same
            // numbers as in EveryCategoryIsPickedByTouch.
            long items = type == "top" || type == "botum" || type == "dress" ? 16 : 12;
            ASSERT_EQ(scene_->getGridView()->getItemCount(), static_cast<std::size_t>(items));
            for (long number = 1; number <= items; ++number) {
                SCOPED_TRACE(number);
                std::string picture = WardrobePack::item(category, static_cast<int>(number));
                // Has to be read before the pick. An item she already wears changes no pixels when
                // picked again, so the comparison of pictures at the end is left out for it.
                bool alreadyOn = slot(category)->getAlpha() == 1.0f && shows(category, picture);
                // The rectangle is taken from the slot as it is before the pick and used for both
                // readings. The new item may be of another size, and two readings of different
                // sizes could not be compared.
                engine::Rect place = slot(category)->getCorners().toRect();
                engine::Ptr<engine::Image> before = modelPixels(player, place);
                ASSERT_TRUE(scrollIntoView(player, number));
                pick(player, number);
                // One frame for the change to be drawn and for the slot's corners to follow.
                player.step();
                EXPECT_EQ(worn(category), number);
                EXPECT_TRUE(shows(category, picture));
                EXPECT_FLOAT_EQ(slot(category)->getAlpha(), 1.0f);
                engine::Texture2D* texture = cache->addImage(picture);
                ASSERT_TRUE(texture);
                // The corners are measured on screen and compared with the texture's own size,
                // which would catch an item stretched to the size of the one before it. Half a
                // unit is allowed for rounding.
                engine::Rect drawn = slot(category)->getCorners().toRect();
                EXPECT_NEAR(drawn.size.width, texture->getContentSize().width, 0.5f);
                EXPECT_NEAR(drawn.size.height, texture->getContentSize().height, 0.5f);
                engine::Ptr<engine::Image> after = modelPixels(player, place);
                ASSERT_TRUE(before && after);
                if (!alreadyOn) {
                    // The share must exceed 0.3 percent: in a rectangle of 100 by 100 pixels at
                    // least 31 have to differ.
                    EXPECT_GT(changedShare(*before, *after), 0.003f) << "the item shows: her picture changes there";
                }
            }
        }
    }

    // The model alone, without the drawer, the tabs or a sparkle over her.
    engine::Ptr<engine::Image> modelPixels(Player& player, const engine::Rect& rect) {
        // The whole UI layer is hidden for the reading and shown again before returning, because
        // the next step touches its cells.
        scene_->getUILayer()->setVisible(false);
        engine::Ptr<engine::Image> pixels = player.readPixels(rect);
        scene_->getUILayer()->setVisible(true);
        return pixels;
    }

    // The share of the pixels that differ between two readings of one rectangle.
    static float changedShare(const engine::Image& before, const engine::Image& after) {
        std::size_t bytes = static_cast<std::size_t>(before.getWidth()) * before.getHeight() * 4;
        // An empty rectangle or two different sizes give 0, which fails the caller's "greater
        // than" check instead of passing unnoticed. The early return also avoids a division by
        // zero.
        if (bytes == 0 || after.getWidth() != before.getWidth() || after.getHeight() != before.getHeight()) return 0;
        int changed = 0;
        for (std::size_t i = 0; i < bytes; i += 4) {
            // Each pixel has four bytes, and the first three are compared, so a difference in
            // alpha alone does not count. The negated result adds 1 for a pixel that differs and 0
            // for one that does not.
            changed += !std::equal(before.getData() + i, before.getData() + i + 3, after.getData() + i);
        }
        return static_cast<float>(changed) / static_cast<float>(bytes / 4);
    }

    WardrobePack wardrobe_;
    support::TempFolder emptyPack_;
    DressUpScene* scene_ = nullptr;
};

// She stands alone for two seconds, then the tabs come in; only once they are in does a touch count.
TEST_F(DressUpSceneTest, TheTabsComeInAfterTwoSecondsAndAnswerAfterFour) {
    auto player = enter({.waitForEntrance = false});
    ASSERT_TRUE(scene_);
    engine::Node* rail = player->find("Image_1");
    ASSERT_TRUE(rail);
    // The waits add up to 1.9 seconds with the tabs hidden, 2.1 with them visible, 3.1 for the tap
    // that is ignored and 4.1 for the one that counts. That puts a check on either side of both
    // limits.
    player->wait(1.9f);
    EXPECT_FALSE(rail->isVisible());
    player->wait(0.2f);
    EXPECT_TRUE(rail->isVisible());
    player->wait(1);
    player->tap("top");
    EXPECT_FALSE(player->find<engine::ui::CheckBox>("top")->isSelected()) << "still locked at three seconds";
    EXPECT_THAT(player->soundsPlayed(), Not(Contains(kPickSound)));
    player->wait(1);
    player->tap("top");
    EXPECT_TRUE(player->find<engine::ui::CheckBox>("top")->isSelected());
    EXPECT_THAT(player->soundsPlayed(), Contains(kPickSound));
}

TEST_F(DressUpSceneTest, EveryCategoryIsPickedByTouch) {
    struct Case {
        const char* category;
        long number;
        std::size_t cells;
    };
    const Case cases[] = {{"top", 3, 16},   {"botum", 2, 16},    {"dress", 4, 16},   {"shoes", 5, 12},
                          {"socks", 2, 12}, {"necklace", 1, 12}, {"earring", 3, 12}, {"bag", 2, 12}};
    auto player = enter();
    ASSERT_TRUE(scene_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        openTab(*player, c.category);
        // Looks at the whole row of tabs, so a tab that stayed selected beside the new one would
        // be caught.
        for (const char* other : DressUpScene::kCategories) {
            EXPECT_EQ(player->find<engine::ui::CheckBox>(other)->isSelected(), other == std::string(c.category));
        }
        ASSERT_EQ(scene_->getGridView()->getItemCount(), c.cells);
        // Noted after the tab was opened, because that touch plays the pick sound too. Only sounds
        // from this position on can come from the item.
        std::size_t soundsBefore = player->soundsPlayed().size();
        pick(*player, c.number);
        EXPECT_TRUE(shows(c.category, WardrobePack::item(c.category, c.number)));
        EXPECT_FLOAT_EQ(slot(c.category)->getAlpha(), 1.0f);
        EXPECT_EQ(worn(c.category), c.number);
        std::vector<std::string> after(player->soundsPlayed().begin() + soundsBefore, player->soundsPlayed().end());
        EXPECT_THAT(after, Contains(kPickSound));
        EXPECT_THAT(after, Contains(kMagicSound));
    }
}

// What the photo and the show read back must be what she wears: after a dress, the piece that comes back with a
// top or a bottom is stored as the picture it shows.
TEST_F(DressUpSceneTest, TheDressMapKeepsAnOutfitWhole) {
    struct Case {
        const char* story;
        std::vector<std::pair<const char*, long>> picks;
        int top, botum, dress;
        const char* bottomPicture;  // what the bottom slot shows, when it shows
    };
    // A dress sets top and bottom to -1, and a later top or bottom sets the dress to -1 and brings
    // the other piece back. In the first row the bottom returns as 5, which she wore before the
    // dress; in the second nothing was picked before it, so the top returns as 1, the one she
    // arrives in. A bag leaves the dress on.
    const Case cases[] = {
        {"top 3, bottom 5, a dress, then top 2",
         {{"top", 3}, {"botum", 5}, {"dress", 4}, {"top", 2}},
         2,
         5,
         -1,
         "content/dress_big/botum/5.png"},
        {"a dress, then bottom 3", {{"dress", 2}, {"botum", 3}}, 1, 3, -1, "content/dress_big/botum/3.png"},
        {"a dress, then a top", {{"dress", 2}, {"top", 4}}, 4, 1, -1, "content/dress_big/botum/1.png"},
        {"top 3, then a dress", {{"top", 3}, {"dress", 4}}, -1, -1, 4, nullptr},
        {"a dress, then a bag", {{"dress", 2}, {"bag", 3}}, -1, -1, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        // A new game for each row, so that no outfit carries over.
        auto player = enter();
        ASSERT_TRUE(scene_);
        for (const auto& [category, number] : c.picks) wear(*player, category, number);
        EXPECT_EQ(worn("top"), c.top);
        EXPECT_EQ(worn("botum"), c.botum);
        EXPECT_EQ(worn("dress"), c.dress);
        // A dress and the pair of top and bottom exclude each other: when one is at full alpha the
        // other must be at zero.
        bool dressed = c.dress != -1;
        EXPECT_FLOAT_EQ(slot("dress")->getAlpha(), dressed ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(slot("top")->getAlpha(), dressed ? 0.0f : 1.0f);
        EXPECT_FLOAT_EQ(slot("botum")->getAlpha(), dressed ? 0.0f : 1.0f);
        if (c.bottomPicture) {
            EXPECT_TRUE(shows("botum", c.bottomPicture));
        }
    }
}

TEST_F(DressUpSceneTest, SheSpeaksAtMostOnceEveryThreeSeconds) {
    struct Case {
        const char* category;
        float pause;  // between the two picks
        int remarks;
        const char* list;
    };
    // Half a second between picks falls inside the three-second gate and gives one remark; 3.1
    // seconds falls outside it and gives two.
    const Case cases[] = {{"top", 0.5f, 1, "sound/dress/dress up other"},
                          {"top", 3.1f, 2, "sound/dress/dress up other"},
                          {"necklace", 3.1f, 2, "sound/dress/dress up neck"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.category << " after " << c.pause << " s");
        auto player = enter();
        ASSERT_TRUE(scene_);
        openTab(*player, c.category);
        pick(*player, 1);
        player->wait(c.pause);
        pick(*player, 2);
        EXPECT_EQ(count(player->soundsPlayed(), kRemark), c.remarks);
        // Equal to the total above, so no remark came from the list of another category. The magic
        // sound has no such gate and is heard for both picks.
        EXPECT_EQ(count(player->soundsPlayed(), c.list), c.remarks);
        EXPECT_EQ(count(player->soundsPlayed(), kMagicSound), 2);
    }
}

// The gate opens again on the scene's own clock, which stops with the scene: leaving straight after a remark
// leaves nothing behind that could reach the scene once it is gone.
TEST_F(DressUpSceneTest, LeavingJustAfterARemarkLeavesNothingBehind) {
    auto player = enter();
    ASSERT_TRUE(scene_);
    openTab(*player, "shoes");
    pick(*player, 2);
    EXPECT_TRUE(scene_->isVoicePlaying());
    // scene_ would dangle once the scene is destroyed, so the question whether it is gone goes to
    // a weak pointer, which then gives null.
    engine::WeakPtr<DressUpScene> left(scene_);
    // Leaves well inside the three seconds, while the gate is still waiting to open again.
    player->wait(0.5f);
    player->tap("btn_next");
    ASSERT_TRUE(
        player->waitUntil([] { return engine::Director::getInstance()->getRunningScene()->getName() == "map"; }));
    player->wait(1);
    EXPECT_FALSE(left.get());
    // Runs past the moment when the gate would have opened, so a callback that had outlived the
    // scene would fire here.
    player->wait(3);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getName(), "map");
}

TEST_F(DressUpSceneTest, APickIsGreetedWithASparkleAtMostEveryTwoSeconds) {
    auto player = enter();
    ASSERT_TRUE(scene_);
    openTab(*player, "bag");
    pick(*player, 1);
    std::vector<engine::ParticleSystem*> burst = sparkles(kItemSparkleZ);
    ASSERT_EQ(burst.size(), 1u);
    // The burst belongs in the middle of the slot the item went on, measured after the pick.
    engine::Rect bag = slot("bag")->getCorners().toRect();
    EXPECT_LT(burst[0]->getPosition().distance({bag.getMidX(), bag.getMidY()}), 0.5f);
    player->wait(0.5f);
    pick(*player, 2);
    EXPECT_EQ(sparkles(kItemSparkleZ).size(), 1u) << "the second pick within two seconds gets none";

    // Together with the half second before, this puts more than two seconds behind the first
    // burst, so the dress pick is greeted again.
    player->wait(2);
    openTab(*player, "dress");
    pick(*player, 1);
    // A dress gets two trails instead of a burst. They start at 150 and 490, mirrored about 320,
    // the middle of the 640-wide design, and meet there at a height of 800.
    std::vector<engine::ParticleSystem*> trails = sparkles(kDressSparkleZ);
    ASSERT_EQ(trails.size(), 2u);
    EXPECT_LT(trails[0]->getPosition().distance({150, 250}), 0.5f);
    EXPECT_LT(trails[1]->getPosition().distance({490, 250}), 0.5f);
    player->wait(1.6f);
    for (engine::ParticleSystem* trail : sparkles(kDressSparkleZ)) {
        EXPECT_LT(trail->getPosition().distance({320, 800}), 0.5f) << "both trails meet above her head";
    }
    // Long enough for the trails to finish. The test keeps no pointer to them and asks for the
    // list again.
    player->wait(2);
    EXPECT_TRUE(sparkles(kDressSparkleZ).empty()) << "finished sparkles take themselves away";
}

TEST_F(DressUpSceneTest, SheComesInWithTheFaceAndHairOfTheEarlierSteps) {
    struct Case {
        Visit visit;
        float makeUpAlpha;
        const char* hairPicture;  // null: the model's own
    };
    // The first row brings nothing, the second only a face and the third only a hairstyle, so an
    // effect of one on the other would show.
    const Case cases[] = {
        {{}, 0.0f, nullptr}, {{.makeUp = true}, 1.0f, nullptr}, {{.hair = 3}, 0.0f, "content/dress_big/hair/3.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "make-up " << c.visit.makeUp << ", hair " << c.visit.hair);
        auto player = enter(c.visit);
        ASSERT_TRUE(scene_);
        EXPECT_FLOAT_EQ(slot("model/makeup")->getAlpha(), c.makeUpAlpha);
        EXPECT_FLOAT_EQ(slot("model/model")->getAlpha(), 0.0f);
        // Full alpha alone could still show the picture the model came with, so the texture must
        // differ from the atlas as well.
        if (c.visit.makeUp) {
            EXPECT_FALSE(showsItsOwnPicture("model/makeup"));
        }
        if (c.hairPicture) {
            EXPECT_TRUE(shows("hair", c.hairPicture));
        } else {
            EXPECT_TRUE(showsItsOwnPicture("hair"));
        }
        // She arrives in the first top, bottom and shoes, and the remaining categories are hidden
        // until something is picked for them.
        for (const char* hidden : {"bag", "dress", "socks", "necklace", "earring"}) {
            EXPECT_FLOAT_EQ(slot(hidden)->getAlpha(), 0.0f) << hidden;
        }
        for (const char* category : {"top", "botum", "shoes"}) {
            EXPECT_TRUE(shows(category, WardrobePack::item(category, 1))) << category;
        }
    }
}

// The make-up canvas of the earlier step is stored bottom-up; on the model it must stand the right way round.
TEST_F(DressUpSceneTest, TheFaceFromTheMakeUpStepStandsUpright) {
    auto player = enter({.makeUp = true});
    ASSERT_TRUE(scene_);
    engine::Rect face = slot("model/makeup")->getCorners().toRect();
    engine::Ptr<engine::Image> pixels = player->readPixels(face);
    ASSERT_TRUE(pixels);
    // Reads the pixel in the middle column of a row: the row times the width plus half the width,
    // times four bytes. Row 0 is the top of the picture.
    auto colourAt = [&](int row) {
        const uint8_t* pixel = pixels->getData() + (row * pixels->getWidth() + pixels->getWidth() / 2) * 4;
        return std::vector<int>{pixel[0], pixel[1], pixel[2]};
    };
    EXPECT_EQ(colourAt(10), (std::vector<int>{255, 0, 0})) << "red on top";
    EXPECT_EQ(colourAt(pixels->getHeight() - 10), (std::vector<int>{0, 0, 255})) << "blue below";
}

// The make-up step's face is drawn into a canvas of its own at the asked scale, and comes back the right way up.
TEST_F(DressUpSceneTest, AFaceIsRedrawnAtItsScaleAndUpright) {
    auto player = enter({.makeUp = true});
    ASSERT_TRUE(scene_);
    engine::Sprite* face = GameData::getInstance()->getMakesprite();
    ASSERT_TRUE(face);
    for (float scale : {1.0f, 0.5f, 1.5f}) {
        SCOPED_TRACE(scale);
        engine::Sprite* scaled = scene_->getScaleSprite(face, scale);
        ASSERT_TRUE(scaled);
        // A new texture is expected even at scale 1.0, so the face kept in GameData is not itself
        // drawn over.
        EXPECT_NE(scaled->getTexture(), face->getTexture());
        EXPECT_EQ(scaled->getTexture()->getPixelsWide(), static_cast<int>(WardrobePack::kFaceSize * scale));
        EXPECT_EQ(scaled->getTexture()->getPixelsHigh(), static_cast<int>(WardrobePack::kFaceSize * scale));
        EXPECT_TRUE(scaled->isFlippedY());
    }
    // Without a face there is nothing to redraw, and the answer is null.
    EXPECT_FALSE(scene_->getScaleSprite(nullptr, 1.0f));
}

TEST_F(DressUpSceneTest, NextOnlyOnReleaseStoresTheStepAndGoesToTheMap) {
    struct Case {
        const char* gesture;
        bool leaves;
    };
    // The second round expects the step not to be stored although the first one stored it, so each
    // new player has to start with clean settings.
    for (const Case& c : {Case{"tap", true}, Case{"slide off", false}}) {
        SCOPED_TRACE(c.gesture);
        auto player = enter();
        ASSERT_TRUE(scene_);
        engine::Node* next = player->find("btn_next");
        ASSERT_TRUE(next);
        if (c.leaves) {
            player->tap("btn_next");
        } else {
            // The finger goes down on the middle of the button and lifts away from it, which must
            // neither store the step nor leave the scene.
            Vec2 centre =
                next->convertToWorldSpace({next->getContentSize().width / 2, next->getContentSize().height / 2});
            player->drag(centre, {200, 300});
        }
        player->wait(1.5f);
        EXPECT_EQ(engine::UserDefault::getInstance()->getBoolForKey("MAP_LEVEL_4", false), c.leaves);
        EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getName() == "map", c.leaves);
        if (c.leaves) {
            EXPECT_THAT(player->soundsPlayed(), Contains("sound/ui/button_next.mp3"));
            // The settings hold no unwritten change, so the step would survive if the game were
            // closed right after.
            EXPECT_FALSE(engine::UserDefault::getInstance()->isDirty()) << "the step is written at once";
        }
    }
}

TEST_F(DressUpSceneTest, TheBackKeyAsksBeforeGoingToTheMap) {
    struct Case {
        const char* story;
        bool moreGames;
        const char* answer;  // null: no dialog comes
        bool leaves;
    };
    const Case cases[] = {{"yes", false, "btn_yes", true},
                          {"no", false, "btn_no", false},
                          {"while the more-games page is open", true, nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        auto player = enter({.moreGames = c.moreGames});
        ASSERT_TRUE(scene_);
        player->pressBack();
        player->wait(1);
        // While the more-games page is open the key must bring up no dialog and make no sound;
        // otherwise both are expected.
        EXPECT_EQ(framework::PopDialog::getOpenDialog() != nullptr, c.answer != nullptr);
        EXPECT_EQ(count(player->soundsPlayed(), "ui/button_common.mp3"), c.answer ? 1 : 0);
        if (c.answer) player->tap(c.answer);
        player->wait(1.5f);
        EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getName() == "map", c.leaves);
        // Leaving by the back key goes to the map too, but the step does not count as done, unlike
        // with the next button.
        EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("MAP_LEVEL_4", false));
    }
}

// Touching the tab on show again answers with the sound and changes nothing else.
TEST_F(DressUpSceneTest, TheTabOnShowOnlyAnswersWithItsSound) {
    auto player = enter();
    ASSERT_TRUE(scene_);
    openTab(*player, "socks");
    pick(*player, 3);
    // Opening the tab and picking the sock have already played this sound, so the test looks for
    // exactly one more.
    int picksBefore = count(player->soundsPlayed(), kPickSound);
    // Filling the grid again would make new cells, so the same pointer afterwards shows that it
    // was left alone.
    engine::Node* firstCell = scene_->getGridView()->getItemNode(1);
    player->tap("socks");
    player->wait(kTabSeconds);
    EXPECT_EQ(count(player->soundsPlayed(), kPickSound), picksBefore + 1);
    EXPECT_TRUE(player->find<engine::ui::CheckBox>("socks")->isSelected());
    EXPECT_EQ(scene_->getGridView()->getItemNode(1), firstCell) << "the grid was not filled again";
    EXPECT_EQ(scene_->getCurrentCategory(), "socks");
}

// The real wardrobe on the real figure, on screens of 2:3, 3:4 and 9:16: each tab by touch, each of its items by
// touch (the drawer dragged with a finger to reach it), and each seen on its slot, at its own size, changing what
// she shows there.
TEST_F(DressUpSceneTest, EveryItemOfTheWardrobeIsWornByTouch) {
    // Only the frame changes from round to round; the design size stays 640 by 960, so touch
    // positions and slot sizes have to hold on wider and narrower screens too.
    for (engine::Size frame : {engine::Size{640, 960}, engine::Size{720, 960}, engine::Size{540, 960}}) {
        SCOPED_TRACE(testing::Message() << frame.width << " x " << frame.height);
        auto player = enter({.standIns = false, .frame = frame});
        ASSERT_TRUE(scene_ && scene_->getModel());
        wearEveryItem(*player);
    }
}

// Without a layout, a model or a single picture the scene is still a screen the child can leave.
TEST_F(DressUpSceneTest, WithoutItsContentTheSceneStillLetsTheChildLeave) {
    // Starts before entering, because the warning about the missing skeleton is given while the
    // scene is being built.
    support::LogCapture log;
    auto player = enter({.emptyPack = true});
    ASSERT_TRUE(scene_);
    EXPECT_FALSE(scene_->getModel());
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "animation/dress/skeleton.json"), 1);
    // Both calls would normally reach for a slot of the model. Without one they have to return
    // quietly, and getting past them is the check.
    scene_->changeClothes("top", 2, true);
    scene_->playParticleEffect("bag");
    player->pressBack();
    player->wait(1);
    EXPECT_EQ(player->runningScene(), scene_->getScene());
}

}  // namespace
