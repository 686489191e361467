/*
 * Checks the yes/no dialog, of which one can be open at a time, from its opening by name to its
 * closing by a button, by an explicit clear or along with its screen. The fixture writes small
 * layouts in which each widget has a known size, so that a swapped picture shows up as a changed
 * size. A tapped button runs its callback while the dialog is still open, and then the dialog
 * closes and a sound is played. The open dialog is shared by all callers, so each test must end
 * with it cleared, and a test that looks at a dialog after it closed must hold a reference to it.
 */
#include "framework/dialogs/PopDialog.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Timeline.h"
#include "framework/FrameworkTest.h"
#include "framework/helpers/CMVisibleRect.h"
#include "framework/layers/CFLayer.h"

using engine::Node;
using engine::Size;
using engine::ui::Button;
using engine::ui::ImageView;
using framework::PopDialog;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr engine::Color4B kBlue{0, 0, 255, 255};
constexpr const char* kYesSound = "sound/ui/button_common.mp3";
constexpr const char* kNoSound = "sound/ui/button_common1.mp3";

// Gives one button of a layout as JSON: ("btn_yes", 40, 100) ends in "position": [40, 100]}. It
// adds no comma, so the caller has to separate the entries.
std::string button(const std::string& name, int x, int y) {
    return R"({"type": "Button", "name": ")" + name + R"(", "images": {"normal": "ui/b.png"}, "position": [)" +
           std::to_string(x) + ", " + std::to_string(y) + "]}";
}

class PopDialogTest : public FrameworkTest {
protected:
    // The base SetUp comes first, because the files written below rely on what it prepares.
    void SetUp() override {
        FrameworkTest::SetUp();
        picture("ui/b.png", 60, 40, kBlue);
        picture("ui/q.png", 10, 10, kBlue);
        sound(kYesSound);
        sound(kNoSound);
        std::string widgets;
        for (const char* text : {"Image_1", "popup", "text2", "text3", "text4", "text5"}) {
            widgets += R"({"type": "ImageView", "name": ")" + std::string(text) + R"(", "image": "ui/q.png"},)";
        }
        // Seven buttons, 80 apart, stand at x 40 to 520. Each is 60 wide, so 20 stay free between
        // neighbours and a tap on one cannot hit the next.
        int x = 40;
        for (const char* name : {"btn_yes", "btn_no", "btn_like", "btn_dislike", "btn_stay", "btn_ok", "btn_other"}) {
            widgets += button(name, x, 100) + ",";
            x += 80;
        }
        // Every entry above ends in a comma, and JSON allows none after the last one.
        widgets.pop_back();
        // Frames 31 to 39 belong to neither part, so a frame number tells whether the timeline is
        // in "in" or in "standby".
        layout("ui/popup.csb", R"({"type": "Node", "children": [)" + widgets + "]}",
               R"([{"name": "in", "from": 0, "to": 30}, {"name": "standby", "from": 40, "to": 50}])");
        // This layout has btn_notnow, which the other lacks, and no animations; a test can tell by
        // that button which of the two was loaded.
        layout("ui/rateus.csb", R"({"type": "Node", "children": [{"type": "ImageView", "name": "popup"}, )" +
                                    button("btn_yes", 100, 100) + "," + button("btn_notnow", 300, 100) + "]}");
    }

    // The open dialog outlives a test's fixture unless it is cleared. Left open, it would be
    // handed to the next test that asks for one, with callbacks that point into a destroyed
    // fixture.
    void TearDown() override {
        PopDialog::clearDialog();
        FrameworkTest::TearDown();
    }

    // The yes callback is the third argument and the no callback the fifth; the one between them
    // is left empty. Both write to heard, so they are good for the length of one test.
    PopDialog* ask(const std::string& name = "title", const std::string& layout = "ui/popup.csb") {
        return PopDialog::showInNode(
            scene(), name, [this] { heard.push_back("yes"); }, nullptr, [this] { heard.push_back("no"); }, layout);
    }

    // Reads the dialog itself, so after a close the caller must still hold a reference to it.
    bool isOpen(PopDialog* dialog) const { return dialog->getParent() != nullptr; }

    std::vector<std::string> heard;
};

