#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Node;
}

namespace engine::ui {

// The sound of a widget of a layout file. The loader puts it on a child node of the widget named
// "<widget name>_Audio", under that same name; the game plays it after a click.
class AudioComponent : public Ref {
public:
    static AudioComponent* create(const std::string& name, const std::string& file);
    // Makes the child node that holds it; gives the component.
    static AudioComponent* attach(Node* widget, const std::string& file);
    // The component of the node named "<widget name>_Audio" below the widget; null when there is none.
    static AudioComponent* find(Node* widget);

    const std::string& getName() const { return name_; }
    const std::string& getFile() const { return file_; }
    // The effect's sound id, as AudioEngine gives it.
    unsigned play() const;

private:
    AudioComponent() = default;

    std::string name_;
    std::string file_;
};

}  // namespace engine::ui
