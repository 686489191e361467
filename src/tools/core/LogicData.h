#pragma once

#include <string>

namespace tools {

class Tool;

// What an operate logic reports with its events. It lives on the sender's stack for the dispatch only: a
// listener copies what it keeps.
struct LogicData {
    Tool* tool = nullptr;
    // Mostly the bean's bone name; the rectangle logics put the name of what was hit.
    std::string name;
};

// The custom events of the tool framework. The first four carry a LogicData, the last the Tool itself.
inline constexpr const char* kLogicBeginEvent = "logic_begin";
inline constexpr const char* kLogicMoveEvent = "logic_move";
inline constexpr const char* kLogicDoneEvent = "logic_done";
inline constexpr const char* kLogicClickEvent = "logic_click";
inline constexpr const char* kCancelCurrentToolEvent = "cancel_current_tool";

}  // namespace tools
