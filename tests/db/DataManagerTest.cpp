/*
 * These tests check how DataManager turns SQL rows into records and how its firework queries walk
 * through a built-in table. Most record tests select literals under column aliases, so they need
 * no table and every expected value can be read off the statement. The fixture opens the content
 * connection first; the firework tests do without it, because what they depend on is a position
 * held in each manager, which queryFirework moves forward and queryFireworkPSQ leaves alone.
 * printedBy returns what a query prints, so messages can be compared exactly.
 */
#include "db/DataManager.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "db/DbTestSupport.h"

using namespace db;
using namespace db::records;
using dbtest::printedBy;

namespace {
class DataManagerTest : public testing::Test {
protected:
    // The photos table is the only one created here. Dropping it first lets its "create table"
    // succeed even if an earlier run on the same connection left one behind.
    void SetUp() override {
        dbtest::contentConnection();
        data.remove("drop table if exists photos");
    }

    DataManager data;
};
}  // namespace

// Each query fills exactly the properties that have a column, from the column of that name.
TEST_F(DataManagerTest, IconBarObjAndClothesReadTheirColumns) {
    // Each column gets a different number, so a property filled from the wrong column shows up as
    // a wrong value.
    auto bars = data.queryIconBar(
        "select 1 as id, 2 as pagenum, 'bar' as name, 3 as initdo, 4 as isno, 5 as iconcount, 6 as freecount,"
        " 7 as selnum");
    // The size is asserted rather than expected because the next line reads element 0, which an
    // empty list does not have.
    ASSERT_EQ(bars.size(), 1u);
    const IconBar& bar = *bars[0];
    EXPECT_EQ(bar.getIid(), 1);
    EXPECT_EQ(bar.getPagenum(), 2);
    EXPECT_EQ(bar.getName(), "bar");
    EXPECT_EQ(bar.getInitdo(), 3);
    EXPECT_EQ(bar.getIsNo(), 4);
    EXPECT_EQ(bar.getIconCount(), 5);
    EXPECT_EQ(bar.getFreeCount(), 6);
    EXPECT_EQ(bar.getSelNum(), 7);

    auto objs = data.queryObj(
        "select 1 as id, 2 as pagenum, 'obj' as name, 3 as initdo, 4 as isno, 5 as selnum, 6 as x, 7 as y,"
        " 8 as level");
    ASSERT_EQ(objs.size(), 1u);
    const ObjVo& obj = *objs[0];
    EXPECT_EQ(obj.getIid(), 1);
    EXPECT_EQ(obj.getPagenum(), 2);
    EXPECT_EQ(obj.getName(), "obj");
    EXPECT_EQ(obj.getInitdo(), 3);
    EXPECT_EQ(obj.getIsNo(), 4);
    EXPECT_EQ(obj.getSelNum(), 5);
    EXPECT_EQ(obj.getX(), 6);
    EXPECT_EQ(obj.getY(), 7);
    EXPECT_EQ(obj.getLevel(), 8);

    // Clothes reads "pagenum" into PageNum, and leaves Pagenum, Level, X and Y alone even when the row has them.
    auto clothes = data.queryClothes(
        "select 1 as id, 'skirt' as name, 2 as initdo, 3 as isno, 4 as iconcount, 5 as freecount, 6 as pagenum,"
        " 7 as selnum, 8 as issel, 'rustle.mp3' as itemsound, 9 as level, 10 as x, 11 as y");
    ASSERT_EQ(clothes.size(), 1u);
    const Clothes& skirt = *clothes[0];
    EXPECT_EQ(skirt.getIid(), 1);
    EXPECT_EQ(skirt.getName(), "skirt");
    EXPECT_EQ(skirt.getInitdo(), 2);
    EXPECT_EQ(skirt.getIsNo(), 3);
    EXPECT_EQ(skirt.getIconCount(), 4);
    EXPECT_EQ(skirt.getFreeCount(), 5);
    // PageNum and Pagenum are two separate properties of Clothes: the column's 6 arrives here,
    // while the other one stays 0 below.
    EXPECT_EQ(skirt.getPageNum(), 6);
    EXPECT_EQ(skirt.getSelNum(), 7);
    EXPECT_EQ(skirt.getIsSel(), 8);
    EXPECT_EQ(skirt.getItemSound(), "rustle.mp3");
    // The row does carry level 9, x 10 and y 11, so these zeros show that the columns are passed
    // over, not that they are absent.
    EXPECT_EQ(skirt.getPagenum(), 0);
    EXPECT_EQ(skirt.getLevel(), 0);
    EXPECT_EQ(skirt.getX(), 0);
    EXPECT_EQ(skirt.getY(), 0);
}

