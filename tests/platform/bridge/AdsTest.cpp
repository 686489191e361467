/*
 * Follows ad commands from AdsManager down to recorded Java calls, and ad notices fired in Java
 * back up to the manager's function members and then its delegate. JavaFixtures plays the Java
 * side: it registers services, holds the answers they give and lists the calls that reached them.
 * A service has to be registered before its commands can reach Java. The manager and the JNI
 * objects are shared instances, so the fixture clears them before each test.
 */
#include <gmock/gmock.h>

#include "JavaTestVm.h"
#include "platform/ads/AdsManager.h"
#include "platform/ads/BannerAds.h"
#include "platform/ads/BannerAdsJNI.h"
#include "platform/ads/InterstitialAds.h"
#include "platform/ads/InterstitialAdsJNI.h"
#include "platform/ads/NativeBannerAdsJNI.h"
#include "platform/ads/QUVNativeAds.h"

using namespace platform;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Writes down every notice the manager passes on, and whether a full-screen ad counted as showing at that moment.
class RecordingDelegate : public AdsManagerDelegate {
public:
    void onAdsLoaded(ADS_TYPE type) override { note("loaded", type); }
    void onAdsLoadFailed(std::string message, ADS_TYPE type) override { note("failed " + message, type); }
    void onAdsClicked(ADS_TYPE type) override { note("clicked", type); }
    void onAdsExpanded(ADS_TYPE type) override { note("expanded", type); }
    void onAdsCollapsed(ADS_TYPE type) override { note("collapsed", type); }

    std::vector<std::string> heard;

private:
    // The showing state is read at the moment of the notice, so the text also records whether the
    // count had changed yet. Any type but BANNER is written as interstitial.
    void note(const std::string& what, ADS_TYPE type) {
        bool showing = AdsManager::getInstance()->isFullScreenShowing();
        heard.push_back("delegate " + what + (type == BANNER ? " banner" : " interstitial") +
                        (showing ? " showing" : ""));
    }
};

class AdsTest : public JavaTest {
protected:
    void SetUp() override {
        JavaTest::SetUp();
        JavaFixtures::reset();
        manager = AdsManager::getInstance();
        manager->fullScreenCount = 0;
        manager->delegate = &delegate;
        manager->onAdsLoaded = nullptr;
        manager->onAdsLoadFailed = nullptr;
        manager->onAdsClicked = nullptr;
        manager->onAdsExpanded = nullptr;
        manager->onAdsCollapsed = nullptr;
        // Without this a service registered by an earlier test would still be bound, and the test
        // of unregistered ads would reach Java.
        BannerAdsJNI::getInstance()->unregister();
        InterstitialAdsJNI::getInstance()->unregister();
        NativeBannerAdsJNI::getInstance()->unregister();
    }

    void TearDown() override {
        // The delegate is a member of the fixture and dies with it, while the manager lives on and
        // would keep a dangling pointer.
        manager->delegate = nullptr;
        JavaTest::TearDown();
    }

    // The members note what they hear too, so the order of members and delegate shows.
    void recordMembers() {
        // The returned function outlives this call, so it copies what. It writes to the delegate's
        // own list to put both kinds of listener in one sequence.
        auto note = [this](const std::string& what) {
            return [this, what](ADS_TYPE type) {
                bool showing = manager->isFullScreenShowing();
                delegate.heard.push_back("member " + what + (type == BANNER ? " banner" : " interstitial") +
                                         (showing ? " showing" : ""));
            };
        };
        manager->onAdsExpanded = note("expanded");
        manager->onAdsCollapsed = note("collapsed");
        manager->onAdsLoadFailed = [this](std::string message, ADS_TYPE type) {
            delegate.heard.push_back("member failed " + message + (type == BANNER ? " banner" : " interstitial"));
        };
    }

    AdsManager* manager = nullptr;
    RecordingDelegate delegate;
};

TEST_F(AdsTest, UnregisteredAdsDoNothingAndGiveNeutralAnswers) {
    // A banner reports success even with no Java object behind it, unlike an interstitial.
    EXPECT_TRUE(manager->showAds(BANNER));
    EXPECT_FALSE(manager->showAds(INTERSTITIAL));
    EXPECT_FALSE(manager->showAds(static_cast<ADS_TYPE>(0x123)));
    EXPECT_EQ(manager->getBannerWidth(), 0.0f);
    EXPECT_FALSE(QUVNativeAds::getInstance()->isAutoShow());
    EXPECT_THAT(JavaFixtures::calls(), IsEmpty());
}

TEST_F(AdsTest, CommandsReachTheJavaObjects) {
    JavaFixtures::registerService("banner");
    JavaFixtures::registerService("interstitial");
    JavaFixtures::answer("banner.width", "320");
    JavaFixtures::answer("interstitial.show", "true");

    EXPECT_TRUE(manager->showAds(BANNER));
    manager->setLayoutBanner(static_cast<LAYOUT_TYPE>(3));
    manager->removeAds(INTERSTITIAL);
    manager->removeAds(BANNER);
    EXPECT_TRUE(manager->showAds(INTERSTITIAL));
    EXPECT_EQ(manager->getBannerWidth(), 320.0f);

    // Neither removing the interstitial nor asking for the width leaves an entry here.
    EXPECT_THAT(JavaFixtures::calls(),
                ElementsAre("banner.show()", "banner.setLayout(3)", "banner.remove()", "interstitial.show()"));
}

