/*
 * Finds a widget by name, hands one callback to a whole subtree of widgets, and loads a layout
 * whose root must be a widget.
 */
#include "framework/helpers/WidgetWiring.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"

namespace framework {

engine::ui::Widget* WidgetWiring::find(engine::Node* root, const std::string& name,
                                       engine::ui::Widget::TouchCallback callback) {
    if (!root) return nullptr;
    auto* widget = dynamic_cast<engine::ui::Widget*>(root->seekByName(name));
    if (widget && callback) widget->addTouchEventListener(std::move(callback));
    return widget;
}

void WidgetWiring::wire(engine::Node* node, const engine::ui::Widget::TouchCallback& callback, bool buttonsOnly) {
    if (!node) return;
    for (const auto& child : node->getChildren()) {
        // The starting node itself is never wired. For a panel widget holding a button, the panel
        // alone is wired when buttonsOnly is false, and the button alone when it is true.
        auto* widget = buttonsOnly ? dynamic_cast<engine::ui::Button*>(child.get())
                                   : dynamic_cast<engine::ui::Widget*>(child.get());
        if (widget) {
            widget->addTouchEventListener(callback);
        } else {
            wire(child.get(), callback, buttonsOnly);
        }
    }
}

engine::ui::Widget* WidgetWiring::loadFromJson(const std::string& path) {
    return dynamic_cast<engine::ui::Widget*>(engine::ui::LayoutReader::createNode(path));
}

}  // namespace framework
