/*
 * Ties a sound file to a widget through a named child node that carries the component as its user
 * object. Attaching and finding both build the name with holderName, so they agree as long as the
 * widget keeps its name.
 */
#include "engine/ui/AudioComponent.h"

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Node.h"

namespace engine::ui {

namespace {
std::string holderName(const Node* widget) {
    return widget->getName() + "_Audio";
}
}  // namespace

AudioComponent* AudioComponent::create(const std::string& name, const std::string& file) {
    auto* component = new AudioComponent();
    component->name_ = name;
    component->file_ = file;
    component->autorelease();
    return component;
}

AudioComponent* AudioComponent::attach(Node* widget, const std::string& file) {
    if (!widget) return nullptr;
    std::string name = holderName(widget);
    AudioComponent* component = create(name, file);
    Node* holder = Node::create();
    holder->setName(name);
    holder->setUserObject(component);
    // Past any redirection: a list view would make the holder one of its items.
    widget->Node::addChild(holder, 0);
    return component;
}

AudioComponent* AudioComponent::find(Node* widget) {
    if (!widget) return nullptr;
    // The name is built anew here, so a widget renamed after attach no longer finds its holder.
    std::string name = holderName(widget);
    Node* holder = nullptr;
    for (const auto& child : widget->getChildren()) {
        // The first match in child order ends the search, even if it turns out to hold no
        // component.
        if ((holder = child->seekByName(name))) break;
    }
    auto* component = holder ? dynamic_cast<AudioComponent*>(holder->getUserObject()) : nullptr;
    return component && component->name_ == name ? component : nullptr;
}

unsigned AudioComponent::play() const {
    return AudioEngine::getInstance()->playEffect(file_);
}

}  // namespace engine::ui
