/*
 * Checks the state kept between scenes: its starting values, the two maps of chosen clothes and
 * make-up, and the sprites it holds on to. Ownership is tested through reference counts, where 1
 * means that just the test holds a sprite and 2 that the state holds it as well. Most tests work
 * on the fixture's own GameData, and the last one looks at the shared instance.
 */
#include "state/GameData.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/EngineFixture.h"
#include "engine/graphics/Sprite.h"
#include "support/LogCapture.h"

using engine::Ptr;
using engine::Sprite;
using state::GameData;
using support::LogCapture;

namespace {

class GameDataTest : public EngineFixture {
protected:
    // A sprite that only the test holds, so reference counts read plainly.
    static Ptr<Sprite> sprite() {
        // A created sprite also has a reference waiting in the autorelease pool. Draining the pool
        // drops it and leaves a count of 1, the base for the counts below.
        Ptr<Sprite> made = Sprite::create();
        engine::AutoreleasePool::instance().drain();
        return made;
    }

    // GoogleTest builds a new fixture for each test, so every test starts from fresh state and
    // leaves the shared instance alone.
    GameData data;
};

TEST_F(GameDataTest, FreshStateHasTheFirstModelAndNothingElse) {
    EXPECT_EQ(data.getModelId(), 1);
    EXPECT_EQ(data.getShareSceneID(), 1);
    EXPECT_EQ(data.getSharePartnerID(), 1);
    for (int number : {data.getSceneTimee(), data.getModulelIndex(), data.getRateUsTime(), data.getLightIndex(),
                       data.getFingerId(), data.getLeveltag()}) {
        EXPECT_EQ(number, 0);
    }
    EXPECT_FALSE(data.getMapStory());
    EXPECT_FALSE(data.getonMoreGame());
    EXPECT_EQ(data.getMakesprite(), nullptr);
    EXPECT_EQ(data.getStageSprite(), nullptr);
    EXPECT_EQ(data.getDressSprite(), nullptr);
    EXPECT_EQ(data.getWeddingScreenSprite(), nullptr);
    EXPECT_EQ(data.getModelSkeleton(), nullptr);
    EXPECT_TRUE(data.getProducts().empty());
}

TEST_F(GameDataTest, DressMapAnswersBeforeTheMakeUpMap) {
    // For clothes, -1 stands for nothing chosen while 0 is a value of its own, so the two must not
    // be mixed up.
    struct Case {
        const char* name;
        int value;
    } defaults[] = {{"top", 1},  {"botum", 1},    {"shoes", 1},     {"hair", -1},        {"dress", -1},   {"socks", -1},
                    {"bag", -1}, {"earring", -1}, {"necklace", -1}, {"contact_lens", 0}, {"headwear", 0}, {"h_eye", 0}};
    for (const Case& c : defaults) EXPECT_EQ(data.getDressDataByName(c.name), c.value) << c.name;

    // "earring" is a key in both maps. The write goes to the dress map and so does the read, while
    // the make-up map keeps its 0. "h_eye" is missing from the dress map, so it is written to the
    // make-up map.
    data.setDressDataByName("earring", 3);
    data.setDressDataByName("h_eye", 2);
    EXPECT_EQ(data.getDressDataByName("earring"), 3);
    EXPECT_EQ(data.getDressMapInMake().at("earring"), 0);
    EXPECT_EQ(data.getDressMapInMake().at("h_eye"), 2);
    EXPECT_EQ(data.getDressMap().count("h_eye"), 0u);

    // Setting up again overwrites the choices in both maps, not just in the dress map.
    data.setupDressDataMap();
    for (const Case& c : defaults) EXPECT_EQ(data.getDressDataByName(c.name), c.value) << c.name;
}

TEST_F(GameDataTest, UnknownCategoriesAreLoggedAndNeverAdded) {
    LogCapture log;
    data.setDressDataByName("tiara", 4);
    // An unknown name answers -1, the same as a known one with nothing chosen, so only the log
    // tells the two apart.
    EXPECT_EQ(data.getDressDataByName("tiara"), -1);
    EXPECT_EQ(data.getDressMap().count("tiara") + data.getDressMapInMake().count("tiara"), 0u);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].text, "setDressDataByName : \"tiara\" is not exist ");
    EXPECT_EQ(log.lines()[1].text, "getDressDataByName : \"tiara\" is not exist ");
}

