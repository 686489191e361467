/*
 * Runs the jacket inside a live Player and checks what changeSkin(type, item) does to its layers,
 * ornaments, clip stencil and colours. SetUp builds the player and adds the jacket to the running
 * scene; each test then sends items and looks at the result in one of two ways. Comparing texture
 * pointers tells whether a picture was swapped at all, while colourAt renders the jacket and reads
 * one pixel, for when the shade itself matters. Parameterised fixtures on the same base cover the
 * ornaments' resting places and the limits of the colour tables.
 */
#include "scenes/knit/Knit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/FileUtils.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Scene.h"
#include "scenes/knit/HairColorManager.h"
#include "support/Player.h"

using engine::Vec2;
using scenes::HairColorManager;
using scenes::Knit;
using support::Player;

namespace {

struct Rgb {
    int r, g, b;
};

// The jacket on the real pack, on stage at the corner: its pictures and colours as the workshop shows them.
class KnitTest : public ::testing::Test {
protected:
    // The player comes first because its first-scene callback sets the search paths the jacket's
    // pictures are found through, and because the jacket needs a running scene to be added to.
    void SetUp() override {
        Player::Options options;
        options.designSize = {640, 960};
        options.firstScene = [] {
            engine::FileUtils::getInstance()->setSearchPaths({"ui", "content", "studio", "sound", "particle"});
            return engine::Scene::create();
        };
        player_ = std::make_unique<Player>(options);
        knit_ = Knit::create();
        player_->runningScene()->addChild(knit_);
    }

    // Gives a borrowed pointer, or null when the jacket has no such layer. Tests compare it only
    // for identity: a different pointer means the layer was given another picture.
    engine::Texture2D* texture(int tag) const {
        engine::Sprite* layer = knit_->bodyLayer(tag);
        return layer ? layer->getTexture() : nullptr;
    }

    // The colour the jacket shows at a point of its outline's frame (y down), drawn alone.
    Rgb colourAt(Vec2 point) const {
        // The outline's own size sets the canvas, so a point must lie inside that frame; nothing
        // here checks its range.
        engine::Sprite* outline = knit_->bodyLayer(Knit::kMainLayer);
        const engine::Size& size = outline->getContentSize();
        // The stencil part of the buffer is needed because the jacket holds a ClippingNode, which
        // masks its children through the stencil.
        engine::Ptr<engine::RenderTexture> canvas(engine::RenderTexture::create(
            static_cast<int>(size.width), static_cast<int>(size.height), engine::Texture2D::PixelFormat::RGBA8888,
            engine::RenderTexture::kDepth24Stencil8));
        // Clearing to transparent black makes a spot the jacket doesn't cover read as 0, 0, 0,
        // which fails both the white and the pink checks.
        canvas->beginWithClear(0, 0, 0, 0);
        canvas->drawNode(knit_);
        canvas->end();
        engine::Ptr<engine::Image> image(canvas->newImage());
        // Rows follow one another with four bytes a pixel, so on a picture 400 wide the point
        // (190, 250) starts at byte (250 * 400 + 190) * 4 = 400760. Alpha, the fourth byte, is
        // left out of the result.
        const uint8_t* pixel =
            image->getData() +
            (static_cast<std::size_t>(point.y) * image->getWidth() + static_cast<std::size_t>(point.x)) * 4;
        return {pixel[0], pixel[1], pixel[2]};
    }

    static constexpr Vec2 kChest{190, 250};  // between the cardigan's cable and its button band