TEST_F(DataManagerTest, ToolAndOptionQueriesReadTheirColumns) {
    auto makeTools = data.queryMakeTool(
        "select 1 as id, 2 as pagenum, 'brush' as name, 'brush_icon' as iconname, 3 as iconstyle, 4 as dotype,"
        " 5 as rotate, 0.5 as ax, 1.5 as ay, 2.5 as px, 3.5 as py, 6 as selnum, 'pen.png' as pen,"
        " 'pick.mp3' as picksound, 'use.mp3' as usesound, 's1' as sound1, 's2' as sound2, 's3' as sound3");
    ASSERT_EQ(makeTools.size(), 1u);
    const MakeTool& brush = *makeTools[0];
    EXPECT_EQ(brush.getIid(), 1);
    EXPECT_EQ(brush.getPagenum(), 2);
    EXPECT_EQ(brush.getName(), "brush");
    EXPECT_EQ(brush.getIconName(), "brush_icon");
    EXPECT_EQ(brush.getIconStyle(), 3);
    EXPECT_EQ(brush.getDoType(), 4);
    EXPECT_EQ(brush.getRotate(), 5);
    // Halves are exact in binary, so these floats can be compared with plain equality and no
    // tolerance.
    EXPECT_EQ(brush.getAx(), 0.5f);
    EXPECT_EQ(brush.getAy(), 1.5f);
    EXPECT_EQ(brush.getPx(), 2.5f);
    EXPECT_EQ(brush.getPy(), 3.5f);
    EXPECT_EQ(brush.getSelNum(), 6);
    EXPECT_EQ(brush.getPen(), "pen.png");
    EXPECT_EQ(brush.getPickSound(), "pick.mp3");
    EXPECT_EQ(brush.getUseSound(), "use.mp3");
    EXPECT_EQ(brush.getSound1(), "s1");
    EXPECT_EQ(brush.getSound2(), "s2");
    EXPECT_EQ(brush.getSound3(), "s3");

    auto spaTools = data.querySpaTool(
        "select 1 as id, 2 as pagenum, 'sponge' as name, 'wash' as optname, 3 as dotype, 0.5 as ax, 1.5 as ay,"
        " 2.5 as px, 3.5 as py, 4.5 as psqx, 5.5 as psqy, 4 as rotate, 5 as iconstyle, 'pen' as pen,"
        " 'pick' as picksound, 'use' as usesound, 'a' as sound1, 'b' as sound2, 'c' as sound3");
    ASSERT_EQ(spaTools.size(), 1u);
    const SpaTool& sponge = *spaTools[0];
    EXPECT_EQ(sponge.getIid(), 1);
    EXPECT_EQ(sponge.getPagenum(), 2);
    EXPECT_EQ(sponge.getName(), "sponge");
    EXPECT_EQ(sponge.getOptName(), "wash");
    EXPECT_EQ(sponge.getDoType(), 3);
    EXPECT_EQ(sponge.getAx(), 0.5f);
    EXPECT_EQ(sponge.getAy(), 1.5f);
    EXPECT_EQ(sponge.getPx(), 2.5f);
    EXPECT_EQ(sponge.getPy(), 3.5f);
    // The psq pair continues the same series of halves as the a and p pairs, so mixing up any two
    // of the six coordinates would fail.
    EXPECT_EQ(sponge.getPsqx(), 4.5f);
    EXPECT_EQ(sponge.getPsqy(), 5.5f);
    EXPECT_EQ(sponge.getRotate(), 4);
    EXPECT_EQ(sponge.getIconStyle(), 5);
    EXPECT_EQ(sponge.getPen(), "pen");
    EXPECT_EQ(sponge.getPickSound(), "pick");
    EXPECT_EQ(sponge.getUseSound(), "use");
    EXPECT_EQ(sponge.getSound1(), "a");
    EXPECT_EQ(sponge.getSound2(), "b");
    EXPECT_EQ(sponge.getSound3(), "c");

    auto spaOpts = data.querySpaOpt(
        "select 1 as id, 'scrub' as optname, 'towel' as usename, 2 as dotype, 0.5 as px, 1.5 as py, 3 as nextopt,"
        " 4 as val1");
    ASSERT_EQ(spaOpts.size(), 1u);
    const SpaOpt& scrub = *spaOpts[0];
    EXPECT_EQ(scrub.getIid(), 1);
    EXPECT_EQ(scrub.getOptName(), "scrub");
    EXPECT_EQ(scrub.getUsename(), "towel");
    EXPECT_EQ(scrub.getDoType(), 2);
    EXPECT_EQ(scrub.getPx(), 0.5f);
    EXPECT_EQ(scrub.getPy(), 1.5f);
    EXPECT_EQ(scrub.getNextopt(), 3);
    EXPECT_EQ(scrub.getVal1(), 4);
}

