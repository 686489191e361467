/*
 * Runs StudioLayer on small layouts, pictures and sounds that the fixture writes, and taps the
 * widgets through the player. A RecordingLayer overrides the two click handlers and notes what
 * reaches them in a list owned by the fixture, while the player keeps the sounds played. Comparing
 * the two shows whether a tap went to the handler, to a callback that replaced it, to the sound,
 * or to several of these. The remaining tests cover missing files, the timeline, the background
 * sprite and the box that switches sound.
 */
#include "framework/layers/StudioLayer.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Timeline.h"
#include "framework/FrameworkTest.h"
#include "framework/helpers/CMVisibleRect.h"

using engine::Node;
using engine::Size;
using engine::ui::Button;
using engine::ui::CheckBox;
using engine::ui::CheckBoxEventType;
using engine::ui::TouchEventType;
using framework::CMAudioUtil;
using framework::StudioLayer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr engine::Color4B kRed{255, 0, 0, 255};

// Notes every click by widget name; "btn_close" removes the screen from inside its own handler.
class RecordingLayer : public StudioLayer {
public:
    static RecordingLayer* create(const std::string& path, std::vector<std::string>* heard) {
        auto* layer = new RecordingLayer();
        // Set before the layout is loaded: loading wires the handlers, and they write through this
        // pointer without a null check. The list must outlive the layer.
        layer->heard_ = heard;
        layer->initWithCSBFile(path);
        layer->autorelease();
        return layer;
    }

    void onButtonClick(engine::Ref* sender, TouchEventType type) override {
        auto* widget = static_cast<engine::Node*>(sender);
        heard_->push_back(widget->getName() + " " + std::to_string(static_cast<int>(type)));
        // Comes last and only on release. The removal can cost the layer its last reference, so
        // nothing of it is used afterwards.
        if (widget->getName() == "btn_close" && type == TouchEventType::Ended) removeFromParent();
    }
    void onCheckBoxClick(engine::Ref* sender, CheckBoxEventType type) override {
        heard_->push_back(static_cast<engine::Node*>(sender)->getName() + " box " +
                          std::to_string(static_cast<int>(type)));
    }

private:
    std::vector<std::string>* heard_ = nullptr;
};

class StudioLayerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        picture("ui/red.png", 80, 40, kRed);
        sound("sound/ui/click.wav");
        sound("sound/ui/box.wav");
        // The files named in the layout are written first. btn_inner sits one level down in a
        // panel and has no sound, so it tests both the search through containers and the silent
        // case. The second text is the timeline, with one animation named "in".
        layout("ui/screen.csb", R"({"type": "Node", "name": "root", "children": [
            {"type": "Button", "name": "btn_top", "images": {"normal": "ui/red.png"}, "position": [100, 100],
             "sound": "sound/ui/click.wav"},
            {"type": "Panel", "name": "panel", "size": [300, 300], "position": [300, 300], "children": [
                {"type": "Button", "name": "btn_inner", "images": {"normal": "ui/red.png"}, "position": [50, 50]}]},
            {"type": "CheckBox", "name": "box", "position": [100, 700], "sound": "sound/ui/box.wav",
             "images": {"background": "ui/red.png", "cross": "ui/red.png"}},
            {"type": "Button", "name": "btn_close", "images": {"normal": "ui/red.png"}, "position": [500, 100],
             "sound": "sound/ui/click.wav"},
            {"type": "Sprite", "name": "sprite", "image": "ui/red.png", "position": [500, 800]}]})",
               R"([{"name": "in", "from": 0, "to": 10}])");
    }

    RecordingLayer* screen(const std::string& path = "ui/screen.csb") {
        RecordingLayer* made = RecordingLayer::create(path, &heard);
        scene()->addChild(made);
        return made;
    }

    std::vector<std::string> heard;
};

