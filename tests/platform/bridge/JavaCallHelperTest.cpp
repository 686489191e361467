/*
 * Exercises JavaCallHelper's string-based calls into Java. A request names a class and a method
 * and carries string parameters; invoke() passes it to the registered Java object, while
 * invokeStatic() looks the class and method up by name, and both answer with a list of strings.
 * JavaFixtures plays the Java side: it registers the "bridge" service, scripts its answers, fires
 * its callbacks into native code and records the calls that arrive. A test that needs Java must
 * register the service first, because the fixture starts without one.
 */
#include <gmock/gmock.h>

#include "JavaTestVm.h"
#include "platform/jni/BWSystemFunction.h"
#include "platform/jni/JavaCallHelper.h"

using namespace platform;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

class JavaCallHelperTest : public JavaTest {
protected:
    void SetUp() override {
        JavaTest::SetUp();
        JavaFixtures::reset();
        // The helper is reached through getInstance() and outlives a test, so a registration left
        // by an earlier one would make the unregistered cases fail.
        JavaCallHelper::destroy();
    }

    static JavaCallHelper::_JniParams request(const std::string& javaClass, const std::string& method,
                                              std::vector<std::string> parameters) {
        JavaCallHelper::_JniParams params;
        params.create(javaClass, method);
        params.parameters = std::move(parameters);
        return params;
    }

    JavaCallHelper* helper() { return JavaCallHelper::getInstance(); }
};

TEST_F(JavaCallHelperTest, BeforeRegistrationACallAnswersWithItsFailure) {
    // The failure comes back as an ordinary result string, so a caller that looks only at whether
    // results is empty would take it for an answer.
    EXPECT_THAT(helper()->invoke(request("a/B", "m", {})).results,
                ElementsAre("JavaCallHelper::requestData() failed!"));
    EXPECT_THAT(JavaFixtures::calls(), IsEmpty());
}

TEST_F(JavaCallHelperTest, AnInstanceCallGoesThroughTheDispatchMethod) {
    JavaFixtures::registerService("bridge");
    EXPECT_THAT(helper()->invoke(request("game/Shop", "open", {"x", "y"})).results, ElementsAre("x", "y"));
    // No parameters give an empty list, not a list with one empty string. On the Java side the
    // call still shows the comma after the method name, as in "game/Shop,close,".
    EXPECT_THAT(helper()->invoke(request("game/Shop", "close", {})).results, IsEmpty());
    // A null array from Java is replaced by a fixed sentence, which keeps it apart from the empty
    // list above.
    JavaFixtures::answer("bridge.null", "true");
    EXPECT_THAT(helper()->invoke(request("game/Shop", "open", {})).results,
                ElementsAre("AndroidAgent:this method don't have any return param!"));
    EXPECT_THAT(JavaFixtures::calls(),
                ElementsAre("bridge.accpetData(game/Shop,open,x,y)", "bridge.accpetData(game/Shop,close,)",
                            "bridge.accpetData(game/Shop,open,)"));
}

TEST_F(JavaCallHelperTest, AStaticCallFindsItsClassAndMethodByName) {
    JavaFixtures::registerService("bridge");
    EXPECT_THAT(helper()->invokeStatic(request("com/makeover/test/StaticEcho", "echo", {"1"})).results,
                ElementsAre("echo", "1"));
    EXPECT_THAT(helper()->invokeStatic(request("com/makeover/test/StaticEcho", "silent", {})).results,
                ElementsAre("AndroidAgent:this method don't have any return param!"));
}

TEST_F(JavaCallHelperTest, AMissingClassOrMethodIsReportedAndAnswersNothing) {
    JavaFixtures::registerService("bridge");
    EXPECT_THAT(helper()->invokeStatic(request("com/makeover/test/Nowhere", "echo", {})).results, IsEmpty());
    EXPECT_THAT(helper()->invokeStatic(request("com/makeover/test/StaticEcho", "absent", {})).results, IsEmpty());
    BWSystemFunction::setMultipleTouchEnabled(false);
    // StaticEcho does have echo, so this line comes from the missing class Nowhere: the log names
    // the method even when the class lookup failed.
    EXPECT_THAT(logTexts(log), Contains("TAG_JNI: Failed to find static method id of echo"));
    EXPECT_THAT(logTexts(log), Contains("TAG_JNI: Failed to find static method id of setMultipleTouchEnabled"));
}

TEST_F(JavaCallHelperTest, BoolParametersTravelAsOneOrZero) {
    JavaCallHelper::_JniParams params;
    // create() takes the first parameter together with the names and insertParameter() appends, so
    // the order is false, true, 42 and the list reads "0", "1", "42".
    params.create<bool>("", "setMultipleTouchEnabled", false);
    params.insertParameter<bool>(true);
    params.insertParameter<int>(42);
    EXPECT_THAT(params.parameters, ElementsAre("0", "1", "42"));
}

TEST_F(JavaCallHelperTest, StringsFromJavaAreReadNullsIncluded) {
    JavaFixtures::registerService("bridge");
    JavaFixtures::fire("bridge.send", "a,b");
    JavaFixtures::fire("bridge.send");
    JavaFixtures::fire("bridge.sendNulls");
    // The strings themselves are not compared; the evidence is that two strings, missing ones and
    // nulls are read without a log line.
    EXPECT_THAT(logTexts(log), IsEmpty());
}

TEST_F(JavaCallHelperTest, DestroyingWithoutRegistrationIsHarmless) {
    JavaFixtures::registerService("bridge");
    JavaFixtures::fire("bridge.destroy");
    // The second destroy finds nothing registered and must still return normally. Afterwards the
    // helper answers as it did before registration.
    JavaFixtures::fire("bridge.destroy");
    EXPECT_THAT(helper()->invoke(request("a/B", "m", {})).results,
                ElementsAre("JavaCallHelper::requestData() failed!"));
}

}  // namespace