TEST_F(PopDialogTest, EachDialogNameShowsItsPictureAndHidesItsButtons) {
    struct Case {
        const char* name;
        const char* widget;
        const char* picture;
        bool likesHidden;
    };
    // An empty widget and picture, as for title5, mean that both images keep the layout's own
    // picture.
    const std::vector<Case> cases = {
        {"title", "Image_1", "ui/studio_ui/popup/text2.png", false},
        {"title1", "Image_1", "ui/studio_ui/popup/text1.png", false},
        {"title2", "Image_1", "ui/studio_ui/popup/text3.png", false},
        {"game1", "Image_1", "content/practice/ui/text1.png", true},
        {"game2", "Image_1", "content/practice/ui/text2.png", false},
        {"game3", "Image_1", "content/practice/ui/text3.png", true},
        {"rate1", "popup", "content/rate/popup_box.png", false},
        {"rate2", "popup", "content/rate/rateus2.png", false},
        {"title5", "", "", false},
    };
    // Each case with a picture gets a width of its own, 21 for title up to 28 for rate2. None is
    // 10, the width of the layout's picture, so neither an unchanged image nor one left from an
    // earlier case can pass.
    int width = 20;
    for (const Case& c : cases) {
        if (*c.picture) picture(c.picture, ++width, 7, kBlue);
        // Holds the dialog past clearDialog(), so that isOpen() can still look at its parent.
        engine::Ptr<PopDialog> dialog = ask(c.name);
        ASSERT_TRUE(dialog) << c.name;
        EXPECT_EQ(dialog->getParent(), scene());
        EXPECT_EQ(dialog->getLocalZOrder(), 300);
        Node* root = dialog->getRootNode();
        for (const char* widget : {"Image_1", "popup"}) {
            // For title the expected sizes are 21 by 7 for Image_1 and 10 by 10 for popup; for
            // title5 neither name matches and both stay 10 by 10.
            Size expected = widget == std::string(c.widget) ? Size(width, 7) : Size(10, 10);
            EXPECT_EQ(root->seekByName(widget)->getContentSize(), expected) << c.name << " " << widget;
        }
        for (const char* text : {"text2", "text3", "text4", "text5"}) {
            EXPECT_FALSE(root->seekByName(text)->isVisible()) << c.name << " " << text;
        }
        EXPECT_EQ(root->seekByName("btn_like")->isVisible(), !c.likesHidden) << c.name;
        EXPECT_EQ(root->seekByName("btn_dislike")->isVisible(), !c.likesHidden) << c.name;
        EXPECT_TRUE(root->seekByName("btn_yes")->isVisible()) << c.name;
        // Needed between the cases: with a dialog still open the next ask would return that one,
        // whatever its name.
        PopDialog::clearDialog();
        EXPECT_FALSE(isOpen(dialog));
        EXPECT_EQ(PopDialog::getOpenDialog(), nullptr);
    }
}

TEST_F(PopDialogTest, AskingWhileOneIsOpenGivesTheOpenOneUnchanged) {
    PopDialog* first = ask("title");
    // Made so that a refused request would be seen if it took effect: Image_1 would become 33 by
    // 33. It stays 10 by 10, since no picture was made for "title".
    picture("ui/studio_ui/popup/text1.png", 33, 33, kBlue);
    PopDialog* second = PopDialog::showInNode(scene(), "title1", [this] { heard.push_back("second yes"); });
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->getRootNode()->seekByName("Image_1")->getContentSize(), Size(10, 10));
    player->tap("btn_yes");
    EXPECT_THAT(heard, ElementsAre("yes"));
}

TEST_F(PopDialogTest, AReleasedButtonRunsItsCallbackWhileOpenThenClosesThenSounds) {
    struct Case {
        const char* button;
        const char* callback;
        const char* sound;
    };
    const std::vector<Case> cases = {
        {"btn_yes", "yes", kYesSound}, {"btn_ok", "yes", kYesSound}, {"btn_like", "yes", kYesSound},
        {"btn_no", "no", kNoSound},    {"btn_stay", "no", kNoSound}, {"btn_dislike", "no", kNoSound},
    };
    for (const Case& c : cases) {
        heard.clear();
        PopDialog* dialog = ask("title5");
        engine::Ptr<PopDialog> keep(dialog);
        // The log of sounds grows over all the cases, so each compares with its own starting
        // count.
        std::size_t soundsBefore = player->soundsPlayed().size();
        bool openDuringCallback = false;
        // Runs inside the button's callback and records whether the dialog is then still both the
        // open one and attached to its parent.
        auto during = [&] { openDuringCallback = PopDialog::getOpenDialog() == dialog && isOpen(dialog); };
        // Replaces the callback that ask() has set; otherwise the moment of the call could not be
        // observed.
        dialog->setYesBtnCall([&, during] {
            heard.push_back("yes");
            during();
        });
        dialog->setNoBtnCall([&, during] {
            heard.push_back("no");
            during();
        });
        player->tap(c.button);
        EXPECT_THAT(heard, ElementsAre(c.callback)) << c.button;
        EXPECT_TRUE(openDuringCallback) << c.button;
        EXPECT_FALSE(isOpen(dialog)) << c.button;
        EXPECT_EQ(PopDialog::getOpenDialog(), nullptr);
        // Fatal, because back() in the next line needs at least one sound in the log.
        ASSERT_EQ(player->soundsPlayed().size(), soundsBefore + 1) << c.button;
        EXPECT_EQ(player->soundsPlayed().back(), c.sound);
    }
}

