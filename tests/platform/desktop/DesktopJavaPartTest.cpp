/*
 * Exercises the desktop's Java part through the platform managers and checks what the game hears
 * back. Most requests only queue a notice, and JavaVmHost::pumpNotices() delivers it, so the tests
 * typically assert silence first, pump, then compare. Overlays, ad callbacks and application
 * changes all write into the one list heard, which makes the order between them testable. File and
 * picture tests rely on the pack that the desktop environment writes before the first test.
 */
#include <gmock/gmock.h>

#include <clocale>
#include <filesystem>

#include "DesktopEnvironment.h"
#include "JavaTestVm.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Application.h"
#include "platform/ads/AdsManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/jni/JavaVmHost.h"
#include "platform/moregames/QUVMoreGameManager.h"
#include "platform/permissions/RuntimePermissionManager.h"
#include "platform/system/QUVInternalLibManager.h"
#include "platform/system/QUVInternalLibNetworkDelegate.h"
#include "platform/system/SystemOverlay.h"

#include "RecordingApplication.h"

using namespace platform;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

// Shared by the callbacks, the overlay and the application object. SetUp clears it, so a test sees
// only its own lines.
std::vector<std::string> heard;

class RecordingOverlay : public SystemOverlay {
public:
    void show(OverlayKind kind, const std::string& text, const std::vector<std::string>& pictures) override {
        std::string line = "overlay " + std::to_string(static_cast<int>(kind)) + " " + text;
        // Only file names are kept, so the expected lines do not depend on the temporary folder.
        // Kind 4 with empty text and two icons gives "overlay 4  1.png 2.png", with two spaces
        // where the text would stand.
        for (const auto& picture : pictures) line += " " + fs::path(picture).filename().string();
        heard.push_back(line);
    }
};

class DesktopJavaPartTest : public JavaTest {
protected:
    void SetUp() override {
        JavaTest::SetUp();
        heard.clear();
        SystemOverlay::install(&overlay);
        auto* ads = AdsManager::getInstance();
        ads->onAdsLoadFailed = [](std::string message, ADS_TYPE type) {
            heard.push_back((type == BANNER ? "banner failed " : "interstitial failed ") + message);
        };
        ads->onAdsCollapsed = [](ADS_TYPE type) { heard.push_back(type == BANNER ? "banner collapsed" : "?"); };
    }
    void TearDown() override {
        // Spends leftover notices while the overlay and callbacks are still in place; otherwise
        // they would arrive during the next test.
        JavaVmHost::pumpNotices();
        // The overlay is a member of the fixture, so it must be uninstalled before the fixture is
        // destroyed.
        SystemOverlay::install(nullptr);
        auto* ads = AdsManager::getInstance();
        ads->onAdsLoadFailed = nullptr;
        ads->onAdsCollapsed = nullptr;
        JavaTest::TearDown();
    }

    QUVInternalLibManager* system = QUVInternalLibManager::getInstance();
    RecordingOverlay overlay;
    RecordingApplication application{heard};
};

class Splash : public QUVInternalLibNetworkDelegate {
public:
    void networkIsReady() override { ready = true; }
    bool ready = false;
};

// The desktop program makes its VM while its window opens and the splash is built: meanwhile the engine thread
// reads numbers in its own locale, and its first question to the Java part waits for the part to be up.
TEST(DesktopStartTest, WhileTheVmIsMadeTheEngineKeepsItsLocaleAndItsQuestionsWait) {
    const StartSeen& seen = startSeen();
    EXPECT_EQ(seen.processLocale, "C.UTF-8");
    // This is glibc's name for the character set of the plain "C" locale, so the thread kept that
    // locale while the process's had already become C.UTF-8.
    EXPECT_EQ(seen.threadCodeset, "ANSI_X3.4-1968");
    // The three icons directly in the folder; inner/4.png is not counted. The right number also
    // shows that the question waited for the start instead of failing.
    EXPECT_EQ(seen.firstAnswer, 3);
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
}

TEST_F(DesktopJavaPartTest, TheNetworkIsReadyWithoutOne) {
    Splash splash;
    system->setNetworkDelegate(&splash);
    // No pump comes before this check: the delegate is told before setNetworkDelegate returns.
    EXPECT_TRUE(splash.ready);
    EXPECT_TRUE(system->checkNetworkAvailable());
    // The delegate lives on this test's stack, so it is taken back before it goes out of scope.
    system->setNetworkDelegate(nullptr);
}

TEST_F(DesktopJavaPartTest, NoAdIsEverReadyAndItsFailureComesWithTheNextFrame) {
    auto* ads = AdsManager::getInstance();
    // The two kinds answer differently at once, false for the interstitial and true for the
    // banner, yet both report their failure through the next pump, in the order they were asked.
    EXPECT_FALSE(ads->showAds(INTERSTITIAL));
    EXPECT_TRUE(ads->showAds(BANNER));
    EXPECT_THAT(heard, IsEmpty());
    JavaVmHost::pumpNotices();
    EXPECT_THAT(heard, ElementsAre("interstitial failed no ads on the desktop", "banner failed no ads on the desktop"));
    EXPECT_EQ(ads->getBannerHeight(), 0.0f);
}

