/*
 * Runs the more-games button in an off-screen player, from its entrance to its clicks, icon
 * changes and removal. The fixture writes pictures of known sizes into a temporary folder and lets
 * the Java service name them, so expected scales can be worked out from file sizes. Tests then
 * move time on with wait() and step(), touch the window with tap() and drag(), or fire the
 * download notice. Buttons register themselves as the manager's delegate, a state they share with
 * one another.
 */
#include "platform/moregames/QUVMoreGameButton.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "JavaTestVm.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/Image.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "platform/moregames/MoreGamesJNI.h"
#include "platform/moregames/QUVMoreGameManager.h"
#include "platform/system/SystemFunctionJNI.h"
#include "support/Player.h"

using namespace platform;
using engine::Size;
using engine::Vec2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

// Writes an opaque white RGBA picture, four bytes to a pixel. Only the size matters to the tests.
// A failed ASSERT_TRUE leaves just this helper; the test that called it runs on.
void writePicture(const fs::path& path, int width, int height) {
    fs::create_directories(path.parent_path());
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 255);
    engine::Ptr<engine::Image> image = engine::Image::create();
    image->initWithRawData(pixels.data(), pixels.size(), width, height);
    ASSERT_TRUE(image->saveToFile(path.string(), false));
}

// Buttons on a real (off-screen) window, over pictures the test's Java part names.
class QUVMoreGameButtonTest : public JavaTest {
protected:
    void SetUp() override {
        JavaTest::SetUp();
        JavaFixtures::reset();
        // The process id keeps test runs side by side out of each other's folder; remove_all
        // clears what an earlier process with the same id may have left.
        root = fs::temp_directory_path() / ("more-games-button-" + std::to_string(::getpid()));
        fs::remove_all(root);
        // The mask is not named by Java: it lies under the content folder given to the player
        // below. The sizes give round scales: the button picture is twice the default 103 x 142,
        // icon1 is half the mask's 160 and icon2 twice that.
        writePicture(root / "moregames" / "moregame_mask.png", 160, 160);
        writePicture(root / "button.png", 206, 284);
        writePicture(root / "small.png", 45, 48);
        writePicture(root / "icon1.png", 80, 80);
        writePicture(root / "icon2.png", 320, 320);
        std::ofstream(root / "broken.png") << "not a picture";
        JavaFixtures::registerService("moregames");
        answerPicture("moregames.button", "button.png");
        answerPicture("moregames.first", "icon1.png");
        answerPicture("moregames.small", "small.png");

        support::Player::Options options;
        options.contentFolder = root.string();
        options.firstScene = [] { return engine::Scene::create(); };
        player = std::make_unique<support::Player>(options);
        ASSERT_TRUE(player->isReady());
    }
    void TearDown() override {
        // The player goes first, so the scene and its buttons end while the bridge, the pictures
        // and the list their click callbacks write to still exist.
        player.reset();
        MoreGamesJNI::getInstance()->unregister();
        SystemFunctionJNI::destroy();
        fs::remove_all(root);
        JavaTest::TearDown();
    }

    void answerPicture(const std::string& key, const std::string& name) {
        // An empty name must stay an empty path; joined to root it would name the folder itself.
        JavaFixtures::answer(key, name.empty() ? "" : (root / name).string());
    }

    QUVMoreGameButton* addButton(bool small, Vec2 position) {
        auto* button = QUVMoreGameButton::create(small);
        // The position is set before the button joins the scene. A full button at the origin does
        // not come on, so this order matters to the tests.
        button->setPosition(position);
        button->setClickCall([this](QUVMoreGameButton*) { heard.push_back("click"); });
        player->runningScene()->addChild(button);
        return button;
    }

    fs::path root;
    std::unique_ptr<support::Player> player;
    std::vector<std::string> heard;
};

