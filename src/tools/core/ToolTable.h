#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace tools {

class Tool;
class ToolPageControl;

// What a template base lends the tool-table loader: the model every tool's logic works on, its page hook (bound
// as the tray's page callback) and its hook for each tool once it is registered.
struct ToolTableHooks {
    engine::Node* operateNode = nullptr;
    std::function<void(long page)> pageChange;
    std::function<void(Tool* tool)> toolAdded;
};

// Reads a tool table (one tool a row, columns found by their header names) into a new tray: builds each tool,
// enters its effect and logic names with the tool manager and registers it there, which runs its default effect.
// The manager must be registered first. An unreadable table gives an empty tray; a row without a normal image is
// skipped. The caller places the tray and remembers its current page.
ToolPageControl* loadTools(const std::string& csvPath, float height, float marginBottom, const ToolTableHooks& hooks);

}  // namespace tools
