/*
 * Turns the JSON text of a layout file into a node tree and, when it has animations, a timeline.
 * LayoutReader::load calls read, which checks the header, reads the animations and lets Builder
 * make the widgets recursively from the root. Each widget is created by type, given the common
 * fields, then its children and lastly its keys, which go to the timeline shared by the whole
 * tree. Any mistake is thrown as an exception and caught in load, so a caller gets either a
 * complete layout or an empty one.
 */
#include "engine/ui/LayoutReader.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/ui/AudioComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutFields.h"
#include "engine/ui/LayoutSprite.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetKeys.h"

namespace engine::ui {

using json = nlohmann::json;

namespace {

// 16 * 1048576 = 16777216 bytes, tested before parsing.
constexpr std::size_t kMostBytes = 16 << 20;
constexpr float kMostLength = 1e5f;  // points, for sizes
constexpr float kMostMargin = 1e4f;

// The order must match kTypes below, because the index of the name found there is cast to Type:
// "Button" is at index 3, and Type::Button is 3. A new type needs an entry at the same place in
// both.
enum class Type { Node, Sprite, ImageView, Button, CheckBox, Panel, ScrollView, ListView };
const std::vector<const char*> kTypes{"Node",     "Sprite", "ImageView",  "Button",
                                      "CheckBox", "Panel",  "ScrollView", "ListView"};

// These types get a default anchor of (0.5, 0.5), the others (0, 0); the "anchor" field overrides
// either.
bool centred(Type type) {
    return type == Type::Sprite || type == Type::ImageView || type == Type::Button || type == Type::CheckBox;
}

// Gives only the default for "touch", so a panel or an image view can still be made touchable by
// its file.
bool touchable(Type type) {
    return type == Type::Button || type == Type::CheckBox || type == Type::ScrollView || type == Type::ListView;
}

// --- Keys -------------------------------------------------------------------------------------

template <typename T, typename ReadValue>
KeyTrack<T> readTrack(const LayoutFields& keys, const char* name, ReadValue readValue) {
    // A property that is left out gives an empty track.
    KeyTrack<T> track;
    const json* list = keys.array(name, LayoutReader::kMostKeys);
    if (!list) return track;
    // Starts below the lowest frame allowed, so a first key at frame 0 passes the test for
    // increasing frames.
    int previous = -1;
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::string where = indexPath(keys.at(name), i);
        LayoutFields key((*list)[i], where);
        key.require("frame");
        int frame = key.integer("frame", 0, 0, LayoutReader::kMostFrame);
        // KeyTrack::valueAt searches forward for the two keys around a frame and relies on
        // strictly increasing frames. Keys at 0, 10 and 10 fail at the third, with 10 named as the
        // key before it.
        if (frame <= previous) {
            throw LayoutError(key.at("frame"),
                              "must be later than the key before it (" + std::to_string(previous) + ")");
        }
        previous = frame;
        // Has to come before at("value"), which would otherwise throw the JSON library's own error
        // without the place in the layout.
        key.require("value");
        T value = readValue((*list)[i].at("value"), key.at("value"));
        std::string name = key.text("ease", "linear");
        KeyEase ease = KeyEase::Linear;
        if (!keyEaseFromName(name, ease)) throw LayoutError(key.at("ease"), "is not an ease: " + name);
        track.add(static_cast<float>(frame), value, ease);
    }
    return track;
}

std::shared_ptr<WidgetKeys> readKeys(const LayoutFields& keys) {
    auto result = std::make_shared<WidgetKeys>();
    auto vec2 = [](const json& v, const std::string& where) { return LayoutFields::vec2Value(v, where); };
    auto number = [](const json& v, const std::string& where) {
        return LayoutFields::numberValue(v, where, -LayoutFields::kMostNumber, LayoutFields::kMostNumber);
    };
    // Keys take the same whole numbers from 0 to 255 as the "opacity" field, but are stored as
    // float so that the values between two keys can be blended.
    auto opacity = [](const json& v, const std::string& where) {
        return static_cast<float>(LayoutFields::integerValue(v, where, 0, 255));
    };
    auto boolean = [](const json& v, const std::string& where) { return LayoutFields::booleanValue(v, where); };
    result->offset = readTrack<Vec2>(keys, "offset", vec2);
    result->scale = readTrack<Vec2>(keys, "scale", vec2);
    result->rotation = readTrack<float>(keys, "rotation", number);
    result->opacity = readTrack<float>(keys, "opacity", opacity);
    result->visible = readTrack<bool>(keys, "visible", boolean);
    return result;
}

// --- Widgets ----------------------------------------------------------------------------------

class Builder {
public:
    // The timeline is borrowed and used without a null check, so it must be there and outlive the
    // builder.
    explicit Builder(Timeline* timeline) : timeline_(timeline) {}

