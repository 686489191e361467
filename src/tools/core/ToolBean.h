#pragma once

#include <string>

namespace engine {
class Node;
}

namespace tools {

// What a tool's operate logic works on, copied from the tool's row of its table.
struct ToolBean {
    engine::Node* operateNode = nullptr;  // the model; not held: it belongs to the scene
    std::string boneName;                 // skeleton slot or armature bone; also the name the logic reports
    std::string brushPath;
    std::string targetPath;  // target picture, or pattern, of painting logics
    std::string particle;    // empty for none
    std::string soundLoop;   // looped while the tool is in use
    std::string soundClick;  // played once on a tap
};

}  // namespace tools
