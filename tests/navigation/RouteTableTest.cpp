/*
 * Checks that the route table runs a stored factory at every build, forgets it when told to, and
 * gives each route its own name. The table is static, so what one test registers would reach the
 * next if it were not cleared.
 */
#include "navigation/RouteTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using navigation::Route;
using navigation::RouteTable;

namespace {

class RouteTableTest : public ::testing::Test {
protected:
    // The factories capture the fixture, so they must leave the table before it is destroyed.
    void TearDown() override { RouteTable::clear(); }

    // Counts the builds; the scenes themselves do not matter here.
    navigation::SceneFactory counting() {
        return [this]() -> engine::Scene* {
            ++built;
            return nullptr;
        };
    }

    int built = 0;
};

TEST_F(RouteTableTest, ARouteBuildsAtEveryAskUntilItIsTakenAway) {
    EXPECT_FALSE(RouteTable::has(Route::Map));
    EXPECT_EQ(RouteTable::build(Route::Map), nullptr);
    RouteTable::set(Route::Map, counting());
    EXPECT_TRUE(RouteTable::has(Route::Map));
    EXPECT_FALSE(RouteTable::has(Route::Home));
    RouteTable::build(Route::Map);
    RouteTable::build(Route::Map);
    EXPECT_EQ(built, 2);

    RouteTable::set(Route::Map, {});
    EXPECT_FALSE(RouteTable::has(Route::Map));
    RouteTable::set(Route::Home, counting());
    RouteTable::clear();
    EXPECT_FALSE(RouteTable::has(Route::Home));
    EXPECT_EQ(RouteTable::build(Route::Home), nullptr);
    EXPECT_EQ(built, 2);
}

TEST_F(RouteTableTest, AFactoryMayChangeTheTableWhileItBuilds) {
    RouteTable::set(Route::Story, [this]() -> engine::Scene* {
        // Clearing drops the very entry being built, yet the captured this is still read on the
        // next line, so the callable has to outlive its entry.
        RouteTable::clear();
        ++built;
        return nullptr;
    });
    RouteTable::build(Route::Story);
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(RouteTable::has(Route::Story));
}

TEST_F(RouteTableTest, EveryRouteHasANameOfItsOwn) {
    std::set<std::string> names;
    // The walk relies on Home being first and Knit last; a name used twice would leave twelve in
    // the set instead of thirteen.
    for (int route = static_cast<int>(Route::Home); route <= static_cast<int>(Route::Knit); ++route)
        names.insert(RouteTable::nameOf(static_cast<Route>(route)));
    EXPECT_EQ(names.size(), 13u);
    EXPECT_EQ(names.count("?"), 0u);
}

}  // namespace
