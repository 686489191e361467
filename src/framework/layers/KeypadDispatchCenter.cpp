/*
 * Keeps the list of layers on stage and offers them the back key. A keyboard listener leads each
 * released back key to keyBackClicked, which walks the list from its end. The listener belongs to
 * one run of the engine, so getInstance compares generations and registers a new one after a
 * restart, while the list of layers carries over.
 */
#include "framework/layers/KeypadDispatchCenter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/scene/Director.h"
#include "framework/layers/KeypadDelegate.h"

using engine::Director;
using engine::KeyCode;

namespace framework {

namespace {
constexpr int kListenerPriority = 1;
}

KeypadDispatchCenter* KeypadDispatchCenter::getInstance() {
    static KeypadDispatchCenter* instance = [] {
        engine::logf(engine::LogLevel::Info, "%s", "KeypadDispatchCenter");
        return new KeypadDispatchCenter();
    }();
    // The engine may have been started anew since the last layer entered; the keys come from the new one.
    if (instance->generation_ != Director::currentGeneration()) instance->listenToKeys();
    return instance;
}

KeypadDispatchCenter::~KeypadDispatchCenter() {
    // The dispatcher that knows this listener exists only while its own engine generation is
    // alive; after a restart there is nothing to remove.
    if (listener_ && Director::isAlive(generation_)) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
    }
}

void KeypadDispatchCenter::listenToKeys() {
    generation_ = Director::currentGeneration();
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyPressed = [](KeyCode key, engine::Event*) {
        engine::logf(engine::LogLevel::Info, "%s %d onKeyPressed", "operator()", static_cast<int>(key));
    };
    listener->onKeyReleased = [this](KeyCode key, engine::Event*) {
        engine::logf(engine::LogLevel::Info, "%s %d onKeyReleased", "operator()", static_cast<int>(key));
        if (key == KeyCode::KEY_BACK) keyBackClicked();
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, kListenerPriority);
    listener_ = listener;
}

void KeypadDispatchCenter::addDelegate(engine::Ref* layer) {
    // Duplicates are not filtered, and removeDelegate takes out one entry per call, so each add
    // needs its own remove.
    if (layer) delegates_.emplace_back(layer);
}

void KeypadDispatchCenter::removeDelegate(engine::Ref* layer) {
    auto found = std::find_if(delegates_.begin(), delegates_.end(),
                              [layer](const engine::Ptr<engine::Ref>& entry) { return entry.get() == layer; });
    if (found != delegates_.end()) delegates_.erase(found);
}

void KeypadDispatchCenter::keyBackClicked() {
    // A layer that answers may open a dialog or leave the scene; the walk goes over the list as it stood.
    auto asked = delegates_;
    for (auto entry = asked.rbegin(); entry != asked.rend(); ++entry) {
        // Entries are stored as plain Ref, and one that is not a KeypadDelegate is skipped.
        auto* delegate = dynamic_cast<KeypadDelegate*>(entry->get());
        if (delegate && delegate->onBackKeyDown()) return;
    }
}

}  // namespace framework
