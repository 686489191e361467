#pragma once

#include <string>
#include <vector>

namespace desktop {

struct LaunchOptions {
    int width = 0, height = 0;  // 0: the largest window of the default shape that fits the screen
    bool fullscreen = false;
    bool mute = false;
    bool verbose = false;
    bool help = false;
    bool version = false;
    std::string dataDir;     // "": the user's data folder
    std::string contentDir;  // "": the pack beside the program
};

// What the player asked for on the command line. Anything it cannot use is one error, never a guess.
class CommandLine {
public:
    // The smallest and largest sides a window may ask for.
    static constexpr int kSmallestSide = 100;
    static constexpr int kLargestSide = 16384;

    // The arguments after the program's name.
    static CommandLine parse(const std::vector<std::string>& args);
    static std::string usage();

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const LaunchOptions& options() const { return options_; }

private:
    bool parseOne(const std::vector<std::string>& args, std::size_t& index);
    bool takeValue(const std::string& name, const std::vector<std::string>& args, std::size_t& index,
                   const std::string* inlineValue, std::string& value);
    bool parseSize(const std::string& text);
    bool fail(std::string message);

    LaunchOptions options_;
    std::string error_;
};

}  // namespace desktop
