/*
 * Writes small CSV tables into the test's own pack, loads them as trays of tools and checks what
 * arrives. Rows are built as text in the order of kHeader, the loader turns them into tools
 * registered with the shared manager, and the hooks report back into pagesHeard and added. The
 * trays, the manager's lists of names and the notes taken by the test effects are then compared
 * with the rows. The manager lives on from one load to the next, so a test that wants independent
 * tables has to clear it in between.
 */
#include "tools/core/ToolTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "tools/core/OperateLogic.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolPageControl.h"
#include "tools/core/ToolsTest.h"

namespace tools::testing {
namespace {

using ::testing::ElementsAre;

// The columns every test table has, in an order of its own, with one the loader does not know.
constexpr const char* kHeader =
    "logic,tag,defaultImg,selectImg,useImg,extra,defaultEffect,beforeEffect,usingEffect,afterEffect,clickEffect,"
    "particle,boneName,soundLoop,soundClick,dragPoint,responsePoint,actionPoint,targetPath,brushPath";

class ToolTableTest : public ToolsTest {
protected:
    // One row of kHeader (and a page column, when given) for a tool of that tag; rows end with carriage returns.
    static std::string row(const std::string& tag, const std::string& usingEffect = "NoteUsing",
                           const std::string& page = "") {
        // The cells must follow kHeader one for one: the empty cell after tool.png is selectImg, x
        // fills the extra column and the empty cell between the two points is responsePoint. A
        // point holds a comma itself, so it is quoted to stay one cell.
        return "NoteLogic," + tag + ",tool.png,,use.png,x,NoteDefault,NoteBefore," + usingEffect +
               ",NoteAfter,NoteClick,fx/spark.plist,bone " + tag +
               ",sound/loop.wav,sound/click.wav,\"{0.5,0}\",,\"{0.25, 1}\",target.png,brush.png" +
               (page.empty() ? "" : "," + page) + "\r\n";
    }

    ToolPageControl* load(const std::string& name, const std::string& text) {
        pack.write(name, text);
        return loadTools(name, 200, 40, hooks());
    }

    ToolTableHooks hooks() {
        ToolTableHooks hooks;
        hooks.operateNode = model.get();
        // The lambdas capture this and write to its vectors, so the hooks may only be called while
        // the test object lives.
        hooks.pageChange = [this](long page) { pagesHeard.push_back(page); };
        hooks.toolAdded = [this](Tool* tool) { added.push_back(tool->getToolTag()); };
        return hooks;
    }

    static std::vector<std::size_t> toolsPerPage(const ToolPageControl* tray) {
        std::vector<std::size_t> counts;
        for (const auto& page : tray->getTools()) counts.push_back(page.size());
        return counts;
    }

