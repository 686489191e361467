/*
 * Turns the argument list into launch options, or into one error message that stops the parsing.
 * parse hands each argument to parseOne, which may move the index on when an option's value is the
 * next argument. Failures go through fail, which stores the message and returns false, and that
 * false travels back up to end the loop. A non-empty error_ is what marks the line as unusable;
 * options set before the mistake stay set.
 */
#include "CommandLine.h"

#include <charconv>

namespace desktop {

namespace {
// Portrait, from a tablet's 3:4 to a phone's 9:16.
bool isPortraitShape(long width, long height) {
    // Both ratios are cross-multiplied, so nothing is rounded at the limits: 640x960 gives 2560 <=
    // 2880 and 10240 >= 8640, and passes.
    return 4 * width <= 3 * height && 16 * width >= 9 * height;
}

// The whole text must be a number: from_chars stops at the first character that does not fit, so
// "960x2" fails the end check, and a value too big for long comes back as an error. A minus sign
// is accepted, so the caller must check the range.
bool parseNumber(const std::string& text, long& value) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}
}  // namespace

CommandLine CommandLine::parse(const std::vector<std::string>& args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!line.parseOne(args, i)) break;
    }
    return line;
}

bool CommandLine::parseOne(const std::vector<std::string>& args, std::size_t& index) {
    std::string name = args[index];
    std::string inlineValue;
    bool hasInline = false;
    // Only a name with two dashes is split, and at its first equals sign, so the value may hold
    // more of them: --data-dir=/a=b gives /a=b.
    if (auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
        inlineValue = name.substr(equals + 1);
        name.resize(equals);
        hasInline = true;
    }
    const std::string* given = hasInline ? &inlineValue : nullptr;
    auto flag = [&](bool& field) {
        if (hasInline) return fail(name + " takes no value");
        field = true;
        return true;
    };
    std::string value;
    // The && keeps parseSize from running without a value and replacing the error already stored.
    if (name == "--size") return takeValue(name, args, index, given, value) && parseSize(value);
    if (name == "--data-dir") return takeValue(name, args, index, given, options_.dataDir);
    if (name == "--content") return takeValue(name, args, index, given, options_.contentDir);
    if (name == "--fullscreen") return flag(options_.fullscreen);
    if (name == "--mute") return flag(options_.mute);
    if (name == "--verbose") return flag(options_.verbose);
    if (name == "--help" || name == "-h") return flag(options_.help);
    if (name == "--version") return flag(options_.version);
    if (name.rfind('-', 0) == 0) return fail("unknown option " + name + " (see --help)");
    return fail("unexpected argument '" + name + "' (see --help)");
}

bool CommandLine::takeValue(const std::string& name, const std::vector<std::string>& args, std::size_t& index,
                            const std::string* inlineValue, std::string& value) {
    if (inlineValue) {
        value = *inlineValue;
    } else if (index + 1 < args.size()) {
        // Moves the caller's index onto the value, so that parse does not read it again as an
        // option. The next argument is taken whatever it looks like, even with a leading dash.
        value = args[++index];
    } else {
        return fail(name + " needs a value");
    }
    if (value.empty()) return fail(name + " needs a value");
    return true;
}

bool CommandLine::parseSize(const std::string& text) {
    auto cross = text.find('x');
    long width = 0, height = 0;
    if (cross == std::string::npos || !parseNumber(text.substr(0, cross), width) ||
        !parseNumber(text.substr(cross + 1), height)) {
        return fail("bad --size '" + text + "': expected WIDTHxHEIGHT, like 640x960");
    }
    if (width <= 0 || height <= 0) return fail("bad --size " + text + ": both sides must be positive");
    // Must come before the shape test: with both sides at most 16384 its products cannot overflow,
    // and the casts to int below lose nothing.
    if (width < kSmallestSide || height < kSmallestSide || width > kLargestSide || height > kLargestSide) {
        return fail("bad --size " + text + ": each side must lie between " + std::to_string(kSmallestSide) + " and " +
                    std::to_string(kLargestSide));
    }
    if (!isPortraitShape(width, height)) {
        return fail("bad --size " + text + ": the window must be portrait, between 3:4 and 9:16");
    }
    options_.width = static_cast<int>(width);
    options_.height = static_cast<int>(height);
    return true;
}

bool CommandLine::fail(std::string message) {
    error_ = std::move(message);
    return false;
}

std::string CommandLine::usage() {
    return "Usage: makeover [OPTION]...\n"
           "A storybook makeover game.\n"
           "\n"
           "  --size WxH        window size in points, portrait between 3:4 and 9:16\n"
           "                    (default: the largest 2:3 window that fits the screen)\n"
           "  --fullscreen      fill the screen; the game keeps its portrait shape\n"
           "  --mute            no music and no sound\n"
           "  --data-dir DIR    where settings, pictures and the album are kept\n"
           "                    (default: $XDG_DATA_HOME/makeover or ~/.local/share/makeover)\n"
           "  --content DIR     the content pack to play (default: the one beside the program)\n"
           "  --verbose         log what happens\n"
           "  --help            show this help\n"
           "  --version         show the version\n"
           "\n"
           "Mouse: press and drag is one finger; Ctrl+drag adds a mirrored second finger;\n"
           "the wheel pinches. Escape is the back key; Ctrl+Q quits.\n";
}

}  // namespace desktop