    // Members are destroyed in reverse order, so the jacket's reference is dropped before the
    // player goes. Keep the player declared first.
    std::unique_ptr<Player> player_;
    engine::Ptr<Knit> knit_;
};

TEST_F(KnitTest, StartsAsTheFirstShapeAndCollarInTheFirstColourWithTheOrnamentsPutAway) {
    ASSERT_TRUE(knit_);
    EXPECT_EQ(knit_->getShapeIndex(), 1);
    EXPECT_EQ(knit_->getCollarIndex(), 1);
    // Shapes and collars count from 1 as their items do, but the colour is a table index, one less
    // than its item: item 1 is index 0.
    EXPECT_EQ(knit_->getColourIndex(), 0);
    for (int ornament : {Knit::kZipper, Knit::kRivet, Knit::kStamp, Knit::kBelt}) {
        ASSERT_TRUE(knit_->ornament(ornament)) << ornament;
        EXPECT_FALSE(knit_->ornament(ornament)->isVisible()) << ornament;
    }
    EXPECT_TRUE(knit_->ornament(Knit::kCollar)->isVisible());
    EXPECT_TRUE(knit_->bodyLayer(Knit::kSecondLayer)->isVisible());
    EXPECT_EQ(knit_->getClipNode()->getAlphaThreshold(), 0.05f);
    Rgb white = colourAt(kChest);
    // Taking the smallest channel asks for all three to be bright: 240, 150, 170 would fail on its
    // 150, however strong its red.
    EXPECT_GT(std::min({white.r, white.g, white.b}), 170) << "the first colour is a white yarn";
}

TEST_F(KnitTest, ASleevelessShapeHidesTheSecondLayerAndASleevedOneBringsItBack) {
    engine::Texture2D* firstSleeves = texture(Knit::kSecondLayer);
    knit_->changeSkin("shape", 4);
    EXPECT_FALSE(knit_->bodyLayer(Knit::kSecondLayer)->isVisible());
    EXPECT_FALSE(knit_->bodyLayer(Knit::kSecondDetail)->isVisible());
    knit_->changeSkin("shape", 2);
    EXPECT_TRUE(knit_->bodyLayer(Knit::kSecondLayer)->isVisible());
    EXPECT_TRUE(knit_->bodyLayer(Knit::kSecondDetail)->isVisible());
    // The earlier texture was taken before the sleeveless shape, so this also rules out the first
    // shape's sleeves simply being shown again.
    EXPECT_NE(texture(Knit::kSecondLayer), firstSleeves) << "the new shape's sleeves";
    EXPECT_EQ(knit_->getShapeIndex(), 2);
}

TEST_F(KnitTest, AColourAfterASleevelessShapeRecoloursTheBodyAndCollarButNotTheHiddenSleeves) {
    knit_->changeSkin("shape", 5);
    // The three textures are read after the shape change, so any difference found below comes from
    // the colour alone.
    engine::Texture2D* sleeves = texture(Knit::kSecondLayer);
    engine::Texture2D* body = texture(Knit::kMainLayer);
    engine::Texture2D* collar = knit_->ornament(Knit::kCollar)->getTexture();
    knit_->changeSkin("color", 3);
    EXPECT_EQ(knit_->getColourIndex(), 2);
    EXPECT_EQ(texture(Knit::kSecondLayer), sleeves);
    EXPECT_NE(texture(Knit::kMainLayer), body);
    EXPECT_NE(knit_->ornament(Knit::kCollar)->getTexture(), collar);
}

// Colour item 2 is table entry 1, a full saturation: the rose yarn turns candy pink, and stays so on a new shape.
TEST_F(KnitTest, APickedColourStaysThroughLaterShapesAndCollars) {
    knit_->changeSkin("color", 2);
    Rgb pink = colourAt(kChest);
    // Red far above green marks the pink: 250, 150, 200 gives 100 and passes, while a near white
    // such as 235, 230, 228 gives only 5.
    EXPECT_GT(pink.r - pink.g, 60);
    // Both changes bring new pictures, so the pink can only last if the remembered colour is
    // applied to them again.
    knit_->changeSkin("shape", 3);
    knit_->changeSkin("collar", 2);
    Rgb still = colourAt(kChest);
    EXPECT_GT(still.r - still.g, 60);
    knit_->changeSkin("color", 1);
    Rgb white = colourAt(kChest);
    EXPECT_GT(std::min({white.r, white.g, white.b}), 170);
}

TEST_F(KnitTest, AnOrnamentOnShowOnlyChangesItsPicture) {
    knit_->changeSkin("belt", 1);
    engine::Sprite* belt = knit_->ornament(Knit::kBelt);
    ASSERT_TRUE(belt->isVisible());
    // Gives anything set going by the belt's appearance time to end before the place and size are
    // set by hand. The second wait does the same before they are compared.
    player_->wait(0.5f);
    belt->setPosition(300, 90);
    belt->setScale(1.6f);
    engine::Texture2D* first = belt->getTexture();
    knit_->changeSkin("belt", 3);
    player_->wait(0.5f);
    EXPECT_NE(belt->getTexture(), first);
    EXPECT_EQ(belt->getPosition(), Vec2(300, 90));
    EXPECT_FLOAT_EQ(belt->getScaleX(), 1.6f);
}

// One ornament: the type string changeSkin takes, the tag its sprite is found by, and whether it
// returns to its home place when shown.
struct OrnamentCase {
    const char* type;
    int tag;
    bool comesHome;
};

class KnitOrnamentTest : public KnitTest, public ::testing::WithParamInterface<OrnamentCase> {};

// Pinched or dragged away and put away, an ornament comes back home at full size; the zipper stays where it is.
TEST_P(KnitOrnamentTest, APutAwayOrnamentComesBackHomeAtFullSize) {
    const OrnamentCase& row = GetParam();
    engine::Sprite* piece = knit_->ornament(row.tag);
    ASSERT_TRUE(piece);
    // The rivets share the stamp's home. The zipper has none to ask for, so its place is noted
    // before it is moved.
    Vec2 home = row.tag == Knit::kBelt ? knit_->getBeltPos() : knit_->getStampPos();
    if (row.tag == Knit::kZipper) home = piece->getPosition();
    piece->setPosition(home + Vec2{70, -40});
    piece->setScale(0.5f);
    // The piece is still hidden from the start when it is moved and shrunk, so this is the change
    // that brings it on show and has to reset it.
    knit_->changeSkin(row.type, 2);
    player_->wait(0.4f);
    EXPECT_TRUE(piece->isVisible());
    if (row.comesHome) {
        EXPECT_EQ(piece->getPosition(), home);
        EXPECT_FLOAT_EQ(piece->getScaleX(), 1.0f);
    } else {
        EXPECT_EQ(piece->getPosition(), home + Vec2(70, -40));
    }
}

INSTANTIATE_TEST_SUITE_P(Ornaments, KnitOrnamentTest,
                         ::testing::Values(OrnamentCase{"belt", Knit::kBelt, true},
                                           OrnamentCase{"stamp", Knit::kStamp, true},
                                           OrnamentCase{"rivet", Knit::kRivet, true},
                                           OrnamentCase{"zipper", Knit::kZipper, false}));

TEST_F(KnitTest, TheStampAndRivetsAreClippedToTheShapesOutline) {
    // Finding the very same sprites among the clip node's children shows that they are drawn
    // through its stencil.
    EXPECT_EQ(knit_->getClipNode()->getChildByTag(Knit::kStamp), knit_->ornament(Knit::kStamp));
    EXPECT_EQ(knit_->getClipNode()->getChildByTag(Knit::kRivet), knit_->ornament(Knit::kRivet));
    auto* stencil = dynamic_cast<engine::Sprite*>(knit_->getClipNode()->getStencil());
    ASSERT_TRUE(stencil);
    engine::Texture2D* first = stencil->getTexture();
    // The stencil sprite is held across the change, so the new shape is expected as a new texture
    // on that same sprite.
    knit_->changeSkin("shape", 5);
    EXPECT_NE(stencil->getTexture(), first);
}

TEST_F(KnitTest, AColourOutsideTheTableLeavesTheJacketAsItWas) {
    engine::Texture2D* body = texture(Knit::kMainLayer);
    // Item 9 asks for index 8 and item 0 for index -1, the first values beyond either end of the
    // table's 0 to 7.
    knit_->changeSkin("color", 9);
    EXPECT_EQ(texture(Knit::kMainLayer), body);
    knit_->changeSkin("color", 0);
    EXPECT_EQ(texture(Knit::kMainLayer), body);
    EXPECT_EQ(knit_->getColourIndex(), 0) << "the yarn stays the one on the jacket";
    // A refused item must not linger as the remembered colour either; a new shape would show it,
    // since it is coloured from that memory.
    knit_->changeSkin("shape", 2);
    EXPECT_NE(texture(Knit::kMainLayer), body) << "a later shape still comes in that yarn";
    Rgb white = colourAt(kChest);
    EXPECT_GT(std::min({white.r, white.g, white.b}), 170);
}

// One lookup: which of the two tables is asked, the index, and whether a texture should come back.
struct TableCase {
    bool highlight;
    int index;
    bool made;
};

// Builds on the jacket's fixture for its running player, which supplies the search paths and the
// graphics that textures need.
class HairColorManagerTest : public KnitTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(HairColorManagerTest, OnlyTheTablesEntriesMakeATexture) {
    const TableCase& row = GetParam();
    HairColorManager* colours = HairColorManager::getInstance();
    const std::string picture = "content/knit/shape/1_2.png";
    engine::Ptr<engine::Texture2D> made = row.highlight ? colours->getTexureForHighlight(picture, row.index)
                                                        : colours->getImageTexure(picture, row.index);
    EXPECT_EQ(made != nullptr, row.made);
    // Index 1 is valid in the table, so the null here comes from the absent picture and not from
    // the index.
    EXPECT_FALSE(colours->getImageTexure("content/knit/shape/missing.png", 1)) << "a picture that is not there";
}

// Each table is tried at both ends and one step beyond: 0 to 7 for plain pictures, 1 to 5 for
// highlights, where 0 gives nothing.
INSTANTIATE_TEST_SUITE_P(Entries, HairColorManagerTest,
                         ::testing::Values(TableCase{false, -1, false}, TableCase{false, 0, true},
                                           TableCase{false, 7, true}, TableCase{false, 8, false},
                                           TableCase{true, 0, false}, TableCase{true, 1, true},
                                           TableCase{true, 5, true}, TableCase{true, 6, false}));

}  // namespace