TEST_F(StudioLayerTest, EveryButtonIsWiredAndItsSoundPlaysOnlyOnRelease) {
    RecordingLayer* layer = screen();
    ASSERT_NE(layer->getRootNode(), nullptr);
    EXPECT_EQ(layer->getRootNode()->getParent(), layer->getUILayer());
    EXPECT_EQ(layer->getRootNode()->getLocalZOrder(), 100);
    EXPECT_EQ(layer->getRootNode()->getContentSize(), Size(640, 960)) << "the root fills the visible area";

    player->tap("btn_inner");
    player->tap("btn_top");
    // A tap gives two events, 0 for the touch that begins and 2 for the release. Two buttons
    // therefore make four entries but only one sound, from the release of btn_top.
    EXPECT_THAT(heard, ElementsAre("btn_inner 0", "btn_inner 2", "btn_top 0", "btn_top 2"));
    EXPECT_THAT(player->soundsPlayed(), ElementsAre("sound/ui/click.wav")) << "btn_inner has no sound of its own";
}

TEST_F(StudioLayerTest, ACheckBoxGoesToItsOwnHandlerAndSoundsOnEveryChange) {
    screen();
    player->tap("box");
    player->tap("box");
    // The first tap selects the box and reports 0, the second clears it and reports 1. Each is one
    // change, so the box's sound plays twice.
    EXPECT_THAT(heard, ElementsAre("box box 0", "box box 1"));
    EXPECT_EQ(timesPlayed("sound/ui/box.wav"), 2);
}

TEST_F(StudioLayerTest, CompanionSoundsStayQuietWhileSoundIsOff) {
    screen();
    // Sound starts out on, so one switch turns it off. The taps then leave three entries, two
    // phases from the button and one change from the box, and no sound.
    CMAudioUtil::getInstance()->switchAllAudio();
    player->tap("btn_top");
    player->tap("box");
    EXPECT_THAT(player->soundsPlayed(), IsEmpty());
    EXPECT_EQ(heard.size(), 3u) << "the handlers still hear everything";
}

TEST_F(StudioLayerTest, AHandlerThatClosesItsScreenStillHearsTheSound) {
    // A weak pointer, so that the test itself does not keep the screen alive. It has to be empty
    // after the tap, and yet the sound that belongs to the same release must have been played.
    engine::WeakPtr<RecordingLayer> watch(screen());
    player->tap("btn_close");
    EXPECT_FALSE(watch);
    EXPECT_THAT(player->soundsPlayed(), ElementsAre("sound/ui/click.wav"));
}

TEST_F(StudioLayerTest, TheTimelineIsKeptButNotStarted) {
    RecordingLayer* layer = screen();
    ASSERT_NE(layer->getTimeline(), nullptr);
    EXPECT_FALSE(layer->getTimeline()->isPlaying());
    // Playing works without further setup, so loading must already have tied the timeline to the
    // root.
    layer->getTimeline()->play("in", false);
    EXPECT_TRUE(layer->getTimeline()->isPlaying()) << "it runs on the root";

    layout("ui/still.csb", R"({"type": "Node"})");
    // This layout is written without a timeline text, and that gives null rather than an empty
    // timeline.
    EXPECT_EQ(screen("ui/still.csb")->getTimeline(), nullptr);
}

TEST_F(StudioLayerTest, AMissingLayoutGivesAnEmptyScreenThatFindsAndWiresNothing) {
    auto* layer = RecordingLayer::create("ui/nowhere.csb", &heard);
    ASSERT_NE(layer, nullptr);
    // create() has already tried this path once. Loading it again also answers true: a missing
    // layout does not count as a failed init, and the layer stays usable.
    EXPECT_TRUE(layer->initWithCSBFile("ui/nowhere.csb"));
    scene()->addChild(layer);
    EXPECT_EQ(layer->getRootNode(), nullptr);
    EXPECT_EQ(layer->getTimeline(), nullptr);
    EXPECT_EQ(layer->getUILayer()->getChildrenCount(), 0u);
    EXPECT_EQ(layer->findViewByName<Button>(layer->getRootNode(), "btn_top"), nullptr);
    // The root is null here, so these calls, and the two that look for "box", have to do nothing.
    // The check is that they return.
    layer->setClickForBtns(layer->getRootNode());
    layer->setClickForCheckBoxs(layer->getRootNode());
    layer->setMusicClick("box");
    layer->setMusicClick("box", "sound/ui/click.wav");
    EXPECT_NE(StudioLayer::createWithCSB("ui/nowhere.csb"), nullptr);
    EXPECT_NE(StudioLayer::create("ui/nowhere.csb"), nullptr);
}