TEST_F(QUVMoreGameButtonTest, AFullButtonPlacedAtOnceComesOnWithItsIconInTheRoundWindow) {
    auto* button = addButton(false, {200, 300});
    EXPECT_FALSE(button->isVisible());
    player->wait(0.5f);
    EXPECT_TRUE(button->isVisible());
    // The scale is the default size over the picture's size: 103 / 206 and 142 / 284 are both 0.5.
    EXPECT_NEAR(button->getScaleX(), 103.0f / 206, 1e-4f);
    EXPECT_NEAR(button->getScaleY(), 142.0f / 284, 1e-4f);
    ASSERT_NE(button->getIcon(), nullptr);
    // The icon is scaled to the mask's width, 160 / 80 = 2, and hangs under a clipping node whose
    // stencil cuts the round window.
    EXPECT_NEAR(button->getIcon()->getScale(), 160.0f / 80, 1e-3f);
    auto* clip = dynamic_cast<engine::ClippingNode*>(button->getIcon()->getParent());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getPosition(), Vec2(103, 176));
    EXPECT_NE(clip->getStencil(), nullptr);
}

TEST_F(QUVMoreGameButtonTest, AFullButtonLeftAtTheOriginStaysHidden) {
    auto* button = addButton(false, {0, 0});
    // The same wait brings a placed button on in the test above, so it is the position, not a lack
    // of time, that keeps this one hidden.
    player->wait(0.5f);
    EXPECT_FALSE(button->isVisible());
}

TEST_F(QUVMoreGameButtonTest, TheSmallButtonTurnsAtScaleZeroAndOnlyThenGrows) {
    auto* button = addButton(true, {100, 100});
    player->step(2);
    EXPECT_TRUE(button->isVisible());
    player->wait(0.2f);
    // Already visible but drawn at scale zero, so isVisible() alone does not tell that the player
    // can see it. Growth has to wait until the turn is over.
    EXPECT_EQ(button->getScaleX(), 0.0f);
    player->wait(0.5f);
    EXPECT_EQ(button->getRotation(), 0.0f);
    // Scale 2 draws the 45 x 48 picture at 90 x 96.
    EXPECT_NEAR(button->getScaleX(), 2.0f, 1e-4f);
    EXPECT_NEAR(button->getScaleY(), 2.0f, 1e-4f);
}