    Ptr<Node> widget(const json& value, const std::string& where, int depth);

private:
    Ptr<Node> make(Type type, const LayoutFields& fields);
    Ptr<Node> makeButton(const LayoutFields& fields);
    Ptr<Node> makeCheckBox(const LayoutFields& fields);
    Ptr<Node> makePanel(const LayoutFields& fields);
    Ptr<Node> makeScrollView(ScrollView* view, const LayoutFields& fields, bool list);
    void applyCommon(Node* node, Type type, const LayoutFields& fields);
    void applyPin(Node* node, const LayoutFields& fields);
    void addChildren(Node* node, const LayoutFields& fields, int depth);

    Timeline* timeline_;
    // Counts over the whole tree, not per parent, so each file needs a fresh Builder.
    int widgets_ = 0;
};

Ptr<Node> Builder::widget(const json& value, const std::string& where, int depth) {
    // Checked before anything is built, which bounds the recursion through addChildren. The root
    // is at depth 1, so 64 levels pass and a widget at depth 65 throws.
    if (depth > LayoutReader::kDeepestNesting) {
        throw LayoutError(where, "nests deeper than " + std::to_string(LayoutReader::kDeepestNesting) + " widgets");
    }
    // Counts this widget first: the 10000th is accepted and the 10001st throws.
    if (++widgets_ > LayoutReader::kMostWidgets) {
        throw LayoutError(
            where, "is one widget more than the " + std::to_string(LayoutReader::kMostWidgets) + " a layout may hold");
    }
    LayoutFields fields(value, where);
    fields.require("type");
    // The fallback 0 is never used, since the line above has already thrown if the field is
    // absent.
    auto type = static_cast<Type>(fields.choice("type", kTypes, 0));
    Ptr<Node> node = make(type, fields);
    // Must follow make: loading a picture sets an image view's size, and an explicit "size" in the
    // file has to win over it.
    applyCommon(node, type, fields);
    // Children are finished before this node's own keys are read, so the timeline receives the
    // keys of descendants ahead of those of their parent.
    addChildren(node, fields, depth);
    if (const json* keys = fields.object("keys"))
        timeline_->addKeys(node, readKeys(LayoutFields(*keys, fields.at("keys"))));
    return node;
}

Ptr<Node> Builder::make(Type type, const LayoutFields& fields) {
    switch (type) {
        case Type::Node:
            return Ptr<Node>(Widget::create());
        case Type::Sprite: {
            Ptr<LayoutSprite> sprite = LayoutSprite::create();
            // A sprite must name an image, whereas an image view below may go without one.
            sprite->setTexture(fields.requiredPath("image"));
            return Ptr<Node>(sprite);
        }
        case Type::ImageView: {
            Ptr<ImageView> view = ImageView::create();
            std::string image = fields.path("image");
            if (!image.empty()) view->loadTexture(image);
            return Ptr<Node>(view);
        }
        case Type::Button:
            return makeButton(fields);
        case Type::CheckBox:
            return makeCheckBox(fields);
        case Type::Panel:
            return makePanel(fields);
        case Type::ScrollView:
            return makeScrollView(ScrollView::create(), fields, false);
        case Type::ListView:
            return makeScrollView(ListView::create(), fields, true);
    }
    return nullptr;
}

// The require call guards the dereference, as object returns null for a field left out. The result
// refers into the document, so a LayoutFields can keep it.
const json& requiredObject(const LayoutFields& fields, const char* key) {
    fields.require(key);
    return *fields.object(key);
}

Ptr<Node> Builder::makeButton(const LayoutFields& fields) {
    LayoutFields images(requiredObject(fields, "images"), fields.at("images"));
    // Only the normal picture is compulsory; the other two are passed as "" when left out.
    Ptr<Button> button = Button::create(images.requiredPath("normal"), images.path("pressed"), images.path("disabled"));
    button->setEnabled(fields.boolean("enabled", true));
    return Ptr<Node>(button);
}

Ptr<Node> Builder::makeCheckBox(const LayoutFields& fields) {
    LayoutFields images(requiredObject(fields, "images"), fields.at("images"));
    Ptr<CheckBox> box =
        CheckBox::create(images.requiredPath("background"), images.path("backgroundSelected"),
                         images.requiredPath("cross"), images.path("backgroundDisabled"), images.path("crossDisabled"));
    box->setSelected(fields.boolean("selected", false));
    box->setEnabled(fields.boolean("enabled", true));
    return Ptr<Node>(box);
}

Ptr<Node> Builder::makePanel(const LayoutFields& fields) {
    Ptr<Panel> panel = Panel::create();
    // Asked for first so that the panel's colour is left alone when the file gives none.
    if (fields.has("backgroundColor")) panel->setBackgroundColor(fields.colour("backgroundColor", {}));
    std::string image = fields.path("backgroundImage");
    if (!image.empty()) panel->setBackgroundImage(image);
    panel->setClippingEnabled(fields.boolean("clip", false));
    return Ptr<Node>(panel);
}

// `list` must be true only when `view` really is a ListView, because the margin is set through an
// unchecked static_cast.
Ptr<Node> Builder::makeScrollView(ScrollView* view, const LayoutFields& fields, bool list) {
    std::vector<const char*> directions{"vertical", "horizontal"};
    // The index is cast to ScrollDirection, so these names must stay in the order of that enum. A
    // list does not get "both", and a file that asks for it there is refused.
    if (!list) directions.push_back("both");
    std::size_t direction = fields.choice("direction", directions, 0);
    view->setDirection(static_cast<ScrollDirection>(direction));
    view->setBounceEnabled(fields.boolean("bounce", false));
    // Clips unless told otherwise, while a plain panel clips only on request.
    view->setClippingEnabled(fields.boolean("clip", true));
    std::string image = fields.path("backgroundImage");
    if (!image.empty()) view->setBackgroundImage(image);
    if (list) static_cast<ListView*>(view)->setItemsMargin(fields.number("itemMargin", 0, 0, kMostMargin));
    return Ptr<Node>(view);
}

// Sets what all types share, filling fields left out with defaults. The order matters in places:
// the name must be set before the sound is handled, since the sound depends on it.
void Builder::applyCommon(Node* node, Type type, const LayoutFields& fields) {
    node->setName(fields.text("name", ""));
    node->setTag(fields.integer("tag", 0, INT_MIN, INT_MAX));
    node->setLocalZOrder(fields.integer("z", 0, INT_MIN, INT_MAX));
    Vec2 anchor = centred(type) ? Vec2{0.5f, 0.5f} : Vec2{};
    node->setAnchorPoint(fields.vec2("anchor", anchor));
    // Without the field the size stays as make left it, for instance the size of an image view's
    // picture.
    if (fields.has("size")) node->setContentSize(fields.size("size", {}, 0, kMostLength));
    node->setPosition(fields.vec2("position", {}));
    Vec2 scale = fields.vec2("scale", {1, 1});
    node->setScale(scale.x, scale.y);
    node->setRotation(fields.number("rotation", 0));
    node->setVisible(fields.boolean("visible", true));
    node->setOpacity(static_cast<uint8_t>(fields.integer("opacity", 255, 0, 255)));
    Color4B colour = fields.colour("color", {255, 255, 255, 255});
    // The alpha of the colour is dropped: "#ff000080" gives plain red, and transparency comes from
    // "opacity" alone.
    node->setColor({colour.r, colour.g, colour.b});
    // For a node that is not a Widget the "touch" field is not even read, so a wrong value there
    // raises no error.
    if (auto* widget = dynamic_cast<Widget*>(node)) widget->setTouchEnabled(fields.boolean("touch", touchable(type)));
    if (type == Type::ScrollView && fields.has("inner")) {
        Size inner = fields.size("inner", {}, 0, kMostLength);
        // The range check above lets 0 through, so an empty inner area such as [0, 300] has to be
        // refused separately.
        if (inner.width <= 0 || inner.height <= 0)
            throw LayoutError(fields.at("inner"), "expected two positive numbers [w, h]");
        static_cast<ScrollView*>(node)->setInnerContainerSize(inner);
    }
    applyPin(node, fields);
    std::string sound = fields.path("sound");
    if (sound.empty()) return;
    if (node->getName().empty()) {
        throw LayoutError(fields.at("sound"),
                          "a widget with a sound needs a name: its sound lives in \"<name>_Audio\"");
    }
    AudioComponent::attach(node, sound);
}

void Builder::applyPin(Node* node, const LayoutFields& fields) {
    // Read before the test for Pinned, so a "pin" that is not an object is an error even on a node
    // that cannot be pinned.
    const json* value = fields.object("pin");
    auto* pinned = dynamic_cast<Pinned*>(node);
    if (!value || !pinned) return;
    LayoutFields pin(*value, fields.at("pin"));
    // Keeps a pin that was left out apart from one of 0: "left": 0 holds the widget at the
    // parent's left edge, while no "left" sets no pin there.
    auto read = [&pin](const char* key) -> std::optional<float> {
        if (!pin.has(key)) return std::nullopt;
        return pin.number(key, 0);
    };
    // The values are passed by position, so this order must match the members of the pin type.
    pinned->setPin({read("left"), read("right"), read("top"), read("bottom"), read("percentX"), read("percentY")});
}

void Builder::addChildren(Node* node, const LayoutFields& fields, int depth) {
    const json* children = fields.array("children", LayoutReader::kMostChildren);
    if (!children) return;
    for (std::size_t i = 0; i < children->size(); ++i) {
        // Calls back into widget one level deeper. The child comes back complete, with its z order
        // already set, and that value is handed on to addChild.
        Ptr<Node> child = widget((*children)[i], indexPath(fields.at("children"), i), depth + 1);
        node->addChild(child, child->getLocalZOrder());
    }
}

// --- The file ---------------------------------------------------------------------------------

void readAnimations(const LayoutFields& top, Timeline* timeline) {
    const json* list = top.array("animations", LayoutReader::kMostAnimations);
    if (!list) return;
    // Collects the names seen so far, so that a second animation of the same name is refused.
    std::set<std::string> names;
    for (std::size_t i = 0; i < list->size(); ++i) {
        LayoutFields fields((*list)[i], indexPath("animations", i));
        Timeline::Animation animation;
        fields.require("name");
        animation.name = LayoutFields::nameValue((*list)[i].at("name"), fields.at("name"));
        // Without this a missing "from" or "to" would silently become frame 0.
        for (const char* key : {"from", "to"}) fields.require(key);
        animation.from = fields.integer("from", 0, 0, LayoutReader::kMostFrame);
        animation.to = fields.integer("to", 0, 0, LayoutReader::kMostFrame);
        // Equal frames are allowed, which gives an animation of a single frame.
        if (animation.to < animation.from) throw LayoutError(fields.at("to"), "ends before it starts");
        if (!names.insert(animation.name).second) {
            throw LayoutError(fields.at("name"), "a second animation named \"" + animation.name + "\"");
        }
        timeline->addAnimation(animation);
    }
}

void checkHeader(const LayoutFields& top) {
    if (!top.has("format") || top.text("format", "") != "layout") {
        throw LayoutError(top.at("format"), "expected \"layout\"");
    }
    // A missing version falls back to 0 and is refused by the same test.
    if (top.integer("version", 0, INT_MIN, INT_MAX) != 1) throw LayoutError(top.at("version"), "expected 1");
    // read later fetches the root straight from the document and relies on this check.
    top.require("root");
}

LoadedLayout read(const std::string& text) {
    if (text.size() > kMostBytes) throw LayoutError("", "is larger than a layout may be");
    // All the field readers refer into this local document, so nothing that is returned may keep a
    // reference to it.
    json document = json::parse(text);
    LayoutFields top(document, "");
    checkHeader(top);
    LoadedLayout layout;
    Size design = top.size("size", {}, 0, kMostLength);
    // A missing size is allowed and stays at the default; only a size that is given must be
    // positive in both directions.
    if (top.has("size") && (design.width <= 0 || design.height <= 0)) {
        throw LayoutError(top.at("size"), "expected two positive numbers [w, h]");
    }
    layout.designSize = design;
    // Made even for a file without animations, because Builder adds widget keys to it regardless;
    // it is returned only if the "animations" array has entries.
    Ptr<Timeline> timeline = Timeline::create();
    readAnimations(top, timeline);
    layout.root = Builder(timeline).widget(document.at("root"), "root", 1);
    // Comes after the build and applies to the root only; the widgets below it keep their own
    // setting. A root that is not a Widget is skipped.
    if (auto* widget = dynamic_cast<Widget*>(layout.root.get())) widget->setSwallowTouches(false);
    if (top.has("animations") && !document.at("animations").empty()) layout.timeline = timeline;
    return layout;
}

}  // namespace

LoadedLayout LayoutReader::load(const std::string& path) {
    FileUtils* files = FileUtils::getInstance();
    // A missing file is told apart here, before the try block, so it logs nothing.
    if (files->fullPathForFilename(path).empty()) return {};
    try {
        return read(files->getStringFromFile(path));
    } catch (const std::exception& error) {
        // Parse errors, our own checks, and anything the JSON library says about a value: all end here.
        ENGINE_WARN("layout %s: %s", path.c_str(), error.what());
    }
    return {};
}

Node* LayoutReader::createNode(const std::string& path) {
    LoadedLayout layout = load(path);
    if (!layout.root) return nullptr;
    Node* root = layout.root;
    // Keeps the tree alive while layout.root lets go of it. The autorelease then gives up this
    // extra reference later, so a caller who wants to keep the node must retain it or add it to a
    // parent.
    root->retain();
    layout.root = nullptr;
    root->autorelease();
    return root;
}

}  // namespace engine::ui