TEST_F(StudioLayerTest, FindingAWidgetWithACallbackReplacesOnClickAndItsSound) {
    RecordingLayer* layer = screen();
    std::vector<std::string> own;
    Node* root = layer->getRootNode();
    // Passing a callback takes the button over completely: the layer's handler no longer hears it,
    // and the sound named in the layout goes with the old listener.
    Button* top = layer->findViewByName<Button>(root, "btn_top", [&](engine::ui::Widget* sender, TouchEventType type) {
        if (type == TouchEventType::Ended) own.push_back(sender->getName());
    });
    ASSERT_NE(top, nullptr);
    player->tap("btn_top");
    EXPECT_THAT(own, ElementsAre("btn_top"));
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(player->soundsPlayed(), IsEmpty());

    EXPECT_EQ(layer->findViewByName<Node>(root, "root"), root) << "the root itself first";
    EXPECT_EQ(layer->findViewByName<CheckBox>(root, "btn_top"), nullptr) << "wrong kind";
    EXPECT_EQ(layer->findViewByName<Button>(root, "btn_none"), nullptr);
    // A sprite cannot take touch callbacks. The lookup must still return it and drop the callback,
    // not fail.
    auto* sprite = layer->findViewByName<engine::Sprite>(root, "sprite", [&](engine::ui::Widget*, TouchEventType) {});
    EXPECT_NE(sprite, nullptr) << "a sprite is found and takes no callback";
}

TEST_F(StudioLayerTest, TheBackgroundIsOneSpriteThatChangesItsPicture) {
    picture("bg/wide.png", 64, 32, kRed);
    picture("bg/tall.png", 16, 48, kRed);
    RecordingLayer* layer = screen();
    // With no picture loaded yet, a missing file must not leave an empty sprite behind in the
    // background layer.
    layer->setBackground("bg/missing.png");
    EXPECT_EQ(layer->getBackgroundSprite(), nullptr);
    EXPECT_EQ(layer->getBgLayer()->getChildrenCount(), 0u);

    layer->setBackground("bg/wide.png");
    engine::Sprite* background = layer->getBackgroundSprite();
    ASSERT_NE(background, nullptr);
    layer->setBackground("bg/tall.png");
    layer->setBackground("bg/missing.png");
    // The same sprite is used again, so a pointer taken earlier stays good and the layer keeps a
    // single child. The missing file in between changes nothing, and the size is still 16 x 48
    // from the second picture.
    EXPECT_EQ(layer->getBackgroundSprite(), background);
    EXPECT_EQ(layer->getBgLayer()->getChildrenCount(), 1u);
    EXPECT_EQ(background->getContentSize(), Size(16, 48)) << "the second picture, kept through a missing one";
    EXPECT_EQ(background->getPosition(), framework::CMVisibleRect::getDesignCenter());
}

TEST_F(StudioLayerTest, TheMusicBoxSwitchesSoundAndShowsItsState) {
    // Turned off before the screen is built, so that setMusicClick has to read the current state
    // and not assume that sound is on.
    CMAudioUtil::getInstance()->switchAllAudio();
    RecordingLayer* layer = screen();
    layer->setMusicClick("box");
    auto* box = layer->findViewByName<CheckBox>(layer->getRootNode(), "box");
    EXPECT_TRUE(box->isSelected()) << "sound off shows the box selected";

    // Clearing the box turns sound on. The switch must come before the sound: the other way round
    // this tap would be silent and the next one, which turns sound off, would be heard.
    player->tap("box");
    EXPECT_TRUE(CMAudioUtil::getInstance()->getAudioState());
    EXPECT_THAT(player->soundsPlayed(), ElementsAre("sound/ui/box.wav")) << "switched on, then its sound";
    player->tap("box");
    EXPECT_FALSE(CMAudioUtil::getInstance()->getAudioState());
    // Still one: by the time the box's sound is due, the second tap has already switched sound
    // off.
    EXPECT_EQ(timesPlayed("sound/ui/box.wav"), 1);
    EXPECT_THAT(heard, IsEmpty()) << "the music listener replaces onCBClick";
}

}  // namespace