TEST_F(DataManagerTest, SmallerRecordsReadTheirColumns) {
    auto opts = data.queryDressOpt("select 1 as id, 'bow' as name, 2 as num, 3 as state, 4 as coin");
    ASSERT_EQ(opts.size(), 1u);
    EXPECT_EQ(opts[0]->getIid(), 1);
    EXPECT_EQ(opts[0]->getName(), "bow");
    EXPECT_EQ(opts[0]->getNum(), 2);
    EXPECT_EQ(opts[0]->getState(), 3);
    EXPECT_EQ(opts[0]->getCoin(), 4);

    auto models = data.queryModel("select 1 as id, 'ana' as name, 2 as initdo, 3 as val1");
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0]->getIid(), 1);
    EXPECT_EQ(models[0]->getName(), "ana");
    EXPECT_EQ(models[0]->getInitdo(), 2);
    EXPECT_EQ(models[0]->getVal1(), 3);

    auto photos = data.queryDressPhotoAll("select 1 as id, 'photo_1' as name");
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(photos[0]->getIid(), 1);
    EXPECT_EQ(photos[0]->getName(), "photo_1");

    auto maps = data.queryMap("select 1 as id, 2 as num, 3 as x, 4 as y, 5 as direction");
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0]->getIid(), 1);
    EXPECT_EQ(maps[0]->getNum(), 2);
    EXPECT_EQ(maps[0]->getX(), 3);
    EXPECT_EQ(maps[0]->getY(), 4);
    EXPECT_EQ(maps[0]->getDirection(), 5);

    auto blocks =
        data.queryBlock("select 1 as id, 'wall' as name, 2 as x, 3 as y, 4 as w, 5 as h, 0.75 as percent, 6 as ok");
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0]->getIid(), 1);
    EXPECT_EQ(blocks[0]->getName(), "wall");
    EXPECT_EQ(blocks[0]->getX(), 2);
    EXPECT_EQ(blocks[0]->getY(), 3);
    EXPECT_EQ(blocks[0]->getW(), 4);
    EXPECT_EQ(blocks[0]->getH(), 5);
    // The one fractional column among integers; read as an integer it would lose its 0.75.
    EXPECT_EQ(blocks[0]->getPercent(), 0.75f);
    EXPECT_EQ(blocks[0]->getOk(), 6);

    // Read as a double, then narrowed: 0.1 is the float nearest to 0.1.
    auto colors = data.queryPenColor("select 1 as id, 0.1 as r, 0.5 as g, 1 as b");
    ASSERT_EQ(colors.size(), 1u);
    EXPECT_EQ(colors[0]->getIid(), 1);
    // The expected value is narrowed the same way, since the double 0.1 and the float 0.1 are not
    // equal.
    EXPECT_EQ(colors[0]->getR(), static_cast<float>(0.1));
    EXPECT_EQ(colors[0]->getG(), 0.5f);
    // The statement gives the integer 1 here, so this also checks that an integer column can fill
    // a float property.
    EXPECT_EQ(colors[0]->getB(), 1.0f);

    auto gifts = data.queryGift(
        "select 1 as id, 0.5 as boxx, 1.5 as boxy, 2.5 as shaderx, 3.5 as shadery, 4.5 as giftx, 5.5 as gifty,"
        " 2 as level, 3 as ispng, 4 as isok, 5 as coin");
    ASSERT_EQ(gifts.size(), 1u);
    const GiftVo& gift = *gifts[0];
    EXPECT_EQ(gift.getIid(), 1);
    EXPECT_EQ(gift.getBoxx(), 0.5f);
    EXPECT_EQ(gift.getBoxy(), 1.5f);
    EXPECT_EQ(gift.getShaderx(), 2.5f);
    EXPECT_EQ(gift.getShadery(), 3.5f);
    EXPECT_EQ(gift.getGiftx(), 4.5f);
    EXPECT_EQ(gift.getGifty(), 5.5f);
    EXPECT_EQ(gift.getLevel(), 2);
    EXPECT_EQ(gift.getIspng(), 3);
    EXPECT_EQ(gift.getIsok(), 4);
    EXPECT_EQ(gift.getCoin(), 5);

    auto pets = data.queryPetModel(
        "select 1 as id, 'kitty' as name, 'kitty_skin' as skinname, 2 as hair, 3 as tail, 4 as tailwear,"
        " 5 as necklace, 6 as headwear");
    ASSERT_EQ(pets.size(), 1u);
    const ModelVo& pet = *pets[0];
    EXPECT_EQ(pet.getIid(), 1);
    EXPECT_EQ(pet.getName(), "kitty");
    EXPECT_EQ(pet.getSkinName(), "kitty_skin");
    EXPECT_EQ(pet.getHair(), 2);
    EXPECT_EQ(pet.getTail(), 3);
    EXPECT_EQ(pet.getTailwear(), 4);
    EXPECT_EQ(pet.getNecklace(), 5);
    EXPECT_EQ(pet.getHeadwear(), 6);
}

