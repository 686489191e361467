/*
 * Feeds layout files to LayoutReader and checks both what it refuses and what it builds. Broken
 * files must give an empty result and one warning that tells the reason, while a missing file
 * gives the same result in silence. Good files are turned into a node tree, which is then searched
 * by name and compared field by field, including the defaults for fields left out. The last test
 * follows a sound from its field in the layout to the player's list of sounds played.
 */
#include "engine/ui/LayoutReader.h"

#include <gmock/gmock.h>

#include <string>

#include "engine/ui/AudioComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutSprite.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTest.h"
#include "support/SilentWav.h"

using namespace engine;
using namespace engine::ui;
using ::testing::HasSubstr;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};

class LayoutReaderTest : public UiTest {};

// Joins the copies with commas, with none before the first, so the text can stand between the
// brackets of a JSON array.
std::string repeated(const std::string& item, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += std::string(i ? "," : "") + item;
    return text;
}

// Builds from the inside out: depth 1 is a lone node, and each further level wraps the text so far
// as the only child. Depth 100 thus means 99 wrappings.
std::string nested(int depth) {
    std::string text = R"({"type": "Node"})";
    for (int i = 1; i < depth; ++i) text = R"({"type": "Node", "children": [)" + text + "]}";
    return text;
}

// Frames run 0, 1, 2 and so on, so the keys are in proper order and a long list can fail only for
// its length.
std::string keysFrom(int count) {
    std::string keys;
    for (int i = 0; i < count; ++i)
        keys += std::string(i ? "," : "") + R"({"frame": )" + std::to_string(i) + R"(, "value": 1})";
    return keys;
}

TEST_F(LayoutReaderTest, AMissingFileGivesNothingAndSaysNothing) {
    LoadedLayout layout = LayoutReader::load("ui/nothing here.csb");
    EXPECT_FALSE(layout);
    EXPECT_EQ(LayoutReader::createNode("ui/nothing here.csb"), nullptr);
    // Silence matters here: callers can try for a file that may not exist without filling the log.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LayoutReaderTest, ABrokenFileIsLoggedWithItsReasonAndCountsAsMissing) {
    // Leaves the outermost object open, which is why the cases built on it end with one more
    // closing brace than their root widget needs.
    const std::string header = R"({"format": "layout", "version": 1, "root": )";
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // Each case is meant to break a single rule. The limits are passed by one: 10001 keys against
    // 10000, 1001 children against 1000. For the total, 11 groups of 1000 nodes make 1 + 11 +
    // 11000 = 11012 widgets, while no single node has more children than allowed. The reason is a
    // fragment of the message, often with the path to the faulty field, such as
    // root.children[0].opacity.
    const Case cases[] = {
        {"cut off", header + R"({"type": "Node", "children": [)", "parse error"},
        {"not an object", "[1, 2]", "expected an object"},
        {"another format", R"({"format": "skeleton", "version": 1, "root": {"type": "Node"}})", "format"},
        {"a later version", R"({"format": "layout", "version": 2, "root": {"type": "Node"}})", "version"},
        {"no root", R"({"format": "layout", "version": 1})", "root: is missing"},
        {"a widget without a type", header + R"({"name": "x"}})", "root.type: is missing"},
        {"an unknown type", header + R"({"type": "Slider"}})", "root.type: expected one of"},
        {"a wrong type", header + R"({"type": "Node", "opacity": "half"}})", "root.opacity: expected a whole number"},
        {"a value out of range", header + R"({"type": "Node", "children": [{"type": "Node", "opacity": 300}]}})",
         "root.children[0].opacity"},
        {"a fraction for a whole number", header + R"({"type": "Node", "tag": 1.5}})", "root.tag"},
        {"a bad colour", header + R"({"type": "Node", "color": "red"}})", "root.color"},
        {"a button without pictures", header + R"({"type": "Button"}})", "root.images: is missing"},
        {"an absolute picture", header + R"({"type": "Sprite", "image": "/etc/passwd"}})", "relative file name"},
        {"a path that climbs out", header + R"({"type": "ImageView", "image": "../x.png"}})", "relative file name"},
        {"a negative size", header + R"({"type": "Panel", "size": [-1, 5]}})", "out of range"},
        {"a sound without a name", header + R"({"type": "Node", "sound": "click.wav"}})", "needs a name"},
        {"keys out of order",
         header + R"({"type": "Node", "keys": {"opacity": [{"frame": 5, "value": 1}, {"frame": 5, "value": 2}]}}})",
         "must be later"},
        {"an unknown ease",
         header + R"({"type": "Node", "keys": {"rotation": [{"frame": 0, "value": 1, "ease": "wobble"}]}}})",
         "not an ease"},
        {"a key without a value", header + R"({"type": "Node", "keys": {"rotation": [{"frame": 0}]}}})",
         "value: is missing"},
        {"too many keys", header + R"({"type": "Node", "keys": {"rotation": [)" + keysFrom(10001) + "]}}}",
         "more than 10000"},
        {"too many children",
         header + R"({"type": "Node", "children": [)" + repeated(R"({"type": "Node"})", 1001) + "]}}",
         "more than 1000"},
        {"nested too deep", header + nested(100) + "}", "nests deeper"},
        {"too many widgets",
         header + R"({"type": "Node", "children": [)" +
             repeated(R"({"type": "Node", "children": [)" + repeated(R"({"type": "Node"})", 1000) + "]}", 11) + "]}}",
         "a layout may hold"},
        {"an animation that ends before it starts",
         header + R"({"type": "Node"}, "animations": [{"name": "in", "from": 9, "to": 3}]})", "ends before it starts"},
        {"two animations of one name",
         header +
             R"({"type": "Node"}, "animations": [{"name": "in", "from": 0, "to": 3}, {"name": "in", "from": 4, "to": 5}]})",
         "a second animation"},
        {"a frame past the longest animation",
         header + R"({"type": "Node"}, "animations": [{"name": "in", "from": 0, "to": 99999}]})", "out of range"},
    };
    for (const Case& c : cases) {
        // Without this the warnings of earlier cases would still be in the log when this one is
        // judged.
        log.clear();
        std::string name = std::string("ui/broken ") + c.what + ".csb";
        file(name, c.text);
        EXPECT_FALSE(LayoutReader::load(name)) << c.what;
        // Exactly one warning may name the file, so a single mistake is not reported twice. It is
        // an ASSERT because the next line takes the last log entry, which must exist.
        ASSERT_EQ(log.count(LogLevel::Warning, name), 1) << c.what;
        EXPECT_THAT(log.lines().back().text, HasSubstr(c.reason)) << c.what;
    }
}

