/*
 * Generates the record classes from property lists by macro. A list such as DB_MODEL takes a macro
 * P and applies it to each property; DB_RECORD runs it once for the accessors and once for the
 * members, and Records.cpp runs it again for the column bindings. readRecords then walks columns()
 * for each row and calls the setters, so a property's type, name and column are changed in a
 * single place. Records are reference counted through engine::Ref and travel in a RecordList.
 */
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/core/Ref.h"

namespace db {
// A declaration is enough because SQLiteQuery is only used by reference here, which keeps the
// query header out of code that merely handles records.
class SQLiteQuery;
}

namespace db::records {

// Only named in the return type of columns(); the full template is needed where columns() is
// defined and where readRecords is instantiated.
template <typename Record>
class Column;

// What a query hands back: the list holds the only reference to each record.
template <typename Record>
using RecordList = std::vector<engine::Ptr<Record>>;

// Declared ahead of the records so that their friend declaration refers to this template. The body
// is in Column.h, which code that calls it has to include.
template <typename Record>
RecordList<Record> readRecords(SQLiteQuery& rows);

// Each record is declared once, as a table of its properties in order: type, name and the result column that
// fills it (nullptr where no query does). From that table come the members (starting empty or 0), a virtual
// getter and setter for each (getIid / setIid ...), and the column bindings that turn a row into the record.
#define DB_RECORD_ACCESSORS(Type, Name, column) \
    virtual Type get##Name() const {            \
        return Name##_;                         \
    }                                           \
    virtual void set##Name(Type value) {        \
        Name##_ = std::move(value);             \
    }
// The braces matter for properties that no column fills: without them an int or float would hold
// an indeterminate value until its setter ran.
#define DB_RECORD_MEMBER(Type, Name, column) Type Name##_{};
// The column bindings stay private to the row reader: a record offers its properties and nothing else.
#define DB_RECORD(Record, PROPERTIES)                      \
    class Record : public engine::Ref {                    \
    public:                                                \
        Record() = default;                                \
        ~Record() override = default;                      \
        PROPERTIES(DB_RECORD_ACCESSORS)                    \
                                                           \
    private:                                               \
        template <typename Read>                           \
        friend RecordList<Read> readRecords(SQLiteQuery&); \
        static std::span<const Column<Record>> columns();  \
        PROPERTIES(DB_RECORD_MEMBER)                       \
    };

// clang-format off
#define DB_ICON_BAR(P) \
    P(int, Iid, "id") \
    P(int, Pagenum, "pagenum") \
    P(std::string, Name, "name") \
    P(int, Initdo, "initdo") \
    P(int, IsNo, "isno") \
    P(int, IconCount, "iconcount") \
    P(int, FreeCount, "freecount") \
    P(int, SelNum, "selnum")

// Columns are matched by name, so the order here sets the order of the setter calls and need not
// follow the SELECT. A query that leaves out "level" still gives a record, with Level 0, but
// prints "Invalid field name requested" for each row.
#define DB_OBJ_VO(P) \
    P(int, Iid, "id") \
    P(int, Pagenum, "pagenum") \
    P(std::string, Name, "name") \
    P(int, Initdo, "initdo") \
    P(int, IsNo, "isno") \
    P(int, SelNum, "selnum") \
    P(int, X, "x") \
    P(int, Y, "y") \
    P(int, Level, "level")

// Clothes has both Pagenum and PageNum; the "pagenum" column fills PageNum.
#define DB_CLOTHES(P) \
    P(int, Iid, "id") \
    P(int, Pagenum, nullptr) \
    P(std::string, Name, "name") \
    P(int, Initdo, "initdo") \
    P(int, IsNo, "isno") \
    P(int, IconCount, "iconcount") \
    P(int, FreeCount, "freecount") \
    P(int, PageNum, "pagenum") \
    P(int, Level, nullptr) \
    P(int, X, nullptr) \
    P(int, Y, nullptr) \
    P(int, SelNum, "selnum") \
    P(int, IsSel, "issel") \
    P(std::string, ItemSound, "itemsound")

// As an example, P(int, Coin, "coin") becomes getCoin(), setCoin(int), the member Coin_ and the
// binding {"coin", &Self::setCoin}.
#define DB_DRESS_OPT(P) \
    P(int, Iid, "id") \
    P(std::string, Name, "name") \
    P(int, Num, "num") \
    P(int, State, "state") \
    P(int, Coin, "coin")

// The class name comes from the entry in DB_ALL_RECORDS, not from the name of this list.
#define DB_MODEL(P) \
    P(int, Iid, "id") \
    P(std::string, Name, "name") \
    P(int, Initdo, "initdo") \
    P(int, Val1, "val1")

// A property that goes through the bindings must be int, float or std::string: Column has a
// constructor for those three setter types, and another type fails to compile.
#define DB_MAKE_TOOL(P) \
    P(int, Iid, "id") \
    P(int, Pagenum, "pagenum") \
    P(std::string, Name, "name") \
    P(std::string, IconName, "iconname") \
    P(int, IconStyle, "iconstyle") \
    P(int, DoType, "dotype") \
    P(int, Rotate, "rotate") \
    P(float, Ax, "ax") \
    P(float, Ay, "ay") \
    P(float, Px, "px") \
    P(float, Py, "py") \
    P(int, SelNum, "selnum") \
    P(std::string, Pen, "pen") \
    P(std::string, PickSound, "picksound") \
    P(std::string, UseSound, "usesound") \
    P(std::string, Sound1, "sound1") \
    P(std::string, Sound2, "sound2") \
    P(std::string, Sound3, "sound3")

