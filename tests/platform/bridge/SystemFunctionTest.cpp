/*
 * Tests QUVInternalLibManager's way to the device: questions, dialogs, mail, network notices and
 * saving pictures to the album. Calls pass through SystemFunctionJNI or NewBlastJNI to services
 * played by JavaFixtures; without a registered service they log a failure and give a neutral
 * answer. The network notice runs the other way, from Java to a delegate. AlbumTest builds on the
 * same fixture with a temporary folder as storage and a stopped clock, so that file names are
 * known beforehand.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "JavaTestVm.h"
#include "engine/core/Clock.h"
#include "engine/graphics/Image.h"
#include "platform/system/NewBlastJNI.h"
#include "platform/system/QUVInternalLibManager.h"
#include "platform/system/QUVInternalLibNetworkDelegate.h"
#include "platform/system/SystemFunctionJNI.h"

using namespace platform;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

// Counts instead of setting a flag, so repeated notices can be told from a single one.
class CountingDelegate : public QUVInternalLibNetworkDelegate {
public:
    void networkIsReady() override { ++calls; }
    int calls = 0;
};

class SystemFunctionTest : public JavaTest {
protected:
    void SetUp() override {
        JavaTest::SetUp();
        JavaFixtures::reset();
        SystemFunctionJNI::destroy();
        NewBlastJNI::destroy();
        manager->setNetworkDelegate(nullptr);
        // Cleared last, so that nothing logged during the set-up gets into the exact log lists.
        log.clear();
    }
    void TearDown() override {
        // The delegates are locals of the test bodies, while the manager lives on and would keep a
        // pointer to a dead one.
        manager->setNetworkDelegate(nullptr);
        JavaTest::TearDown();
    }

    QUVInternalLibManager* manager = QUVInternalLibManager::getInstance();
};

TEST_F(SystemFunctionTest, UnregisteredCallsLogTheirNameAndGiveNeutralAnswers) {
    // Without Java, yes-or-no questions are answered yes, paths are empty and numbers are zero.
    EXPECT_TRUE(manager->checkNetworkAvailable());
    EXPECT_TRUE(manager->isTablet());
    EXPECT_TRUE(manager->hasRated());
    EXPECT_EQ(manager->getSDCardPath(), "");
    EXPECT_EQ(manager->densityScale(), 0.0f);
    EXPECT_EQ(manager->listAssetFiles("content/icons"), 0);
    manager->popAlertDialog("hi");
    manager->refreshDCIM("/a.jpg");
    manager->sendEmail("s", "b");
    manager->doNewsBlast();
    // One line per call, in call order. The texts are matched as they stand: isTablet() logs
    // isTabletAvailable, and sendEmail() logs under SystemFunctionManager.
    EXPECT_THAT(logTexts(log), ElementsAre("from jni: SystemFunctionJNI::checkNetworkAvailable() failed!",
                                           "from jni: SystemFunctionJNI::isTabletAvailable() failed!",
                                           "from jni: SystemFunctionJNI::hasRated() failed!",
                                           "from jni: SystemFunctionJNI::getSdCardPath() failed!",
                                           "from jni: SystemFunctionJNI::densityScale() failed!",
                                           "from jni: SystemFunctionJNI::listAssetFiles() failed!",
                                           "from jni: SystemFunctionJNI::popAlertDialog() failed!",
                                           "from jni: SystemFunctionJNI::refreshDCIM() failed!",
                                           "from jni: SystemFunctionManager::sendEmail() failed!",
                                           "from jni: NewBlastJNI::doNewsBlast() failed!"));
    EXPECT_THAT(JavaFixtures::calls(), IsEmpty());
}

TEST_F(SystemFunctionTest, RegisteredCallsReachJavaWithTheirArguments) {
    JavaFixtures::registerService("system");
    JavaFixtures::registerService("news");
    JavaFixtures::answer("system.listAssetFiles", "12");
    JavaFixtures::answer("system.densityScale", "2.5");
    JavaFixtures::answer("system.getSdCardPath", "null");
    EXPECT_EQ(manager->listAssetFiles("content/icons"), 12);
    EXPECT_EQ(manager->densityScale(), 2.5f);
    EXPECT_EQ(manager->getSDCardPath(), "");
    // False is the service's own answer. An unregistered call says true, so this shows that Java
    // was really asked.
    EXPECT_FALSE(manager->isTablet());
    manager->popAlertDialog("Well done!");
    manager->makeToast("saved");
    manager->rateUs();
    manager->sendEmailAndFilePic("my look", "see", "/p.png");
    manager->showNetworkAlert();
    manager->doNewsBlast();
    // The density, storage path and tablet questions leave no entry in the record; the asset
    // listing and the commands do.
    EXPECT_THAT(JavaFixtures::calls(), ElementsAre("system.listAssetFiles(content/icons)",
                                                   "system.popAlertDialog(Well done!)", "system.makeToast(saved)",
                                                   "system.rateUs()", "system.sendEmailAndFilePic(my look,see,/p.png)",
                                                   "system.showNetworkAlertDialog()", "news.doNewsBlast_always()"));
}

TEST_F(SystemFunctionTest, DestroyingTheJavaObjectUnregistersIt) {
    JavaFixtures::registerService("system");
    JavaFixtures::registerService("news");
    JavaFixtures::fire("system.destroy");
    JavaFixtures::fire("news.destroy");
    // Back to the unregistered answer: a registered service would say false here.
    EXPECT_TRUE(manager->isTablet());
    manager->doNewsBlast();
    EXPECT_THAT(JavaFixtures::calls(), IsEmpty());
}

TEST_F(SystemFunctionTest, TheNetworkDelegateHearsAtOnceWhenNoOneCanSayOtherwise) {
    CountingDelegate splash;
    // Setting a delegate asks at once whether the network is ready. With no service the answer is
    // yes, so the delegate is called before the setter returns.
    manager->setNetworkDelegate(&splash);
    EXPECT_EQ(splash.calls, 1);
}

TEST_F(SystemFunctionTest, TheNetworkDelegateWaitsForTheNoticeWhileTheNetworkIsNotReady) {
    JavaFixtures::registerService("system");
    CountingDelegate splash;
    // The registered service says the network is not ready, so the setter stays silent. The
    // delegate remains set after a notice, which is why two notices count as two calls.
    manager->setNetworkDelegate(&splash);
    EXPECT_EQ(splash.calls, 0);
    JavaFixtures::fire("system.networkReady");
    JavaFixtures::fire("system.networkReady");
    EXPECT_EQ(splash.calls, 2);

    manager->setNetworkDelegate(nullptr);
    JavaFixtures::fire("system.networkReady");
    EXPECT_EQ(splash.calls, 2);
}

TEST_F(SystemFunctionTest, AQuestionJavaThrowsOnIsAnsweredYes) {
    JavaFixtures::registerService("system");
    for (const char* question :
         {"system.checkNetworkAvailable", "system.isTablet", "system.isRate", "system.isNetworkIsReady"}) {
        // Makes the Java method throw. The exception must be cleared after each question, since
        // most JNI calls may not be made while one is pending; the remaining questions depend on
        // that.
        JavaFixtures::answer(question, "throw");
    }
    EXPECT_TRUE(manager->checkNetworkAvailable());
    EXPECT_TRUE(manager->isTablet());
    EXPECT_TRUE(manager->hasRated());
    CountingDelegate splash;
    // Asks isNetworkIsReady, the fourth question. The throw counts as yes, so the delegate hears
    // at once, and the exception's text ends up in the log.
    manager->setNetworkDelegate(&splash);
    EXPECT_EQ(splash.calls, 1);
    EXPECT_THAT(logTexts(log), Contains(HasSubstr("system.isNetworkIsReady was told to throw")));
}

// Adds what a save depends on: a registered service whose storage path is a fresh folder, a fixed
// time in a fixed zone, and a small picture.
class AlbumTest : public SystemFunctionTest {
protected:
    void SetUp() override {
        SystemFunctionTest::SetUp();
        JavaFixtures::registerService("system");
        root = fs::temp_directory_path() / ("album-test-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        JavaFixtures::answer("system.getSdCardPath", root.string());
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        // 7 March 2026, 09:05:30 UTC
        engine::Clock::useVirtual(1772874330.0);
        const uint8_t pixels[4 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
        image = engine::Image::create();
        image->initWithRawData(pixels, sizeof pixels, 2, 2);
    }
    void TearDown() override {
        // The virtual clock is set for the whole process; left on, it would hold later tests at
        // this moment.
        engine::Clock::useSystem();
        fs::remove_all(root);
        SystemFunctionTest::TearDown();
    }

    // Returns a list, so that a missing or second answer shows as well as a wrong one. The
    // callback writes to a local by reference, so it must run before saveToAlbum() returns.
    std::vector<bool> save(const std::string& album) {
        std::vector<bool> answers;
        manager->saveToAlbum(
            image, [&](bool saved) { answers.push_back(saved); }, album);
        return answers;
    }

    fs::path root;
    engine::Ptr<engine::Image> image;
};

TEST_F(AlbumTest, APhotoIsNamedByTheLocalTimeAndIndexed) {
    testing::internal::CaptureStdout();
    EXPECT_THAT(save("Velmora"), ElementsAre(true));
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "2026-03-07 09:05:30\n") << "the stamp is printed as well";
    fs::path photo = root / "Velmora" / "2026-03-07 09:05:30.jpg";
    EXPECT_TRUE(fs::is_regular_file(photo));
    // The path handed over for indexing is that of the finished photo, without the .part ending of
    // the temporary file.
    EXPECT_THAT(JavaFixtures::calls(), ElementsAre("system.refreshDCIM(" + photo.string() + ")"));
}

TEST_F(AlbumTest, TwoPhotosInOneSecondKeepBothFiles) {
    save("Velmora");
    // The clock does not move between the saves, so both photos get the same stamp. The second
    // takes the suffix -2 instead of overwriting the first.
    EXPECT_THAT(save("Velmora"), ElementsAre(true));
    EXPECT_TRUE(fs::is_regular_file(root / "Velmora" / "2026-03-07 09:05:30.jpg"));
    fs::path second = root / "Velmora" / "2026-03-07 09:05:30-2.jpg";
    EXPECT_TRUE(fs::is_regular_file(second));
    EXPECT_THAT(JavaFixtures::calls(), Contains("system.refreshDCIM(" + second.string() + ")"));
}

// A save killed on the way leaves its temporary file; the next save clears those of album photos and nothing else.
TEST_F(AlbumTest, ASaveRemovesWhatKilledSavesLeftAndNoOtherFile) {
    fs::path album = root / "Velmora";
    fs::create_directories(album);
    const std::vector<std::string> litter = {"2026-03-06 18:00:01.jpg.part", "2026-03-06 18:00:01-3.jpg.part"};
    // Each name misses the temporary pattern in one respect: no .part ending, no stamp, a date
    // without a time, no stamp or .jpg, and .png instead of .jpg. The pattern is a full stamp, an
    // optional -number, then .jpg.part.
    const std::vector<std::string> kept = {"2026-03-06 18:00:01.jpg", "holiday.jpg.part", "2026-03-06.jpg.part",
                                           "notes.part", "2026-03-06 18:00:01.png.part"};
    for (const auto& name : litter) std::ofstream(album / name) << "half a photo";
    for (const auto& name : kept) std::ofstream(album / name) << "not ours to remove";

    EXPECT_THAT(save("Velmora"), ElementsAre(true));
    for (const auto& name : litter) EXPECT_FALSE(fs::exists(album / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(album / name)) << name;
    EXPECT_TRUE(fs::is_regular_file(album / "2026-03-07 09:05:30.jpg"));
}

TEST_F(AlbumTest, WithoutAStoragePathOrAPictureNothingIsWritten) {
    EXPECT_THAT(save("Velmora"), ElementsAre(true));
    // Reading the calls also empties the record. Without this line the refresh from the first,
    // successful save would still be there for the final check.
    JavaFixtures::calls();
    image = nullptr;
    EXPECT_THAT(save("Velmora"), ElementsAre(false));
    JavaFixtures::answer("system.getSdCardPath", "");
    image = engine::Image::create();
    EXPECT_THAT(save("Velmora"), ElementsAre(false));
    // A null callback is accepted even when the save fails.
    manager->saveToAlbum(image, nullptr, "Velmora");
    EXPECT_THAT(JavaFixtures::calls(), IsEmpty());
}

TEST_F(AlbumTest, AFailedSaveSaysSoLeavesNoFileAndIsStillIndexed) {
    // A plain file holds the album's name, so the folder cannot be made and the photo has nowhere
    // to go.
    std::ofstream(root / "Velmora") << "a file where the album folder should be";
    EXPECT_THAT(save("Velmora"), ElementsAre(false));
    EXPECT_TRUE(fs::is_regular_file(root / "Velmora"));
    // That plain file is the one entry left in root, so neither a photo nor a temporary file was
    // written beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);
    // The index request goes out even after a failed save, with the path the photo would have had.
    EXPECT_THAT(JavaFixtures::calls(),
                ElementsAre("system.refreshDCIM(" + (root / "Velmora").string() + "/2026-03-07 09:05:30.jpg)"));
}

TEST_F(AlbumTest, MakingADirectoryCountsOnlyADirectory) {
    EXPECT_TRUE(manager->createDirectory((root / "made").c_str()));
    EXPECT_TRUE(fs::is_directory(root / "made"));
    // A directory that already exists counts as success.
    EXPECT_TRUE(manager->createDirectory((root / "made").c_str()));
    // Parents are not created on the way, so a child of a missing folder fails. A plain file under
    // the wanted name, below, fails too, although something exists there.
    EXPECT_FALSE(manager->createDirectory((root / "missing" / "child").c_str()));
    std::ofstream(root / "plain") << "x";
    EXPECT_FALSE(manager->createDirectory((root / "plain").c_str()));
}

}  // namespace