TEST_F(LayoutReaderTest, EveryWidgetStandsAsItsFieldsSay) {
    // Must exist before the layout is loaded, since widgets without a size of their own take it
    // from this 40 x 20 picture.
    picture("ui/red.png", 40, 20, kRed);
    // One widget of each kind, with fields set away from their defaults in some and left out in
    // others, so both can be checked below. This text is the root widget alone, unlike the broken
    // files above, which spell out the whole document.
    layout("ui/all.csb", R"({"type": "Node", "name": "root", "children": [
        {"type": "Sprite", "name": "sprite", "image": "ui/red.png", "position": [10, 20], "z": 2},
        {"type": "ImageView", "name": "image", "image": "ui/red.png", "size": [80, 30], "opacity": 128,
         "color": "#336699", "visible": false, "z": 1},
        {"type": "Button", "name": "button", "tag": 7, "images": {"normal": "ui/red.png"}, "enabled": false,
         "scale": [2, 3], "rotation": 45},
        {"type": "CheckBox", "name": "box", "images": {"background": "ui/red.png", "cross": "ui/red.png"},
         "selected": true, "touch": false},
        {"type": "Panel", "name": "panel", "size": [100, 100], "backgroundColor": "#ff000080", "clip": true,
         "anchor": [1, 1]},
        {"type": "ScrollView", "name": "scroll", "size": [100, 100], "inner": [100, 400], "bounce": true,
         "direction": "horizontal", "children": [{"type": "Node", "name": "in scroll"}]},
        {"type": "ListView", "name": "list", "size": [100, 100], "itemMargin": 4,
         "children": [{"type": "Panel", "name": "item", "size": [100, 10]}, {"type": "Panel", "size": [100, 10]}]}
    ]})");
    LoadedLayout loaded = LayoutReader::load("ui/all.csb");
    ASSERT_TRUE(loaded);
    // An empty log shows that no field or picture in the file was complained about.
    EXPECT_TRUE(log.lines().empty());
    Node* root = loaded.root;
    EXPECT_EQ(loaded.designSize, Size(640, 960));
    EXPECT_EQ(loaded.timeline.get(), nullptr) << "no animations, no timeline";
    ASSERT_NE(dynamic_cast<Widget*>(root), nullptr);
    // The plain root lets touches pass on to others instead of keeping them to itself.
    EXPECT_FALSE(static_cast<Widget*>(root)->isSwallowingTouches());

    auto* sprite = root->seekByName<LayoutSprite>("sprite");
    ASSERT_NE(sprite, nullptr);
    // No size is given, so the picture's 40 x 20 counts.
    EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->getPosition(), Vec2(10, 20));
    EXPECT_EQ(sprite->getLocalZOrder(), 2);
    EXPECT_EQ(sprite->getTag(), 0);

    auto* image = root->seekByName<ImageView>("image");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getContentSize(), Size(80, 30)) << "a size given overrides the picture's";
    EXPECT_EQ(image->getOpacity(), 128);
    // The hex digits are read in pairs as red, green and blue: 51, 102 and 153.
    EXPECT_EQ(image->getColor(), (Color3B{0x33, 0x66, 0x99}));
    EXPECT_FALSE(image->isVisible());
    EXPECT_FALSE(image->isTouchEnabled());

    auto* button = root->seekByName<Button>("button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTag(), 7);
    EXPECT_FALSE(button->isEnabled());
    // Disabled and not touchable are separate states: "enabled" false must leave the touch flag as
    // it was.
    EXPECT_TRUE(button->isTouchEnabled());
    // The scale of 2 by 3 does not enter the content size, which stays that of the picture.
    EXPECT_EQ(button->getContentSize(), Size(40, 20));
    EXPECT_FLOAT_EQ(button->getScaleY(), 3);
    EXPECT_FLOAT_EQ(button->getRotation(), 45);

    auto* box = root->seekByName<CheckBox>("box");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isSelected());
    // Here "touch" is given and wins; the button above shows the default for a widget meant to be
    // clicked.
    EXPECT_FALSE(box->isTouchEnabled());

    auto* panel = root->seekByName<Panel>("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isClippingEnabled());
    EXPECT_FALSE(panel->isTouchEnabled());
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(1, 1));

    auto* scroll = root->seekByName<ScrollView>("scroll");
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->isTouchEnabled());
    EXPECT_TRUE(scroll->isBounceEnabled());
    // The layout does not ask for clipping here, as it does for the panel; a scroll view clips by
    // itself.
    EXPECT_TRUE(scroll->isClippingEnabled());
    EXPECT_EQ(scroll->getDirection(), ScrollDirection::Horizontal);
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(100, 400));
    // Children written under a scroll view go into its inner container, the part that moves,
    // rather than directly into the view.
    EXPECT_EQ(root->seekByName("in scroll")->getParent(), scroll->getInnerContainer());

    auto* list = root->seekByName<ListView>("list");
    ASSERT_NE(list, nullptr);
    // The second item has no name and must still be counted. The ASSERT guards getItem(0) below.
    ASSERT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItem(0)->getName(), "item");
    EXPECT_FLOAT_EQ(list->getItemsMargin(), 4);

    EXPECT_EQ(Helper::seekWidgetByName(root, "sprite"), nullptr) << "a sprite is no widget";
    // The search begins with the node it is given, so the root can be found by its own name.
    EXPECT_EQ(Helper::seekWidgetByName(root, "root"), root);
}