    engine::Ptr<engine::Node> model = engine::Node::create();
    std::vector<long> pagesHeard;
    std::vector<std::string> added;
};

TEST_F(ToolTableTest, EachRowBecomesARegisteredToolOnItsPage) {
    struct Case {
        const char* what;
        std::vector<const char*> pages;  // empty: the table has no page column
        std::vector<std::size_t> toolsPerPage;
    };
    const Case cases[] = {
        {"pages 1 1 2 2 3", {"1", "1", "2", "2", "3"}, {2, 2, 1}},
        {"pages 1 3", {"1", "3"}, {1, 1}},
        {"no page column", {}, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every round needs an empty manager, because the tags t1, t2 and so on come back and
        // getTools() is compared with this round's rows alone.
        manager()->clear(true);
        manager()->registerManager(content(), 0);
        bool paged = !c.pages.empty();
        std::string text = std::string(kHeader) + (paged ? ",page\r\n" : "\r\n");
        std::size_t rows = paged ? c.pages.size() : 3;
        for (std::size_t i = 0; i < rows; ++i) {
            text += row("t" + std::to_string(i + 1), "NoteUsing", paged ? c.pages[i] : "");
        }
        ToolPageControl* tray = load("tables/paged.csv", text);
        ASSERT_NE(tray, nullptr);
        // A page number that no row uses makes no page: pages 1 and 3 give two pages of one tool
        // each, not three pages.
        EXPECT_EQ(toolsPerPage(tray), c.toolsPerPage);
        EXPECT_EQ(manager()->getTools().size(), rows);
        EXPECT_EQ(tray->getCurPageIndex(), 1);
    }
}

TEST_F(ToolTableTest, ARowsCellsReachTheToolItsBeanAndItsLogic) {
    ToolPageControl* tray = load("tables/one.csv", std::string(kHeader) + "\r\n" + row("one") + row("two"));
    ASSERT_NE(tray, nullptr);
    Tool* tool = tray->getTool("one");
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->getDragPoint(), (engine::Vec2{0.5f, 0}));
    EXPECT_EQ(tool->getResponsePoint(), (engine::Vec2{0, 0}));  // an empty cell, not the middle
    EXPECT_EQ(tool->getActionPoint(), (engine::Vec2{0.25f, 1}));
    const ToolBean& bean = tool->getToolBean();
    EXPECT_EQ(bean.operateNode, model.get());
    EXPECT_EQ(bean.boneName, "bone one");
    EXPECT_EQ(bean.particle, "fx/spark.plist");
    EXPECT_EQ(bean.soundLoop, "sound/loop.wav");
    EXPECT_EQ(bean.soundClick, "sound/click.wav");
    EXPECT_EQ(bean.targetPath, "target.png");
    EXPECT_EQ(bean.brushPath, "brush.png");
    ASSERT_NE(tool->getLogic(), nullptr);
    // Compares addresses: the logic has to look at the tool's own bean, not at a copy of it.
    EXPECT_EQ(tool->getLogic()->getBean(), &tool->getToolBean());
    EXPECT_NE(tool->getLogic()->getParticle(), nullptr);
    // The tool holds only an index; looked up in the manager's list it must lead back to the name
    // in the table.
    EXPECT_EQ(manager()->getUsingNames()[static_cast<std::size_t>(tool->getUsingState())], "NoteUsing");
    EXPECT_EQ(manager()->getLogicNames()[static_cast<std::size_t>(tool->getLogicCode())], "NoteLogic");
    // Loading alone runs the default effects, in row order, and no other phase leaves a note.
    EXPECT_THAT(calls(), ElementsAre("default one", "default two"));
    EXPECT_THAT(added, ElementsAre("one", "two"));
}

TEST_F(ToolTableTest, ASecondTableReusesTheIndicesOfKnownNames) {
    ToolPageControl* first = load("tables/first.csv", std::string(kHeader) + "\r\n" + row("one"));
    // The manager is not cleared before this load, so NoteUsing is already listed and keeps its
    // index, while BrandNew is appended and gets the last one, size - 1.
    ToolPageControl* second =
        load("tables/second.csv", std::string(kHeader) + "\r\n" + row("two") + row("three", "BrandNew"));
    Tool* one = first->getTool("one");
    Tool* two = second->getTool("two");
    Tool* three = second->getTool("three");
    EXPECT_EQ(two->getUsingState(), one->getUsingState());
    EXPECT_EQ(two->getAfterState(), one->getAfterState());
    EXPECT_EQ(two->getLogicCode(), one->getLogicCode());
    EXPECT_EQ(three->getUsingState(), static_cast<int>(manager()->getUsingNames().size()) - 1);
    EXPECT_EQ(manager()->getUsingNames().back(), "BrandNew");
}

TEST_F(ToolTableTest, AnUnreadableTableGivesAnEmptyTrayAndARowWithoutAPictureIsSkipped) {
    // Calls loadTools directly, since load() would write the file first.
    ToolPageControl* empty = loadTools("tables/missing.csv", 200, 20, hooks());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getPageCount(), 0);

    std::string blank = row("blank");
    // Cuts the 8 characters of tool.png but leaves the commas, so the row keeps its 20 cells and
    // only defaultImg is empty.
    blank.replace(blank.find("tool.png"), 8, "");
    ToolPageControl* tray = load("tables/holes.csv", std::string(kHeader) + "\r\n" + row("one") + blank + row("two"));
    EXPECT_THAT(added, ElementsAre("one", "two"));
    EXPECT_EQ(tray->getTool("blank"), nullptr);
    EXPECT_EQ(manager()->getTools().size(), 2u);
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "normal image shold not be nullptr!"), 1);
}

TEST_F(ToolTableTest, TheTraysPageChangesReachTheBase) {
    // The page goes in before the last two characters, the carriage return and line feed, and so
    // becomes the last cell of its row.
    ToolPageControl* tray =
        load("tables/pages.csv", std::string(kHeader) + ",page\r\n" + row("one").insert(row("one").size() - 2, ",1") +
                                     row("two").insert(row("two").size() - 2, ",2"));
    // Makes the position apply to the anchor, which puts the bottom middle of the tray at x 320.
    tray->setIgnoreAnchorPointForPosition(false);
    tray->setAnchorPoint({0.5f, 0});
    tray->setPosition(320, 0);
    ui()->addChild(tray);
    player->step();
    // A drag of 100 to the left turns page 1 into page 2. Only the 2 may be heard: showing the
    // first page is not a change.
    player->drag({600, 150}, {500, 150});
    EXPECT_THAT(pagesHeard, ElementsAre(2));
}

}  // namespace
}  // namespace tools::testing