// A null takes the zero of the property's type: an empty string for name, 0.0 for ax and 0 for
// selnum. The id of 4 shows that the row itself was still read.
TEST_F(DataManagerTest, NullValuesGiveZeroOrEmpty) {
    RecordList<MakeTool> tools;
    // The query gives four of the columns MakeTool reads, and each missing one prints a message.
    // printedBy is used only to catch that text, and its result is dropped; the list is declared
    // outside so that it outlives the lambda.
    printedBy([&] { tools = data.queryMakeTool("select 4 as id, null as name, null as ax, null as selnum"); });
    ASSERT_EQ(tools.size(), 1u);
    EXPECT_EQ(tools[0]->getIid(), 4);
    EXPECT_EQ(tools[0]->getName(), "");
    EXPECT_EQ(tools[0]->getAx(), 0.0f);
    EXPECT_EQ(tools[0]->getSelNum(), 0);
}

// A column that the query lacks reads as NULL, never as the first column's value.
TEST_F(DataManagerTest, MissingColumnsReadAsNullWithOneMessageEach) {
    RecordList<DressOpt> opts;
    // DressOpt also reads num, state and coin, which this query lacks, so the message appears
    // three times, run together without a separator.
    EXPECT_EQ(printedBy([&] { opts = data.queryDressOpt("select 42 as id, 'bow' as name"); }),
              "Invalid field name requestedInvalid field name requestedInvalid field name requested");
    ASSERT_EQ(opts.size(), 1u);
    // With 42 in the first column, a lookup that fell back to column 0 would put 42 into the three
    // properties below instead of 0.
    EXPECT_EQ(opts[0]->getIid(), 42);
    EXPECT_EQ(opts[0]->getNum(), 0);
    EXPECT_EQ(opts[0]->getState(), 0);
    EXPECT_EQ(opts[0]->getCoin(), 0);
}

TEST_F(DataManagerTest, RowsBecomeRecordsInTheStatementsOrder) {
    data.insert("create table photos(id integer, name text)");
    // insert returns the number of rows written: 2 for this statement and 1 for the next.
    EXPECT_EQ(data.insert("insert into photos values (2, 'b'), (1, 'a')"), 2);
    // The table has no key, so a second (2, 'b') is accepted as a row of its own, and the count
    // becomes 3.
    EXPECT_EQ(data.insert("insert into photos values (2, 'b')"), 1);
    EXPECT_EQ(data.number("select count(*) from photos"), 3);
    // Row order here is b, a, b, which differs from the order by id or by name, so a list sorted
    // by either would be noticed.
    auto photos = data.queryDressPhotoAll("select id, name from photos order by rowid");
    ASSERT_EQ(photos.size(), 3u);
    EXPECT_EQ(photos[0]->getName(), "b");
    EXPECT_EQ(photos[1]->getName(), "a");
    EXPECT_EQ(photos[2]->getName(), "b");
    // A count of 1 means that the list is the record's only owner, and no extra reference is left
    // over from building it.
    EXPECT_EQ(photos[2]->getReferenceCount(), 1u);

    // No row has id 9, and a statement that matches nothing reports 0. The next one changes both
    // rows with id 2, and the delete then removes those same two, leaving only (1, 'a').
    EXPECT_EQ(data.update("update photos set name = 'z' where id = 9"), 0);
    EXPECT_EQ(data.update("update photos set name = 'c' where id = 2"), 2);
    EXPECT_EQ(data.remove("delete from photos where name = 'c'"), 2);
    // This statement runs correctly and simply finds no row, so an empty list by itself does not
    // tell a failure from no match.
    EXPECT_TRUE(data.queryDressPhotoAll("select id, name from photos where id > 5").empty());
}

