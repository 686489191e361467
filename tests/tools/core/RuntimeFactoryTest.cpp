/*
 * Asks the shared registry for behaviours by name and checks whether an object of the requested
 * class comes back, who wins when a name is registered twice, and what the base effect does when
 * executed.
 */
#include "tools/core/RuntimeFactory.h"

#include <gtest/gtest.h>

#include "tools/core/Effect.h"
#include "tools/core/OperateLogic.h"
#include "tools/core/ToolsTest.h"

namespace tools::testing {
namespace {

class RuntimeFactoryTest : public ToolsTest {
protected:
    static RuntimeFactory* registry() { return RuntimeFactory::getInstance(); }
};

// Names are used exactly as written; the two base classes are registered like every other behaviour.
TEST_F(RuntimeFactoryTest, ANameGivesAFreshObjectOfItsClassOrNothing) {
    // The flags tell which of the two typed lookups must succeed. "Effect" has true and false:
    // asked for as an OperateLogic, a known name still gives null.
    struct Case {
        const char* name;
        bool effect;
        bool logic;
    };
    const Case cases[] = {
        {"Effect", true, false},  {"OperateLogic", false, true},   {"none", false, false},
        {"effect", false, false}, {"Operatelogic", false, false},  {" Effect", false, false},
        {"", false, false},       {"RefusingLogic", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(registry()->create<Effect>(c.name) != nullptr, c.effect);
        EXPECT_EQ(registry()->create<OperateLogic>(c.name) != nullptr, c.logic);
    }
    EXPECT_NE(registry()->getRuntimeByName("Effect"), registry()->getRuntimeByName("Effect"));
    // Lookups that find nothing must leave the log empty too.
    EXPECT_TRUE(log.lines().empty());
}

// The makers are plain functions and cannot capture, so their call counts live at namespace scope.
int firstMade = 0;
int secondMade = 0;
// Returning null is enough, because the test looks only at which maker was called.
void* makeFirst() {
    ++firstMade;
    return nullptr;
}
void* makeSecond() {
    ++secondMade;
    return nullptr;
}

TEST_F(RuntimeFactoryTest, TheFirstRegistrationOfANameWins) {
    registry()->registRuntime("RegisteredTwice", &makeFirst);
    registry()->registRuntime("RegisteredTwice", &makeSecond);
    registry()->getRuntimeByName("RegisteredTwice");
    EXPECT_EQ(firstMade, 1);
    EXPECT_EQ(secondMade, 0);
}

TEST_F(RuntimeFactoryTest, TheBaseEffectOnlyLogs) {
    engine::Ptr<Effect> effect = registry()->create<Effect>("Effect");
    // Runs with a null tool, so the base effect must not touch its argument.
    effect->execute(nullptr, false);
    EXPECT_EQ(log.count(engine::LogLevel::Info, "Effect execute!"), 1);
}

}  // namespace
}  // namespace tools::testing
