/*
 * Turns a list of words, the command first, into LabOptions or one error message. For gallery and
 * monkey, parseOptions walks the remaining words and asks the command's own lambdas which it
 * accepts; they pull values through take and check them with parseCount or parseSize. The words
 * after open's SCREEN are kept unread. An error shows in ok(), so a caller asks that before it
 * uses options().
 */
#include "LabCommandLine.h"

#include <exception>
#include <optional>

#include "CommandLine.h"

namespace lab {

LabCommandLine LabCommandLine::parse(const std::vector<std::string>& args) {
    LabCommandLine line;
    LabOptions& options = line.options_;
    const std::string command = args.empty() ? "" : args[0];
    if (command.empty()) {
        line.fail("no command (see --help)");
    } else if (command == "--help" || command == "-h" || command == "help") {
        options.command = LabOptions::Command::Help;
    } else if (command == "list") {
        options.command = LabOptions::Command::List;
        if (args.size() > 1) line.fail("list takes nothing more");
    } else if (command == "open") {
        options.command = LabOptions::Command::Open;
        // A word that starts with '-' is no screen name, so "open --mute" fails here for want of a
        // SCREEN.
        if (args.size() < 2 || args[1].rfind('-', 0) == 0) {
            line.fail("open needs a SCREEN");
        } else {
            options.screen = args[1];
            options.windowArgs.assign(args.begin() + 2, args.end());
        }
    } else if (command == "gallery") {
        options.command = LabOptions::Command::Gallery;
        line.parseGallery(args);
    } else if (command == "monkey") {
        options.command = LabOptions::Command::Monkey;
        line.parseMonkey(args);
    } else {
        line.fail("unknown command '" + command + "' (see --help)");
    }
    return line;
}

// Starts after the command and stops at the first error. The callbacks get an option's name
// without its "=value", so both spellings compare alike; a callback that returns false has the
// word reported as unknown or unexpected.
void LabCommandLine::parseOptions(const std::vector<std::string>& args,
                                  const std::function<bool(const std::string&, const Take&)>& option,
                                  const std::function<bool(const std::string&)>& word) {
    for (std::size_t i = 1; i < args.size() && ok(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // A word with two dashes is split at its first '=': "--content=a=b" gives the name
        // "--content" and the value "a=b".
        if (auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name.resize(equals);
        }
        // Hands over the inline value or else the next word. Stepping i, captured by reference,
        // keeps that word from being read again as an argument of its own, so an option calls take
        // once.
        auto take = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
            } else if (i + 1 < args.size()) {
                out = args[++i];
            }
            if (out.empty()) fail(name + " needs a value");
            return !out.empty();
        };
        if (name.rfind('-', 0) == 0) {
            if (!option(name, take)) fail("unknown option " + name + " (see --help)");
        } else if (!word(name)) {
            fail("unexpected argument '" + name + "' (see --help)");
        }
    }
}

void LabCommandLine::parseGallery(const std::vector<std::string>& args) {
    auto option = [this](const std::string& name, const Take& take) {
        std::string value;
        if (name == "--size") {
            if (take(value)) parseSize(value);
        } else if (name == "--screen") {
            if (take(value)) options_.only.push_back(value);
        } else if (name == "--content") {
            take(options_.contentDir);
        } else {
            return false;
        }
        // True even when the value was bad: take or parseSize has set the error by then, and false
        // would mean that the name is unknown.
        return true;
    };
    auto word = [this](const std::string& name) {
        if (!options_.folder.empty()) return false;
        options_.folder = name;
        return true;
    };
    parseOptions(args, option, word);
    if (ok() && options_.folder.empty()) fail("gallery needs a DIR");
}

void LabCommandLine::parseMonkey(const std::vector<std::string>& args) {
    // Flags of their own, because 0 may be given: "--seed 0" counts as seeded though options_.seed
    // already holds 0.
    bool seeded = false, counted = false;
    auto option = [&](const std::string& name, const Take& take) {
        std::string value;
        unsigned long long number = 0;
        if (name == "--seed") {
            if (take(value) && parseCount(name, value, number)) options_.seed = number, seeded = true;
        } else if (name == "--events") {
            if (take(value) && parseCount(name, value, number))
                options_.events = static_cast<long long>(number), counted = true;
        } else if (name == "--screen") {
            if (!options_.only.empty()) fail("the monkey plays one screen or the whole game");
            if (take(value)) options_.only.push_back(value);
        } else if (name == "--content") {
            take(options_.contentDir);
        } else {
            return false;
        }
        return true;
    };
    parseOptions(args, option, [](const std::string&) { return false; });
    if (ok() && !seeded) fail("monkey needs --seed N");
    if (ok() && !counted) fail("monkey needs --events N");
}

// Takes 0 to 2^53, which also fits the long long of --events. On false, out may have changed
// ("12x" leaves 12), so callers store it after true.
bool LabCommandLine::parseCount(const std::string& name, const std::string& text, unsigned long long& out) {
    constexpr unsigned long long kMost = 1ULL << 53;
    std::size_t used = 0;
    try {
        out = std::stoull(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stoull stops at the first character it can't read, so "12x" uses 2 of 3 and is refused. It
    // also takes a minus sign and wraps round: "-18446744073709551615" comes out as 1, which
    // passes the limit but not the sign test.
    if (used == 0 || used != text.size() || text[0] == '-' || out > kMost) {
        fail(name + " needs a whole number, not '" + text + "'");
        return false;
    }
    return true;
}

// The same shapes the game's window takes.
void LabCommandLine::parseSize(const std::string& text) {
    // Builds a small command line for the game's own parser, so its rules and its error text serve
    // here too; on an error frameSize stays as it was.
    desktop::CommandLine size = desktop::CommandLine::parse({"--size", text});
    if (!size.ok()) return fail(size.error());
    options_.frameSize = {static_cast<float>(size.options().width), static_cast<float>(size.options().height)};
}

// Keeps the first message, since parsing may fail again before it stops. ok() tests for empty
// text, so a message must not be empty.
void LabCommandLine::fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
}

// The 640x960 in this text repeats the default of LabOptions::frameSize; change both together.
std::string LabCommandLine::usage() {
    return "Usage: makeover-lab COMMAND ...\n"
           "The developers' look at the game's screens.\n"
           "\n"
           "  list                     the screens and their notable states\n"
           "  open SCREEN [OPTION]...  show a screen in a window, set up as it needs; the options are\n"
           "                           the game's own (--size, --fullscreen, --mute, --content, ...)\n"
           "  gallery DIR [OPTION]...  play every screen unseen and write DIR/SCREEN-STATE.png for\n"
           "                           each of its notable states\n"
           "      --size WxH           the frame, portrait between 3:4 and 9:16 (default 640x960)\n"
           "      --screen NAME        only this screen; may be given again\n"
           "      --content DIR        the content pack (default: the one beside the program)\n"
           "  monkey --seed N --events N [OPTION]...\n"
           "                           play the whole game unseen by that many random events; the same\n"
           "                           seed plays the same run. Exits with 1 on a failed assertion, a\n"
           "                           file the pack lacks, a hang, a looped sound that outlives its\n"
           "                           scene, or a screen that neither touch nor the back key leads on from\n"
           "      --screen NAME        play this screen instead of the whole game\n"
           "      --content DIR        the content pack (default: the one beside the program)\n"
           "  --help                   show this help\n";
}

}  // namespace lab