TEST_F(QUVMoreGameButtonTest, WithoutUsablePicturesTheButtonStaysHiddenAndNeverClicks) {
    // Two ways of having no picture: an empty path, and below it a file that exists but cannot be
    // decoded.
    answerPicture("moregames.small", "");
    auto* empty = addButton(true, {100, 100});
    answerPicture("moregames.button", "broken.png");
    auto* broken = addButton(false, {300, 300});
    player->wait(0.5f);
    EXPECT_FALSE(empty->isVisible());
    EXPECT_FALSE(broken->isVisible());
    EXPECT_EQ(broken->getIcon(), nullptr);
    // Shown by force, so that being hidden cannot be the reason why the tap brings no click.
    empty->setVisible(true);
    player->tap(Vec2(100, 100));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(QUVMoreGameButtonTest, APressReleasedOnTheButtonClicksAndOneReleasedElsewhereDoesNot) {
    auto* button = addButton(false, {200, 300});
    player->wait(0.5f);
    player->tap(Vec2(200, 300));
    EXPECT_THAT(heard, ElementsAre("click"));
    // The press starts on the button and ends away from it. The list still holds just the click
    // from the tap before.
    player->drag({200, 300}, {500, 800});
    EXPECT_THAT(heard, ElementsAre("click"));
    // White is the untinted colour, so a press that was dragged away leaves no tint on the button
    // or its icon.
    EXPECT_EQ(button->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(button->getIcon()->getColor(), engine::Color3B::WHITE);
}

TEST_F(QUVMoreGameButtonTest, AHiddenButtonLeavesTheTouchToWhatLiesUnderIt) {
    auto* holder = engine::Node::create();
    // The parent is hidden, not the button, whose own visible flag stays set. A touch check that
    // looked at that flag alone would still take the tap.
    player->runningScene()->addChild(holder);
    auto* button = QUVMoreGameButton::create(false);
    button->setPosition(200, 300);
    button->setClickCall([this](QUVMoreGameButton*) { heard.push_back("click"); });
    holder->addChild(button);
    auto* below = engine::EventListenerTouchOneByOne::create();
    below->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        heard.push_back("below");
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(below, 1);
    player->wait(0.5f);
    holder->setVisible(false);
    player->tap(Vec2(200, 300));
    EXPECT_THAT(heard, ElementsAre("below"));
}

TEST_F(QUVMoreGameButtonTest, FullButtonsShareOneTurnOfIcons) {
    // The turn moves on by one entry per change, whichever button asks. The first change shows
    // icon2 (160 / 320 = 0.5), the second the third entry, icon1 (160 / 80 = 2), and the third
    // wraps round to the first entry, again icon1. With a turn of its own, the second button would
    // show icon2.
    JavaFixtures::answer("moregames.icons", (root / "icon1.png").string() + "," + (root / "icon2.png").string() + "," +
                                                (root / "icon1.png").string());
    auto* first = addButton(false, {200, 300});
    auto* second = addButton(false, {400, 300});
    player->wait(0.5f);
    first->changeIcon(0);
    EXPECT_NEAR(first->getIcon()->getScale(), 0.5f, 1e-4f);
    second->changeIcon(0);
    EXPECT_NEAR(second->getIcon()->getScale(), 2.0f, 1e-4f);
    first->changeIcon(0);
    EXPECT_NEAR(first->getIcon()->getScale(), 2.0f, 1e-4f);
}

TEST_F(QUVMoreGameButtonTest, DownloadedPicturesReplaceTheIconWithoutASecondEntrance) {
    auto* button = addButton(false, {200, 300});
    player->wait(0.5f);
    answerPicture("moregames.first", "icon2.png");
    JavaFixtures::fire("moregames.downloaded");
    // Two frames are enough for the new picture but too few for an entrance to finish, so a
    // replayed one would still show among the running actions.
    player->step(2);
    EXPECT_EQ(button->getIcon()->getContentSize(), Size(320, 320));
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(button->getIcon()->getNumberOfRunningActions(), 0u);
}

TEST_F(QUVMoreGameButtonTest, ADyingButtonLeavesTheNextScreensButtonRegistered) {
    auto* old = addButton(false, {200, 300});
    auto* next = addButton(true, {100, 100});
    // The button made last takes the delegate's place. A dying button may clear it only if it is
    // still the one registered; otherwise the next screen would miss the download notice.
    EXPECT_EQ(QUVMoreGameManager::getInstance()->delegate, next);
    old->removeFromParent();
    player->step();
    EXPECT_EQ(QUVMoreGameManager::getInstance()->delegate, next);
    next->removeFromParent();
    player->step();
    EXPECT_EQ(QUVMoreGameManager::getInstance()->delegate, nullptr);
}

TEST_F(QUVMoreGameButtonTest, SizesFallBackToTheirDefaultsAndTheMarginFollowsTheDevice) {
    auto* button = addButton(true, {100, 100});
    // A zero size stands for the default.
    button->setButtonSize({0, 0});
    EXPECT_EQ(button->getButtonSize(), Size(103, 142));
    button->setSmallButtonSize({50, 60});
    EXPECT_EQ(button->getSmallButtonSize(), Size(50, 60));

    JavaFixtures::registerService("system");
    JavaFixtures::answer("system.densityScale", "2");
    // A 640 x 960 frame with a 640 x 960 design: a point is half a device pixel at density 2.
    EXPECT_EQ(button->getMarginSize(false), Size(18, 20));
    // The flag changes only the height, 20 to 120, and a tablet raises that to 200. The tablet
    // answer is changed after the button was made, so the device is asked at each call.
    EXPECT_EQ(button->getMarginSize(true), Size(18, 120));
    JavaFixtures::answer("system.isTablet", "true");
    EXPECT_EQ(button->getMarginSize(true), Size(18, 200));
}

}  // namespace