TEST_F(GameDataTest, ResettingTheMapsDropsKeysAddedByHand) {
    // The getter hands out the map itself, so a key can be put in without the check that
    // setDressDataByName makes.
    data.getDressMap()["cape"] = 2;
    data.clearDressData();
    // Clearing brings back the default keys rather than leaving the maps empty.
    EXPECT_EQ(data.getDressMap().size(), 9u);
    EXPECT_EQ(data.getDressMapInMake().size(), 5u);
}

TEST_F(GameDataTest, KeptPicturesAreRetainedUntilReplacedOrDropped) {
    using Getter = Sprite* (GameData::*)() const;
    using Setter = void (GameData::*)(Sprite*);
    struct Case {
        const char* name;
        Getter get;
        Setter set;
    } cases[] = {{"make-up", &GameData::getMakesprite, &GameData::setMakesprite},
                 {"stage", &GameData::getStageSprite, &GameData::setStageSprite}};
    for (const Case& c : cases) {
        Ptr<Sprite> first = sprite(), second = sprite();
        (data.*c.set)(first);
        (data.*c.set)(first);
        // Setting the same sprite twice must not retain it twice: one reference is the test's, the
        // other the state's.
        EXPECT_EQ(first->getReferenceCount(), 2u) << c.name;
        (data.*c.set)(second);
        EXPECT_EQ(first->getReferenceCount(), 1u) << c.name;
        EXPECT_EQ((data.*c.get)(), second.get()) << c.name;
        (data.*c.set)(nullptr);
        // Setting null lets the last sprite go and leaves nothing behind.
        EXPECT_EQ(second->getReferenceCount(), 1u) << c.name;
        EXPECT_EQ((data.*c.get)(), nullptr) << c.name;
    }
}

TEST_F(GameDataTest, KnitProductsFillARingOfSixteen) {
    std::vector<Ptr<Sprite>> pictures;
    std::vector<int> places;
    // One more than the ring holds, so that the last picture has to replace the first.
    for (int i = 0; i < 17; ++i) {
        pictures.push_back(sprite());
        places.push_back(data.saveKnitProduct(pictures.back()));
    }
    // Places are counted from 1: picture i goes to place i + 1, and the seventeenth starts again
    // at place 1.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(places[i], i + 1);
    EXPECT_EQ(places[16], 1);

    std::vector<Sprite*> held = data.getProducts();
    ASSERT_EQ(held.size(), 16u);
    // Place 1 is index 0 of the list. It now holds picture 16, while its neighbour is untouched
    // and picture 0 has been let go.
    EXPECT_EQ(held[0], pictures[16].get());
    EXPECT_EQ(held[1], pictures[1].get());
    EXPECT_EQ(pictures[0]->getReferenceCount(), 1u);
    EXPECT_EQ(pictures[16]->getReferenceCount(), 2u);
}

TEST_F(GameDataTest, ProductsSetAsAListAreKeptAliveByIt) {
    std::vector<Ptr<Sprite>> pictures;
    std::vector<Sprite*> list;
    for (int i = 0; i < 16; ++i) {
        pictures.push_back(sprite());
        list.push_back(pictures.back());
    }
    data.setProducts(list);
    for (const auto& picture : pictures) EXPECT_EQ(picture->getReferenceCount(), 2u);

    // The ring then replaces what the list put in, and each replaced picture is let go exactly once.
    Ptr<Sprite> knitted = sprite();
    // Filling the list as a whole does not move the ring on: the first knitted picture still goes
    // to place 1 and pushes out picture 0.
    EXPECT_EQ(data.saveKnitProduct(knitted), 1);
    EXPECT_EQ(pictures[0]->getReferenceCount(), 1u);

    data.setProducts({});
    // Starts at 1 because picture 0 already left with the ring's replacement; another release here
    // would take its count below the test's own reference.
    for (int i = 1; i < 16; ++i) EXPECT_EQ(pictures[i]->getReferenceCount(), 1u);
    EXPECT_EQ(knitted->getReferenceCount(), 1u);
}

TEST_F(GameDataTest, OneStateForTheWholeGame) {
    GameData::getInstance()->setLeveltag(4);
    EXPECT_EQ(state::SingleTon<GameData>::getInstance()->getLeveltag(), 4);
    EXPECT_NE(GameData::getInstance(), &data);
}

}  // namespace
