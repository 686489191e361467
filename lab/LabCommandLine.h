#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace lab {

struct LabOptions {
    enum class Command { Help, List, Open, Gallery };

    Command command = Command::Help;
    std::string screen;                   // open
    std::vector<std::string> windowArgs;  // open: the game's own window options, passed on
    std::string folder;                   // gallery: where the pictures go
    engine::Size frameSize{640, 960};     // gallery
    std::vector<std::string> only;        // gallery: these screens alone; empty for all
    std::string contentDir;               // gallery: "" for the pack beside the program
};

// What the developer asked the lab for. Anything it cannot use is one error, never a guess.
class LabCommandLine {
public:
    static LabCommandLine parse(const std::vector<std::string>& args);
    static std::string usage();

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const LabOptions& options() const { return options_; }

private:
    void parseGallery(const std::vector<std::string>& args);
    void parseSize(const std::string& text);
    void fail(std::string message);

    LabOptions options_;
    std::string error_;
};

}  // namespace lab
