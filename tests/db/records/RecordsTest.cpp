/*
 * Checks that new records start empty, that getters return copies and that a list owns its
 * records. The emptiness test is expanded from macros that walk the records and their properties,
 * so a record added to that list is tested without a new line here.
 */
#include "db/records/Records.h"

#include <gtest/gtest.h>

#include <string>

using namespace db::records;

namespace {
template <typename Record>
engine::Ptr<Record> make() {
    engine::Ptr<Record> record(new Record());
    // The creator's own reference is given up here; otherwise clearing a list would not free its
    // records.
    record->release();  // the Ptr's is the only reference
    return record;
}
}  // namespace

// Every property of every record, including those that no query fills, starts as 0, 0.0 or "".
#define DB_EXPECT_EMPTY_PROPERTY(Type, Name, column) EXPECT_EQ(record->get##Name(), Type{}) << #Name;
// The second argument is itself a macro, which applies the check to the record's properties. The
// trace names the record in a failure.
#define DB_EXPECT_EMPTY_RECORD(Record, PROPERTIES) \
    {                                              \
        SCOPED_TRACE(#Record);                     \
        auto record = make<Record>();              \
        PROPERTIES(DB_EXPECT_EMPTY_PROPERTY)       \
    }

TEST(RecordsTest, NewRecordsAreEmpty){DB_ALL_RECORDS(DB_EXPECT_EMPTY_RECORD)}

TEST(RecordsTest, GettersHandOutCopies) {
    auto tool = make<MakeTool>();
    tool->setPickSound("pick.mp3");
    std::string sound = tool->getPickSound();
    sound += ".changed";
    EXPECT_EQ(tool->getPickSound(), "pick.mp3");
    tool->setAx(0.25f);
    tool->setIconStyle(3);
    EXPECT_EQ(tool->getAx(), 0.25f);
    EXPECT_EQ(tool->getIconStyle(), 3);
}

TEST(RecordsTest, ClothesKeepsItsTwoPageProperties) {
    auto clothes = make<Clothes>();
    clothes->setPageNum(3);
    EXPECT_EQ(clothes->getPageNum(), 3);
    EXPECT_EQ(clothes->getPagenum(), 0);
    clothes->setPagenum(5);
    EXPECT_EQ(clothes->getPageNum(), 3);
}

TEST(RecordsTest, ListHoldsTheOnlyReference) {
    RecordList<Block> list;
    list.emplace_back(make<Block>());
    list.emplace_back(make<Block>());
    engine::WeakPtr<Block> dropped(list[0].get());
    engine::Ptr<Block> kept = list[1];
    EXPECT_EQ(list[0]->getReferenceCount(), 1u);
    // The weak pointer does not count, so the first block is freed. The second falls from two
    // references to one.
    list.clear();
    EXPECT_FALSE(dropped);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
}
