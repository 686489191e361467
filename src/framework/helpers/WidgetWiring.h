#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace framework {

// Widget lookup and callback wiring shared by the utility singletons.
class WidgetWiring {
public:
    // The first node of that name, the root included, when it is a widget; it gets the callback when one is given.
    static engine::ui::Widget* find(engine::Node* root, const std::string& name,
                                    engine::ui::Widget::TouchCallback callback);
    // Every widget (or, with buttonsOnly, every button) below the node gets the callback; the search does not go
    // into what it has wired, and goes through everything else.
    static void wire(engine::Node* node, const engine::ui::Widget::TouchCallback& callback, bool buttonsOnly);
    static engine::ui::Widget* loadFromJson(const std::string& path);
};

}  // namespace framework