TEST_F(PopDialogTest, AnyOtherButtonLeavesTheDialogOpen) {
    PopDialog* dialog = ask();
    player->tap("btn_other");
    // The callbacks, the closing and the sound go together: a button outside the yes and no groups
    // sets off none of them.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(isOpen(dialog));
    EXPECT_THAT(player->soundsPlayed(), IsEmpty());
}

TEST_F(PopDialogTest, AnEmptyCallbackStillClosesAndSounds) {
    PopDialog* dialog = PopDialog::showInNode(scene(), "title", nullptr, nullptr, nullptr, "ui/popup.csb");
    engine::Ptr<PopDialog> keep(dialog);
    player->tap("btn_no");
    EXPECT_FALSE(isOpen(dialog));
    EXPECT_THAT(player->soundsPlayed(), ElementsAre(kNoSound));
}

TEST_F(PopDialogTest, ACallbackThatClearsTheDialogItselfFinishesSafely) {
    // As a scene switch does from a yes: the dialog and the callback's own captures must outlive the call.
    auto words = std::make_shared<std::vector<std::string>>();
    engine::WeakPtr<PopDialog> watch(PopDialog::showInNode(
        scene(), "title1",
        [words] {
            // Drops the dialog, which owns this callback, in the middle of the call. The next line
            // then uses the captured pointer, which fails if the callback was destroyed along with
            // the dialog.
            PopDialog::clearDialog();
            words->push_back("after clearing");
        },
        nullptr, nullptr, "ui/popup.csb"));
    player->tap("btn_yes");
    // One more frame, so that whatever kept the dialog alive for the length of the call has let go
    // before the weak pointer is checked.
    player->step();
    EXPECT_THAT(*words, ElementsAre("after clearing"));
    EXPECT_FALSE(watch);
    EXPECT_THAT(player->soundsPlayed(), ElementsAre(kYesSound));
}

TEST_F(PopDialogTest, AFollowUpDialogMustWaitUntilTheFirstHasClosed) {
    PopDialog* followUp = nullptr;
    PopDialog* first = PopDialog::showInNode(
        scene(), "rate1", nullptr, nullptr,
        [&] { followUp = PopDialog::showInNode(scene(), "rate2", nullptr, nullptr, nullptr, "ui/popup.csb"); },
        "ui/popup.csb");
    // Also keeps the first dialog's address taken, so that the later comparison of the two
    // pointers cannot be fooled by a new dialog in the same place.
    engine::Ptr<PopDialog> keep(first);
    player->tap("btn_no");
    EXPECT_EQ(followUp, first) << "refused: the first is still open while its callback runs";
    EXPECT_EQ(PopDialog::getOpenDialog(), nullptr);

    // By now the first dialog has closed, so the same request, made half a second later from the
    // scene, gets a dialog of its own.
    scene()->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::CallFunc::create([&] {
                                                    followUp = PopDialog::showInNode(scene(), "rate2", nullptr);
                                                })));
    player->wait(0.6f);
    ASSERT_NE(followUp, nullptr);
    EXPECT_NE(followUp, first);
    EXPECT_EQ(PopDialog::getOpenDialog(), followUp);
}

TEST_F(PopDialogTest, ADialogDestroyedWithItsScreenIsNoLongerOpen) {
    auto* screen = engine::Node::create();
    scene()->addChild(screen);
    engine::WeakPtr<PopDialog> watch(PopDialog::showInNode(screen, "title", nullptr));
    // The dialog goes with its parent and nobody calls clearDialog(), so it must itself give up
    // its place as the open one.
    screen->removeFromParent();
    player->step();
    EXPECT_FALSE(watch);
    EXPECT_EQ(PopDialog::getOpenDialog(), nullptr);
    // Clearing with nothing open must do no harm and must not touch the destroyed dialog.
    PopDialog::clearDialog();
    EXPECT_NE(ask(), nullptr) << "the next dialog opens";
}

