/*
 * Drives the more-games page in both directions. Outward, QUVMoreGameManager passes page openings,
 * refreshes and picture questions through MoreGamesJNI to the "moregames" service that
 * JavaFixtures plays. Inward, Java's download notice reaches the manager's downloadImagesFinished
 * member and then its delegate. Manager and bridge are shared by the tests, so the fixture
 * unregisters the bridge and clears both listeners before a test runs.
 */
#include <gmock/gmock.h>

#include "JavaTestVm.h"
#include "platform/moregames/MoreGamesJNI.h"
#include "platform/moregames/QUVMoreGameDelegate.h"
#include "platform/moregames/QUVMoreGameManager.h"
#include "platform/system/QUVInternalLibManager.h"

using namespace platform;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Writes into a list owned by the test, so its entries and those of the member callback share one
// order. The list must outlive the button.
class RecordingButton : public QUVMoreGameDelegate {
public:
    explicit RecordingButton(std::vector<std::string>& heard) : heard_(heard) {}
    void downloadImagesFinished() override { heard_.push_back("delegate"); }

private:
    std::vector<std::string>& heard_;
};

class MoreGamesTest : public JavaTest {
protected:
    void SetUp() override {
        JavaTest::SetUp();
        JavaFixtures::reset();
        MoreGamesJNI::getInstance()->unregister();
        manager->delegate = nullptr;
        manager->downloadImagesFinished = nullptr;
    }
    void TearDown() override {
        // The delegate and the lambda can refer to locals of the finished test body; left in
        // place, a later notice would call into dead objects.
        manager->delegate = nullptr;
        manager->downloadImagesFinished = nullptr;
        JavaTest::TearDown();
    }

    QUVMoreGameManager* manager = QUVMoreGameManager::getInstance();
};

TEST_F(MoreGamesTest, ThePageOpensWithItsParametersOrAnEmptyMap) {
    JavaFixtures::registerService("moregames");
    // Without a map Java still receives an empty one, shown as {}, not null. The leading number is
    // the origin: 2 for the button, 1 when the page is opened through QUVInternalLibManager.
    manager->show(MoreGameFromButton);
    std::map<std::string, std::string> params{{"from", "home"}};
    manager->show(MoreGameFromButton, &params);
    QUVInternalLibManager::getInstance()->showMoreGames();
    EXPECT_THAT(JavaFixtures::calls(),
                ElementsAre("moregames.show(2,{})", "moregames.show(2,{from=home})", "moregames.show(1,{})"));
}

TEST_F(MoreGamesTest, RefreshingAsksJavaToStartTheServiceNotToRefreshIcons) {
    JavaFixtures::registerService("moregames");
    // Two methods with the same name lead to different Java calls: the manager's refresh() ends in
    // init(), the bridge's in refreshIcons().
    manager->refresh();
    MoreGamesJNI::getInstance()->refresh();
    EXPECT_THAT(JavaFixtures::calls(), ElementsAre("moregames.init()", "moregames.refreshIcons()"));
}

TEST_F(MoreGamesTest, PicturePathsComeBackAndNullOnesAreEmpty) {
    JavaFixtures::registerService("moregames");
    JavaFixtures::answer("moregames.button", "/pack/moregames/button.png");
    JavaFixtures::answer("moregames.small", "null");
    EXPECT_EQ(manager->getButtonImagePath(), "/pack/moregames/button.png");
    EXPECT_EQ(manager->getSmallButtonImagePath(), "");
    EXPECT_THAT(logTexts(log), Contains("from jni: Method getSmallButtonImagePath return NULL!"));
}

TEST_F(MoreGamesTest, TheIconListEndsAtItsFirstNullAndANullListIsEmpty) {
    JavaFixtures::registerService("moregames");
    // Reading stops at the null instead of skipping it, so c.png is lost although it is a good
    // entry.
    JavaFixtures::answer("moregames.icons", "a.png,null,c.png");
    EXPECT_THAT(manager->getIconsPath(), ElementsAre("a.png"));
    JavaFixtures::answer("moregames.icons", "null");
    EXPECT_THAT(manager->getIconsPath(), IsEmpty());
}

TEST_F(MoreGamesTest, ARegistrationThatStopsEarlyLeavesTheLaterPicturesUnknown) {
    // Method lookup runs in a fixed order and stops at the first one missing. The button path is
    // found before getFirstAppIconPath and still works; the small button path comes after it and
    // stays unknown, which gives "" and a log line.
    JavaFixtures::registerService("moregames-without-firstAppIconPath");
    EXPECT_THAT(logTexts(log), Contains("from jni: get Method getFirstAppIconPath Failed!"));
    EXPECT_EQ(manager->getButtonImagePath(), "button.png");
    EXPECT_EQ(manager->getSmallButtonImagePath(), "");
    EXPECT_THAT(logTexts(log), Contains("from jni: get Method getSmallButtonImagePath Failed!"));
}

TEST_F(MoreGamesTest, WithoutTheIconListThePageStillOpens) {
    // The icon list is looked up before the button path, so losing it costs both. Opening the
    // page, init() and refreshIcons() do not depend on it and still reach Java.
    JavaFixtures::registerService("moregames-without-iconsPath");
    manager->show(MoreGameFromButton);
    manager->refresh();
    MoreGamesJNI::getInstance()->refresh();
    EXPECT_THAT(manager->getIconsPath(), IsEmpty());
    EXPECT_EQ(manager->getButtonImagePath(), "");
    EXPECT_THAT(JavaFixtures::calls(),
                ElementsAre("moregames.show(2,{})", "moregames.init()", "moregames.refreshIcons()"));
}

TEST_F(MoreGamesTest, TheDownloadNoticeReachesTheMemberThenTheDelegate) {
    JavaFixtures::registerService("moregames");
    std::vector<std::string> heard;
    RecordingButton button(heard);
    manager->downloadImagesFinished = [&] { heard.push_back("member"); };
    manager->delegate = &button;
    JavaFixtures::fire("moregames.downloaded");
    EXPECT_THAT(heard, ElementsAre("member", "delegate"));
}

TEST_F(MoreGamesTest, TheDownloadNoticeWithNoOneListeningOnlyLogs) {
    JavaFixtures::registerService("moregames");
    // Drops what was logged up to here, so that the exact match below sees the notice alone.
    log.clear();
    JavaFixtures::fire("moregames.downloaded");
    EXPECT_THAT(logTexts(log), ElementsAre("from jni: ----------->MoreGamesJNI::onDownloadImagesFinished()"));
}

}  // namespace