TEST_F(AdsTest, AFullScreenAdCountsAsShowingFromItsExpansionToItsCollapse) {
    JavaFixtures::registerService("interstitial");
    recordMembers();

    JavaFixtures::fire("interstitial.expanded");
    EXPECT_TRUE(manager->isFullScreenShowing());
    JavaFixtures::fire("interstitial.collapsed");
    EXPECT_FALSE(manager->isFullScreenShowing());

    // The count changes between the two listeners. On expansion the member runs while it is still
    // 0 and the delegate once it is 1; on collapse the member still sees 1 and the delegate 0.
    EXPECT_THAT(delegate.heard,
                ElementsAre("member expanded interstitial", "delegate expanded interstitial showing",
                            "member collapsed interstitial showing", "delegate collapsed interstitial"));
}

TEST_F(AdsTest, BannerNoticesLeaveTheCountAlone) {
    JavaFixtures::registerService("banner");
    JavaFixtures::registerService("interstitial");
    JavaFixtures::fire("interstitial.expanded");
    JavaFixtures::fire("interstitial.expanded");
    JavaFixtures::fire("banner.expanded");
    JavaFixtures::fire("banner.collapsed");
    JavaFixtures::fire("interstitial.collapsed");
    // Two expansions and one collapse leave 1; the banner's pair between them adds and takes
    // nothing.
    EXPECT_EQ(manager->fullScreenCount, 1);
    EXPECT_THAT(delegate.heard, Contains("delegate collapsed banner showing"));
}

TEST_F(AdsTest, AFailureCarriesItsMessageAndANullMessageReadsAsEmpty) {
    JavaFixtures::registerService("banner");
    JavaFixtures::registerService("interstitial");
    recordMembers();
    JavaFixtures::fire("interstitial.failed", "no fill");
    JavaFixtures::fire("banner.failed", nullptr);
    // The two spaces in the banner's entries are the ones before and after an empty message.
    EXPECT_THAT(delegate.heard,
                ElementsAre("member failed no fill interstitial", "delegate failed no fill interstitial",
                            "member failed  banner", "delegate failed  banner"));
}

// The loading screen lets go of every member from inside the collapsed notice.
TEST_F(AdsTest, AMemberMayEmptyItselfWhileItRuns) {
    JavaFixtures::registerService("interstitial");
    int calls = 0;
    std::string captured = "kept alive";
    manager->onAdsCollapsed = [this, &calls, captured](ADS_TYPE) {
        // Assigning null empties the member while its function is running. Were the manager to
        // call the member in place, captured would be destroyed before the next line reads it.
        manager->onAdsCollapsed = nullptr;
        // An intact string has 10 characters and adds 1; any other length adds 100. The second
        // collapse finds the member empty and adds nothing.
        calls += captured.size() == 10 ? 1 : 100;
    };
    JavaFixtures::fire("interstitial.collapsed");
    JavaFixtures::fire("interstitial.collapsed");
    EXPECT_EQ(calls, 1);
}

TEST_F(AdsTest, RegistrationStopsAtTheFirstMissingMethodButKeepsTheObject) {
    JavaFixtures::registerService("banner-without-setLayout");
    EXPECT_THAT(logTexts(log), Contains("from jni: JNI get Java method setLayout Failed!"));
    const JavaBinding& binding = BannerAdsJNI::getInstance()->binding();
    EXPECT_TRUE(binding.isBound());
    // Methods are looked up in order. setLayout is at index 2, so 0 and 1 are usable and
    // everything from 2 on stays unset.
    EXPECT_TRUE(binding.has(0) && binding.has(1));
    EXPECT_FALSE(binding.has(2) || binding.has(3) || binding.has(4));

    manager->showAds(BANNER);
    manager->removeAds(BANNER);
    // getAdViewWidth exists in Java, but its lookup came after the missing one: it is never called.
    EXPECT_EQ(manager->getBannerWidth(), 0.0f);
    EXPECT_THAT(JavaFixtures::calls(), ElementsAre("banner.show()", "banner.remove()"));
}

TEST_F(AdsTest, ANativeBannerWithoutSetAutoShowKeepsOnlyPreload) {
    JavaFixtures::registerService("native-without-setAutoShow");
    EXPECT_THAT(logTexts(log), Contains("from jni: JNI get Java method setAutoShow Failed!"));
    QUVNativeAds::getInstance()->preload();
    QUVNativeAds::getInstance()->show();
    EXPECT_THAT(JavaFixtures::calls(), ElementsAre("native.preload()"));
}

TEST_F(AdsTest, AThrowingJavaMethodGivesTheNeutralAnswerAndLeavesNothingPending) {
    JavaFixtures::registerService("interstitial");
    JavaFixtures::answer("interstitial.show", "throw");
    EXPECT_FALSE(manager->showAds(INTERSTITIAL));
    EXPECT_THAT(logTexts(log), Contains(HasSubstr("IllegalStateException: interstitial.show was told to throw")));

    // A Java exception left pending would upset the next JNI call, so a second show that succeeds
    // proves it was cleared.
    JavaFixtures::answer("interstitial.show", "true");
    EXPECT_TRUE(manager->showAds(INTERSTITIAL));
}

}  // namespace