TEST_F(PopDialogTest, TheBackKeyPassesToTheScreenAndTouchesStopAtTheDialog) {
    auto* screen = framework::CFLayer::create();
    int backs = 0;
    // Counts the call and returns true each time, as the first call already makes backs 1.
    screen->setBackFunc([&] { return ++backs > 0; });
    int taps = 0;
    Button* under = Button::create("ui/b.png");
    // Far from the dialog's buttons, which stand at y 100: the tap is stopped by the dialog as a
    // whole, not by one of its widgets.
    under->setPosition(600, 900);
    under->addClickEventListener([&](engine::ui::Widget*) { ++taps; });
    screen->addChild(under);
    scene()->addChild(screen);
    PopDialog* dialog = PopDialog::showInNode(screen, "title", nullptr, nullptr, nullptr, "ui/popup.csb");

    player->pressBack();
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(isOpen(dialog)) << "back does not close it";
    player->tap(engine::Vec2(600, 900));
    EXPECT_EQ(taps, 0);
    PopDialog::clearDialog();
    // The same tap once more, as a cross-check that the button could be hit all along.
    player->tap(engine::Vec2(600, 900));
    EXPECT_EQ(taps, 1);
}

TEST_F(PopDialogTest, TheEntranceRunsInThenStandbyInALoop) {
    PopDialog* dialog = ask();
    engine::ui::Timeline* timeline = dialog->getTimeline();
    ASSERT_NE(timeline, nullptr);
    player->wait(0.5f);
    EXPECT_LE(timeline->getCurrentFrame(), 30);
    player->wait(1.0f);
    EXPECT_GE(timeline->getCurrentFrame(), 40);
    // Standby spans ten frames, 40 to 50. After a further second it would have stopped if it were
    // played once.
    player->wait(1.0f);
    EXPECT_TRUE(timeline->isPlaying()) << "standby loops";
    EXPECT_GE(timeline->getCurrentFrame(), 40);
}

TEST_F(PopDialogTest, WithoutItsLayoutTheDialogStillOpensAndCloses) {
    engine::WeakPtr<PopDialog> dialog(ask("rate1", "ui/nowhere.csb"));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->getRootNode(), nullptr);
    EXPECT_EQ(PopDialog::getOpenDialog(), dialog.get());
    // Time enough for the entrance to run in the other tests; here there is no timeline, and the
    // dialog must get through the same span without one.
    player->wait(1.5f);
    PopDialog::clearDialog();
    EXPECT_EQ(PopDialog::getOpenDialog(), nullptr);
    // Checked without another frame, so clearing has to drop the last reference at once.
    EXPECT_FALSE(dialog) << "closed and gone";
}

TEST_F(PopDialogTest, AnEmptyLayoutNameMeansTheRatingLayout) {
    picture("content/rate/popup_box.png", 44, 22, kBlue);
    PopDialog* dialog = PopDialog::showInNode(scene(), "rate1", nullptr);
    ASSERT_NE(dialog->getRootNode(), nullptr);
    // Found in ui/rateus.csb alone, so its presence proves which layout an omitted name stands
    // for.
    EXPECT_NE(dialog->findViewByName<Button>(dialog->getRootNode(), "btn_notnow"), nullptr);
    EXPECT_EQ(dialog->getRootNode()->seekByName("popup")->getContentSize(), Size(44, 22));
}

TEST_F(PopDialogTest, TheOriginIsTheCentreOfTheGivenNodeOrTheDesignMiddle) {
    auto* origin = engine::Node::create();
    origin->setContentSize({100, 50});
    origin->setPosition(200, 300);
    scene()->addChild(origin);
    // Created directly and not shown, so it does not become the open dialog and two can exist in
    // this test.
    PopDialog* dialog = PopDialog::create("ui/popup.csb", origin);
    // The node's position is its lower left corner, and half its size is added: 200 + 50 = 250 and
    // 300 + 25 = 325.
    EXPECT_EQ(dialog->getOriginPoint(), engine::Vec2(250, 325));
    EXPECT_EQ(PopDialog::create("ui/popup.csb", nullptr)->getOriginPoint(),
              framework::CMVisibleRect::getPosition(320, 480));
}

}  // namespace
