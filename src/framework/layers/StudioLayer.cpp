/*
 * Turns a layout file into a screen and routes its clicks. Loading puts the layout's root on the
 * UI layer; the CSB path also sizes it, wires buttons and check boxes and starts the timeline. A
 * wired widget calls onClick or onCBClick, which run the overridable handler first and then play
 * the widget's sound if audio is on. Handlers hold the screen weakly, so its own widgets do not
 * keep it alive.
 */
#include "framework/layers/StudioLayer.h"

#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/AudioComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Timeline.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/helpers/CMVisibleRect.h"

using engine::Node;
using engine::Ptr;
using engine::ui::Button;
using engine::ui::CheckBox;
using engine::ui::CheckBoxEventType;
using engine::ui::TouchEventType;
using engine::ui::Widget;

namespace framework {

namespace {
template <typename T>
void forEachInTree(Node* node, const std::function<void(T*)>& visit) {
    if (!node) return;
    if (auto* typed = dynamic_cast<T*>(node)) visit(typed);
    // Walks a copy of the list, so a visitor that adds or removes children does not disturb the
    // loop. The node itself is visited before its descendants.
    auto children = node->getChildren();
    for (const auto& child : children) forEachInTree<T>(child.get(), visit);
}
}  // namespace

StudioLayer::StudioLayer() = default;
StudioLayer::~StudioLayer() = default;

StudioLayer* StudioLayer::create(const std::string& path) {
    auto* layer = new StudioLayer();
    if (layer->initWithFile(path)) {
        layer->autorelease();
        return layer;
    }
    // Drops the reference that came with new, which destroys the half-built layer; on success
    // autorelease takes that reference over.
    layer->release();
    return nullptr;
}

StudioLayer* StudioLayer::createWithCSB(const std::string& path) {
    auto* layer = new StudioLayer();
    if (layer->initWithCSBFile(path)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool StudioLayer::initWithCSBFile(const std::string& path) {
    if (!CFLayer::init()) return false;
    engine::ui::LoadedLayout layout = addLayout(path, kRootZ);
    // Both stay null when the layout fails to load, so callers of getRootNode and getTimeline must
    // be ready for null.
    root_ = layout.root;
    timeline_ = layout.timeline;
    return true;
}

engine::ui::LoadedLayout StudioLayer::addLayout(const std::string& path, int z) {
    engine::ui::LoadedLayout layout = engine::ui::LayoutReader::load(path);
    if (!layout) return layout;
    // The size has to be set before doLayout, which arranges the children within it.
    layout.root->setContentSize(engine::Director::getInstance()->getVisibleSize());
    engine::ui::Helper::doLayout(layout.root);
    addToUILayer(layout.root, z, 0);
    setClickForBtns(layout.root);
    setClickForCheckBoxs(layout.root);
    if (layout.timeline) layout.root->runAction(layout.timeline);
    return layout;
}

bool StudioLayer::initWithFile(const std::string& path) {
    if (!CFLayer::init()) return false;
    // Unlike addLayout this only places the root: it does no resizing, wires no clicks and leaves
    // the timeline null. A screen made this way calls setClickForBtns and setClickForCheckBoxs
    // itself if it wants the handlers.
    root_ = engine::ui::LayoutReader::createNode(path);
    if (root_) addToUILayer(root_, kRootZ, 0);
    return true;
}

void StudioLayer::setBackground(const std::string& path) {
    // Later calls swap the texture on the same sprite, which keeps its place and its node. If the
    // first creation failed, the pointer is still null and the next call tries again.
    if (background_) {
        background_->setTexture(path);
        return;
    }
    background_ = engine::Sprite::create(path);
    if (!background_) return;
    CMVisibleRect::setPositionAdapted(background_, CMVisibleRect::getDesignCenter(), Design, Design);
    addToBgLayer(background_, 0, 0);
}

void StudioLayer::setClickForBtns(Node* node, TouchCallback callback) {
    if (!callback) {
        // A strong pointer here would form a ring, screen to button to callback to screen, and
        // none of them would be freed.
        engine::WeakPtr<StudioLayer> self(this);
        callback = [self](Widget* sender, TouchEventType type) {
            if (StudioLayer* layer = self.get()) layer->onClick(sender, type);
        };
    }
    forEachInTree<Button>(node, [&](Button* button) { button->addTouchEventListener(callback); });
}

void StudioLayer::setClickForCheckBoxs(Node* node, CheckBoxCallback callback) {
    if (!callback) {
        engine::WeakPtr<StudioLayer> self(this);
        callback = [self](CheckBox* sender, CheckBoxEventType type) {
            if (StudioLayer* layer = self.get()) layer->onCBClick(sender, type);
        };
    }
    forEachInTree<CheckBox>(node, [&](CheckBox* box) { box->addEventListener(callback); });
}

void StudioLayer::setBtnClickCall(Node* node, TouchCallback callback) {
    if (!node) return;
    // Reaches direct children only, unlike setClickForBtns, and an empty callback is passed on as
    // it is, with no fallback to onClick.
    for (const auto& child : node->getChildren()) {
        if (auto* button = dynamic_cast<Button*>(child.get())) button->addTouchEventListener(callback);
    }
}

void StudioLayer::setMusicClick(const std::string& name) {
    engine::WeakPtr<StudioLayer> self(this);
    wireMusicBox(name, [self](Node* sender) {
        if (StudioLayer* layer = self.get()) layer->playEffectByNode(sender);
    });
}

void StudioLayer::setMusicClick(const std::string& name, const std::string& sound) {
    wireMusicBox(name, [sound](Node*) { CMAudioUtil::getInstance()->playEffect(sound, false); });
}

void StudioLayer::wireMusicBox(const std::string& name, std::function<void(Node* sender)> afterSwitch) {
    // Searches below root_, so the layout must be loaded first; with no root or no such check box
    // the call does nothing.
    auto* box = findViewByName<CheckBox>(root_, name);
    if (!box) return;
    box->addEventListener([afterSwitch](CheckBox* sender, CheckBoxEventType) {
        // Switching comes before the sound so that playEffectByNode sees the new state: the click
        // is heard when audio has just been turned on and stays silent when it has just been
        // turned off.
        CMAudioUtil::getInstance()->switchAllAudio();
        afterSwitch(sender);
    });
    // A selected box stands for audio off, so the box starts out matching the current state.
    if (!CMAudioUtil::getInstance()->getAudioState()) box->setSelected(true);
}

// The handler may close this screen (every dialog button does); both stay alive until the sound has played.
void StudioLayer::onClick(engine::Ref* sender, TouchEventType type) {
    Ptr<StudioLayer> keepSelf(this);
    Ptr<engine::Ref> keepSender(sender);
    // The handler hears every phase of the touch, while the sound waits for Ended. Override
    // onButtonClick to keep the sound; overriding onClick replaces both steps.
    onButtonClick(sender, type);
    if (type == TouchEventType::Ended) playEffectByNode(dynamic_cast<Node*>(sender));
}

void StudioLayer::onCBClick(engine::Ref* sender, CheckBoxEventType type) {
    Ptr<StudioLayer> keepSelf(this);
    Ptr<engine::Ref> keepSender(sender);
    onCheckBoxClick(sender, type);
    // Check box events have no touch phases, so the sound follows each one.
    playEffectByNode(dynamic_cast<Node*>(sender));
}

void StudioLayer::onButtonClick(engine::Ref*, TouchEventType) {
    engine::logf(engine::LogLevel::Info, "do something here...");
}

void StudioLayer::onCheckBoxClick(engine::Ref*, CheckBoxEventType) {
    engine::logf(engine::LogLevel::Info, "do something here...");
}

void StudioLayer::playEffectByNode(Node* node) {
    engine::ui::AudioComponent* sound = engine::ui::AudioComponent::find(node);
    // The audio state is read at the moment of playing, so a handler that has just changed it
    // already decides whether this sound is heard.
    if (sound && CMAudioUtil::getInstance()->getAudioState()) sound->play();
}

}  // namespace framework
