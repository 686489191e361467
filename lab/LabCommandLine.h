#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace lab {

struct LabOptions {
    enum class Command { Help, List, Open, Gallery, Monkey };

    Command command = Command::Help;
    std::string screen;                   // open
    std::vector<std::string> windowArgs;  // open: the game's own window options, passed on
    std::string folder;                   // gallery: where the pictures go
    engine::Size frameSize{640, 960};     // gallery
    std::vector<std::string> only;        // gallery: these screens alone; empty for all; monkey: at most one
    std::string contentDir;               // gallery, monkey: "" for the pack beside the program
    unsigned long long seed = 0;          // monkey
    long long events = 0;                 // monkey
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
    // Each option's name and a way to take its value (false, with the error set, when it has none); every other
    // word goes to `word`, false when it is not wanted.
    using Take = std::function<bool(std::string&)>;
    void parseOptions(const std::vector<std::string>& args,
                      const std::function<bool(const std::string&, const Take&)>& option,
                      const std::function<bool(const std::string&)>& word);
    void parseGallery(const std::vector<std::string>& args);
    void parseMonkey(const std::vector<std::string>& args);
    bool parseCount(const std::string& name, const std::string& text, unsigned long long& out);
    void parseSize(const std::string& text);
    void fail(std::string message);

    LabOptions options_;
    std::string error_;
};

}  // namespace lab
