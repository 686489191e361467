/*
 * Sends events through the shared Analytics object and compares the calls that reach Java as text,
 * first with no service registered and then with one.
 */
#include <gmock/gmock.h>

#include "JavaTestVm.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsJNI.h"

using namespace platform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class AnalyticsTest : public JavaTest {
protected:
    void SetUp() override {
        JavaTest::SetUp();
        JavaFixtures::reset();
        // The binding is shared and would otherwise carry over from the test before.
        AnalyticsJNI::getInstance()->unregister();
    }
    Analytics* analytics = Analytics::getInstance();
};

TEST_F(AnalyticsTest, BeforeRegistrationNothingIsSentOrLogged) {
    analytics->sendScreenEvent("brivo2.0_map");
    EXPECT_FALSE(analytics->getDebugMode());
    EXPECT_THAT(JavaFixtures::calls(), IsEmpty());
    EXPECT_THAT(logTexts(log), IsEmpty());
}

TEST_F(AnalyticsTest, EveryFormOfEventArrivesAsSent) {
    JavaFixtures::registerService("analytics");
    analytics->sendScreenEvent("brivo2.0_map");
    analytics->sendEvent("tool", "blush");
    // The pairs arrive in key order, so eyes comes before lips, and the accented letters have to
    // survive the way into Java strings.
    analytics->sendEvent("look", {{"lips", "café rosé"}, {"eyes", "lilac"}});
    // The type is spelled out because a bare {} could also mean an empty string.
    analytics->sendEvent("empty", std::map<std::string, std::string>{});
    analytics->sendEvent("a", "b", "c", -1);
    analytics->setDebugMode(true);
    analytics->endSession();
    EXPECT_THAT(JavaFixtures::calls(),
                ElementsAre("analytics.sendScreenEvent(brivo2.0_map)", "analytics.sendEvent(tool,blush)",
                            "analytics.sendEvent(look,{eyes=lilac, lips=café rosé})", "analytics.sendEvent(empty,{})",
                            "analytics.sendEvent(a,b,c,-1)", "analytics.setDebugMode(true)", "analytics.endSession()"));
}

}  // namespace
