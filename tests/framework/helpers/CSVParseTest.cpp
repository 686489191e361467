/*
 * Pins down how CSVParse cuts text into cells and rows and how it looks cells up by index or by
 * column name. Some tests call split on single lines; the others write a file to a temporary
 * folder, load it and query the table, where row 0 is the header that gives the columns their
 * names.
 */
#include "framework/helpers/CSVParse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "support/TempFolder.h"

using framework::CSVParse;
using support::TempFolder;
using Cells = std::vector<std::string>;

namespace {

// Spaces survive, a trailing separator adds an empty last cell, and a quoted cell may hold the
// separator and loses its quotes. An empty line gives no cells at all, while a lone comma gives
// two.
TEST(CSVParseTest, LinesSplitIntoCellsUntouched) {
    struct Case {
        std::string line;
        Cells cells;
    } cases[] = {
        {"a,b,", {"a", "b", ""}},
        {"a,,b", {"a", "", "b"}},
        {" a , b", {" a ", " b"}},
        {"\"x,y\",z", {"x,y", "z"}},
        {"\"x\"y,z", {"x", "", "z"}},
        {"\"abc", {"", "abc"}},
        {"\"x\"", {"x"}},
        {",", {"", ""}},
        {"", {}},
    };
    CSVParse parser;
    for (const Case& c : cases) {
        Cells cells;
        parser.split(cells, c.line);
        EXPECT_EQ(cells, c.cells) << c.line;
    }
}

// The constructor's string is a set of characters, not one long separator, and it replaces the
// comma, which here stays inside "c,d".
TEST(CSVParseTest, SeparatorIsAnyOfItsCharacters) {
    CSVParse parser(";|");
    Cells cells;
    parser.split(cells, "a;b|c,d");
    EXPECT_EQ(cells, (Cells{"a", "b", "c,d"}));
}

// The header counts as a row and the blank line does not, so the line starting with 2 is row 2 of
// 3. An empty cell, an unknown column and a row or column out of range all read as "", so a caller
// cannot tell them apart.
TEST(CSVParseTest, ToolTableIsReadByRowAndColumnName) {
    TempFolder folder;
    std::string path = folder.write("tool.csv", "tag,defaultImg,logic\r\n1,brush.png,paint\r\n\r\n2,,wipe\r\n");
    engine::Ptr<CSVParse> table = CSVParse::create(path);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->getRows(), 3u);
    EXPECT_EQ(table->getDatas(1, "defaultImg"), "brush.png");
    EXPECT_EQ(table->getDatas(2, "logic"), "wipe");
    EXPECT_EQ(table->getDatas(2, "defaultImg"), "");
    EXPECT_EQ(table->getDatas(1, "boneName"), "");
    EXPECT_EQ(table->getDatas(9, "tag"), "");
    EXPECT_EQ(table->getData(0, 3), "");
    EXPECT_EQ(table->getData(0, 2), "logic");
}

// A line feed inside the text stays in its cell, as in "b\nc", but the one at the very end is
// dropped.
TEST(CSVParseTest, OnlyCarriageReturnsEndRows) {
    struct Case {
        const char* name;
        std::string text;
        Cells firstRow;
        unsigned rows;
    } cases[] = {
        {"cr", "a,b\rc,d\r", {"a", "b"}, 2},
        {"lf only", "a,b\nc,d\n", {"a", "b\nc", "d"}, 1},
        {"byte-order mark", "\xEF\xBB\xBFtag,x\r\n1,2", {"\xEF\xBB\xBFtag", "x"}, 2},
        {"blank lines", "\r\n\r\n", {}, 0},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        CSVParse table;
        ASSERT_TRUE(table.loadFile(folder.write("t.csv", c.text))) << c.name;
        EXPECT_EQ(table.getRows(), c.rows) << c.name;
        Cells first;
        for (unsigned column = 0; column < c.firstRow.size(); ++column) first.push_back(table.getData(0, column));
        EXPECT_EQ(first, c.firstRow) << c.name;
        // Reading one past the last expected cell must give "" too; for the blank file this asks
        // for row 0 of a table without rows.
        EXPECT_EQ(table.getData(0, static_cast<unsigned>(c.firstRow.size())), "") << c.name;
    }
}

// Names are matched byte for byte, so the mark kept in the first cell defeats a search for "tag",
// while later columns are still found.
TEST(CSVParseTest, ByteOrderMarkHidesTheFirstColumnName) {
    TempFolder folder;
    CSVParse table;
    ASSERT_TRUE(table.loadFile(folder.write("t.csv", "\xEF\xBB\xBFtag,x\r\n1,2")));
    EXPECT_EQ(table.findColsData(0, "tag"), -1);
    EXPECT_EQ(table.getDatas(1, "x"), "2");
}

// An empty file counts as a failed load, unlike a file of blank lines, which loads and has no
// rows.
TEST(CSVParseTest, MissingOrEmptyFileGivesNoReader) {
    TempFolder folder;
    for (const std::string& path : {folder / "none.csv", folder.write("empty.csv", "")}) {
        EXPECT_EQ(CSVParse::create(path), nullptr) << path;
        CSVParse table;
        EXPECT_FALSE(table.loadFile(path)) << path;
        EXPECT_EQ(table.getRows(), 0u) << path;
    }
}

// Row 1 has a single cell, so "b" is not found there although the header has it. Row 2 has five
// cells, but only the three with a header can be named, and row 3 does not exist.
TEST(CSVParseTest, ColumnSearchStopsAtTheShorterOfHeaderAndRow) {
    TempFolder folder;
    CSVParse table;
    ASSERT_TRUE(table.loadFile(folder.write("t.csv", "a,b,c\r1\r1,2,3,4,5\r")));
    struct Case {
        unsigned row;
        const char* name;
        int column;
    } cases[] = {{0, "c", 2}, {1, "a", 0}, {1, "b", -1}, {2, "c", 2}, {2, "4", -1}, {3, "a", -1}};
    for (const Case& c : cases) EXPECT_EQ(table.findColsData(c.row, c.name), c.column) << c.row << " " << c.name;
}

}  // namespace