TEST_F(LayoutReaderTest, AWidgetsSoundLivesInItsAudioChildAndPlaysWhenAsked) {
    file("sound/click.wav", support::silentWav(0.1));
    picture("ui/red.png", 40, 20, kRed);
    layout("ui/sound.csb", R"({"type": "Node", "children": [
        {"type": "Button", "name": "btn_play", "images": {"normal": "ui/red.png"}, "sound": "sound/click.wav"},
        {"type": "Button", "name": "btn_quiet", "images": {"normal": "ui/red.png"}}]})");
    Ptr<Node> root = LayoutReader::createNode("ui/sound.csb");
    ASSERT_NE(root, nullptr);
    Node* loud = root->seekByName("btn_play");
    // The child that carries the sound is named after its widget with "_Audio" added, so a button
    // called btn_play gets btn_play_Audio.
    Node* holder = loud->getChildByName("btn_play_Audio");
    ASSERT_NE(holder, nullptr);

    AudioComponent* sound = AudioComponent::find(loud);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->getName(), "btn_play_Audio");
    // A widget without a "sound" field gets no component, so code that looks for one has to expect
    // null.
    EXPECT_EQ(AudioComponent::find(root->seekByName("btn_quiet")), nullptr);
    EXPECT_TRUE(player->soundsPlayed().empty()) << "loading plays nothing";
    sound->play();
    // The name played is the one written in the layout, and it appears once, for the single play()
    // above.
    EXPECT_THAT(player->soundsPlayed(), ::testing::ElementsAre("sound/click.wav"));
}

}  // namespace