TEST_F(DataManagerTest, FailedQueryGivesAnEmptyList) {
    RecordList<IconBar> bars;
    // Two messages are printed back to back: the database's own error, then the complaint about a
    // statement that was never prepared. The failure reaches the caller only as an empty list,
    // with no exception.
    EXPECT_EQ(printedBy([&] { bars = data.queryIconBar("select * from no_such_table"); }),
              "no such table: no_such_tableNull Virtual Machine pointer");
    EXPECT_TRUE(bars.empty());
    // Map points come back as plain vectors rather than records, so their failure is checked
    // separately, with the same outcome.
    EXPECT_EQ(printedBy([&] { EXPECT_TRUE(data.queryMapPoint("select x, y from no_such_table").empty()); }),
              "no such table: no_such_tableNull Virtual Machine pointer");
}

TEST_F(DataManagerTest, MapPointsComeFromXAndY) {
    // The negative y must keep its sign, and the null x in the third row must become 0 without
    // costing the row its y of 5.
    auto points = data.queryMapPoint("select 3 as x, -2 as y union all select 0, 7 union all select null, 5");
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], engine::Vec2(3.0f, -2.0f));
    EXPECT_EQ(points[1], engine::Vec2(0.0f, 7.0f));
    EXPECT_EQ(points[2], engine::Vec2(0.0f, 5.0f));
}

// The argument decides only how many steps are handed out, not where they start. Firework 3 has
// three steps, so a fresh manager gives ids 1 to 3, which are the single step of firework 1 and
// both steps of firework 2. The fire index then stands at 3, where the next call goes on.
TEST(DataManagerFireworkTest, StepsComeInOrderWhateverTheNumberAsked) {
    DataManager data;
    auto first = data.queryFirework(3);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0]->getIid(), 1);
    EXPECT_EQ(first[0]->getNo(), 1);
    EXPECT_EQ(first[1]->getIid(), 2);
    EXPECT_EQ(first[2]->getNo(), 2);
    EXPECT_EQ(first[2]->getNum(), 2);
    EXPECT_EQ(data.getFireIndex(), 3);
}

TEST(DataManagerFireworkTest, AskingForEachFireworkInTurnGivesItsOwnSteps) {
    // The pause before each step, firework by firework.
    const char* pauses[] = {"0",
                            "0 0",
                            "0.2 0 0.2",
                            "0.2 0 0.2",
                            "0.2 0 0.2 0.2",
                            "0 0.2 0.2 0",
                            "0.2 0.2 0 0.2 0.2",
                            "0 0.2 0.2 0 0.2",
                            "0.2 0 0.2 0.2 0 0.2 0.2",
                            "0 0.2 0.2 0 0.2 0.2 0",
                            "0.2 0.2 0 0.2 0.2 0 0.2",
                            "0"};
    DataManager data;
    // Runs on across all the fireworks, because the step ids never start again, whereas getNum
    // counts from 1 within each firework.
    int iid = 0;
    // Only when the fireworks are asked for from 1 upwards on a fresh manager does the position
    // match the number, so that every step carries the number asked for.
    for (int no = 1; no <= 12; ++no) {
        auto steps = data.queryFirework(no);
        std::ostringstream seen;
        for (size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i]->getIid(), ++iid);
            EXPECT_EQ(steps[i]->getNo(), no);
            EXPECT_EQ(steps[i]->getNum(), static_cast<int>(i) + 1);
            seen << (i ? " " : "") << steps[i]->getSec();
        }
        // Comparing one joined string checks the pauses and the number of steps at once: firework
        // 3 must give exactly "0.2 0 0.2".
        EXPECT_EQ(seen.str(), pauses[no - 1]) << "firework " << no;
    }
    // The step counts are 1, 2, 3, 3, 4, 4, 5, 5, 7, 7, 7 and 1, which add up to 49.
    EXPECT_EQ(iid, 49);
    // The position does not wrap round: once the table is used up, even a valid number gives
    // nothing.
    EXPECT_TRUE(data.queryFirework(1).empty());
}