// Shares most of its columns with DB_MAKE_TOOL, but the two lists are independent: this one has
// optname, psqx and psqy, and lacks iconname and selnum.
#define DB_SPA_TOOL(P) \
    P(int, Iid, "id") \
    P(int, Pagenum, "pagenum") \
    P(std::string, Name, "name") \
    P(std::string, OptName, "optname") \
    P(int, DoType, "dotype") \
    P(float, Ax, "ax") \
    P(float, Ay, "ay") \
    P(float, Px, "px") \
    P(float, Py, "py") \
    P(float, Psqx, "psqx") \
    P(float, Psqy, "psqy") \
    P(int, Rotate, "rotate") \
    P(int, IconStyle, "iconstyle") \
    P(std::string, Pen, "pen") \
    P(std::string, PickSound, "picksound") \
    P(std::string, UseSound, "usesound") \
    P(std::string, Sound1, "sound1") \
    P(std::string, Sound2, "sound2") \
    P(std::string, Sound3, "sound3")

// Property names are pasted as written, capitals included, so the accessors here are getUsename()
// and getNextopt().
#define DB_SPA_OPT(P) \
    P(int, Iid, "id") \
    P(std::string, OptName, "optname") \
    P(std::string, Usename, "usename") \
    P(int, DoType, "dotype") \
    P(float, Px, "px") \
    P(float, Py, "py") \
    P(int, Nextopt, "nextopt") \
    P(int, Val1, "val1")

// The last property of a list has no trailing backslash; to append one, add a backslash to the
// line before it, or the macro ends early.
#define DB_DRESS_PHOTO(P) \
    P(int, Iid, "id") \
    P(std::string, Name, "name")

// The column text must equal the result column's name exactly, case included; a SELECT that
// computes a value needs an alias such as "as direction".
#define DB_MAP_DATA(P) \
    P(int, Iid, "id") \
    P(int, Num, "num") \
    P(int, X, "x") \
    P(int, Y, "y") \
    P(int, Direction, "direction")

// The declared type decides the conversion: a stored 2.9 reaches the int X as 2, while the float
// Percent keeps its fraction.
#define DB_BLOCK(P) \
    P(int, Iid, "id") \
    P(std::string, Name, "name") \
    P(int, X, "x") \
    P(int, Y, "y") \
    P(int, W, "w") \
    P(int, H, "h") \
    P(float, Percent, "percent") \
    P(int, Ok, "ok")

#define DB_PEN_COLOR(P) \
    P(int, Iid, "id") \
    P(float, R, "r") \
    P(float, G, "g") \
    P(float, B, "b")

// Ispng and Isok are plain ints, so a stored 2 is handed on as 2 and not reduced to 0 or 1.
#define DB_GIFT_VO(P) \
    P(int, Iid, "id") \
    P(float, Boxx, "boxx") \
    P(float, Boxy, "boxy") \
    P(float, Shaderx, "shaderx") \
    P(float, Shadery, "shadery") \
    P(float, Giftx, "giftx") \
    P(float, Gifty, "gifty") \
    P(int, Level, "level") \
    P(int, Ispng, "ispng") \
    P(int, Isok, "isok") \
    P(int, Coin, "coin")

// A separate class from Model, with which it shares just the id and name columns.
#define DB_MODEL_VO(P) \
    P(int, Iid, "id") \
    P(std::string, Name, "name") \
    P(std::string, SkinName, "skinname") \
    P(int, Hair, "hair") \
    P(int, Tail, "tail") \
    P(int, Tailwear, "tailwear") \
    P(int, Necklace, "necklace") \
    P(int, Headwear, "headwear")

// The two firework records are filled from the built-in firework tables, not from rows.
#define DB_FIREWORK_VO(P) \
    P(int, Iid, nullptr) \
    P(int, No, nullptr) \
    P(int, Num, nullptr) \
    P(float, Sec, nullptr)

// Column::read returns at once for a nullptr column, so reading rows into this record would leave
// its members at their defaults.
#define DB_FIREWORK_PSQ(P) \
    P(int, Iid, nullptr) \
    P(std::string, Psq1, nullptr) \
    P(std::string, Psq2, nullptr) \
    P(std::string, Psq3, nullptr)

// The roster of records. It is expanded here with DB_RECORD to declare the classes and in
// Records.cpp to define their columns(), so a new record needs its property list and one entry
// here.
#define DB_ALL_RECORDS(R) \
    R(IconBar, DB_ICON_BAR) \
    R(ObjVo, DB_OBJ_VO) \
    R(Clothes, DB_CLOTHES) \
    R(DressOpt, DB_DRESS_OPT) \
    R(Model, DB_MODEL) \
    R(MakeTool, DB_MAKE_TOOL) \
    R(SpaTool, DB_SPA_TOOL) \
    R(SpaOpt, DB_SPA_OPT) \
    R(DressPhoto, DB_DRESS_PHOTO) \
    R(MapData, DB_MAP_DATA) \
    R(Block, DB_BLOCK) \
    R(PenColor, DB_PEN_COLOR) \
    R(GiftVo, DB_GIFT_VO) \
    R(ModelVo, DB_MODEL_VO) \
    R(FireworkVo, DB_FIREWORK_VO) \
    R(FireworkPSQ, DB_FIREWORK_PSQ)
// clang-format on

DB_ALL_RECORDS(DB_RECORD)

}  // namespace db::records