TEST_F(DesktopJavaPartTest, AFolderOfThePackCountsItsOwnRegularFiles) {
    EXPECT_EQ(system->listAssetFiles("content/nail/icons"), 3);
    // A folder that does not exist counts as empty rather than as an error.
    EXPECT_EQ(system->listAssetFiles("content/missing"), 0);
}

TEST_F(DesktopJavaPartTest, PhotosGoToThePicturesOfThePlayersFolder) {
    fs::path pictures = DesktopFolders::data() / "pictures";
    EXPECT_EQ(system->getSDCardPath(), pictures.string());
    // The folder is already there once its path has been asked for, before any photo is saved.
    EXPECT_TRUE(fs::is_directory(pictures));

    // One RGBA pixel: 1 x 1 x 4 bytes, which matches the size passed below.
    const uint8_t pixel[4] = {200, 100, 50, 255};
    engine::Ptr<engine::Image> image = engine::Image::create();
    image->initWithRawData(pixel, sizeof pixel, 1, 1);
    bool saved = false;
    system->saveToAlbum(
        image, [&](bool ok) { saved = ok; }, "Makeover");
    // Read without a pump, so the callback must have run before saveToAlbum returned.
    EXPECT_TRUE(saved);
    // Counts the entries of the album folder. Exactly one is right only while no other test of
    // this process saves into "Makeover".
    EXPECT_EQ(std::distance(fs::directory_iterator(pictures / "Makeover"), fs::directory_iterator()), 1);
}

TEST_F(DesktopJavaPartTest, EveryPermissionIsGrantedOnTheNextFrame) {
    std::vector<std::pair<int, bool>> answers;
    RuntimePermissionManager::getInstance()->resultCallback = [&](int code, bool granted) {
        answers.push_back({code, granted});
    };
    RuntimePermissionManager::getInstance()->requestRuntimePermissions(5, RuntimePermissionManager::kAlbumPermission);
    EXPECT_THAT(answers, IsEmpty());
    JavaVmHost::pumpNotices();
    EXPECT_THAT(answers, ElementsAre(std::pair{5, true}));
    // The callback holds a reference to the local answers, so it must not outlive this test.
    RuntimePermissionManager::getInstance()->resultCallback = nullptr;
}

TEST_F(DesktopJavaPartTest, AlertsToastsAndTheRatingPromptAreShownByTheGame) {
    system->popAlertDialog("Saved to your album!");
    system->makeToast("Hello");
    system->rateUs();
    EXPECT_THAT(heard, IsEmpty());
    JavaVmHost::pumpNotices();
    // The numbers are the OverlayKind values. The rating prompt carries no text, which leaves the
    // trailing space after "overlay 3".
    EXPECT_THAT(heard, ElementsAre("overlay 1 Saved to your album!", "overlay 2 Hello", "overlay 3 "));
}

TEST_F(DesktopJavaPartTest, TheMoreGamesPicturesComeFromThePack) {
    auto* moreGames = QUVMoreGameManager::getInstance();
    EXPECT_EQ(moreGames->getButtonImagePath(), (DesktopFolders::content() / "moregames" / "button.png").string());
    // The pack has no small button picture, and that is reported as an empty path.
    EXPECT_EQ(moreGames->getSmallButtonImagePath(), "");
    EXPECT_EQ(fs::path(moreGames->getFirstAppIconPath()).filename(), "1.png");
    EXPECT_EQ(moreGames->getIconsPath().size(), 2u);
}

TEST_F(DesktopJavaPartTest, AskingForTheMoreGamesPicturesReportsThemDownloaded) {
    auto* moreGames = QUVMoreGameManager::getInstance();
    moreGames->downloadImagesFinished = [] { heard.push_back("downloaded"); };
    moreGames->refresh();
    EXPECT_THAT(heard, IsEmpty());
    JavaVmHost::pumpNotices();
    EXPECT_THAT(heard, ElementsAre("downloaded"));
    moreGames->downloadImagesFinished = nullptr;
}

// On a phone the page is another screen: the game goes to the background and back, and the page's closing comes
// as a banner that collapsed, which is what clears the game's more-games state.
TEST_F(DesktopJavaPartTest, ClosingTheMoreGamesPageSendsTheGameAwayAndBackThenOneCollapse) {
    QUVMoreGameManager::getInstance()->show(MoreGameFromButton);
    JavaVmHost::pumpNotices();
    EXPECT_THAT(heard, ElementsAre("overlay 4  1.png 2.png"));

    heard.clear();
    // Plays the player's closing of the page. It only queues the consequences, so nothing is heard
    // until the pump.
    SystemOverlay::closed(OverlayKind::MoreGames);
    EXPECT_THAT(heard, IsEmpty());
    JavaVmHost::pumpNotices();
    EXPECT_THAT(heard, ElementsAre("background", "foreground", "banner collapsed"));
}

TEST_F(DesktopJavaPartTest, AnalyticsGoOnlyToTheVerboseLog) {
    Analytics::getInstance()->sendScreenEvent("brivo2.0_map");
    bool found = false;
    for (const auto& line : log.lines()) {
        // The text alone is not enough: a line logged at another level leaves found false.
        if (line.text == "desktop: analytics: screen brivo2.0_map") found = line.level == engine::LogLevel::Debug;
    }
    EXPECT_TRUE(found);
}

}  // namespace