TEST(DataManagerFireworkTest, BadNumberOrTheEndOfTheTableGivesWhatIsThere) {
    DataManager data;
    // Valid numbers run from 1 to 12. Anything outside gives an empty list and leaves the position
    // at 0, so a bad call does not skip steps for the next one.
    for (int n : {0, -1, 13}) EXPECT_TRUE(data.queryFirework(n).empty()) << n;
    EXPECT_EQ(data.getFireIndex(), 0);
    // Firework 9 has seven steps, so six calls take 42 and the seventh takes exactly the last
    // seven, reaching 49. The call after that finds nothing left.
    for (int i = 0; i < 6; ++i) data.queryFirework(9);  // 42 steps
    EXPECT_EQ(data.queryFirework(9).size(), 7u);
    EXPECT_EQ(data.queryFirework(10).size(), 0u);
    EXPECT_EQ(data.getFireIndex(), 49);

    // A second manager starts from its own position 0, although the first has used up its table.
    DataManager other;
    // Firework 5 has four steps, so nine calls take 36. Firework 11 then takes seven, ids 37 to
    // 43.
    for (int i = 0; i < 9; ++i) other.queryFirework(5);  // 36 steps
    auto last = other.queryFirework(11);
    ASSERT_EQ(last.size(), 7u);
    EXPECT_EQ(last[6]->getIid(), 43);
    // Seven steps are asked for but only ids 44 to 49 remain, so the list is cut to six instead of
    // reading past the end.
    EXPECT_EQ(other.queryFirework(9).size(), 6u);
    EXPECT_EQ(other.getFireIndex(), 49);
}

// Here the argument does choose the entry, unlike in queryFirework: the same number gives the same
// files every time.
TEST(DataManagerFireworkTest, ParticleFilesOfEachFirework) {
    DataManager data;
    auto fourth = data.queryFireworkPSQ(4);
    ASSERT_EQ(fourth.size(), 1u);
    EXPECT_EQ(fourth[0]->getPsq1(), "fw_211.plist");
    EXPECT_EQ(fourth[0]->getPsq2(), "fw_221.plist");
    EXPECT_EQ(fourth[0]->getPsq3(), "fw_131.plist");
    // The files come without an id of their own, so the property keeps its default of 0.
    EXPECT_EQ(fourth[0]->getIid(), 0);
    auto again = data.queryFireworkPSQ(4);
    // Each call builds a new record, so two callers asking for the same firework do not share an
    // object.
    EXPECT_NE(again[0].get(), fourth[0].get());
    EXPECT_EQ(again[0]->getPsq3(), "fw_131.plist");

    std::set<std::string> names;
    for (int n = 1; n <= 15; ++n) {
        auto entry = data.queryFireworkPSQ(n);
        ASSERT_EQ(entry.size(), 1u);
        names.insert({entry[0]->getPsq1(), entry[0]->getPsq2(), entry[0]->getPsq3()});
    }
    // Fifteen entries with three names each make 45, of which 39 are different, so some files
    // serve more than one place.
    EXPECT_EQ(names.size(), 39u);
    EXPECT_EQ(data.queryFireworkPSQ(15)[0]->getPsq1(), "fw_911.plist");
    // The range here is 1 to 15, wider than the 12 fireworks that have steps.
    for (int n : {0, 16, -4}) EXPECT_TRUE(data.queryFireworkPSQ(n).empty()) << n;
    // None of the calls above, good or bad, has moved the position used for the steps.
    EXPECT_EQ(data.getFireIndex(), 0);
}

TEST(DataManagerFireworkTest, OneSharedManagerKeepsItsPlace) {
    DataManager* manager = DataManager::getInstance();
    EXPECT_EQ(DataManager::getInstance(), manager);
    // Any earlier user of the shared manager may have moved it, so the test measures from where it
    // finds it instead of assuming 0.
    int before = manager->getFireIndex();
    manager->queryFirework(1);
    // Firework 1 has one step, so the position moves by one, unless the table was already used up,
    // in which case it stays at 49.
    EXPECT_EQ(DataManager::getInstance()->getFireIndex(), std::min(before + 1, 49));
}
