/*
 * Runs one lab command and gives back its exit code. run parses the words, answers an unusable
 * line on stderr with kBadUsage, and otherwise passes the options to the command's own method.
 * gallery and monkey need a content pack from playablePack before they hand over to the classes
 * that do the playing; open wraps one registered screen in the game's desktop program instead.
 */
#include "LabProgram.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "DesktopPaths.h"
#include "DesktopProgram.h"
#include "Gallery.h"
#include "LabApplication.h"
#include "Monkey.h"
#include "ScreenRegistry.h"
#include "platform/jni/JavaVmHost.h"
#include "support/TempFolder.h"

namespace lab {

namespace {
constexpr int kFailure = 1;
constexpr int kBadUsage = 2;

void complain(const std::string& message) {
    std::fprintf(stderr, "makeover-lab: %s\n", message.c_str());
}

std::string programFolder() {
    // SDL gives null when it can't tell the folder, which becomes "" here. The text is copied
    // before SDL's own buffer is freed.
    char* base = SDL_GetBasePath();
    std::string folder = base ? base : "";
    SDL_free(base);
    return folder;
}

// Tests the start of each word, so both "--data-dir X" and "--data-dir=X" count.
bool namesDataFolder(const std::vector<std::string>& args) {
    return std::any_of(args.begin(), args.end(),
                       [](const std::string& arg) { return arg.rfind("--data-dir", 0) == 0; });
}

}  // namespace

int LabProgram::run(const std::vector<std::string>& args) {
    LabCommandLine line = LabCommandLine::parse(args);
    if (!line.ok()) {
        complain(line.error());
        return kBadUsage;
    }
    const LabOptions& options = line.options();
    switch (options.command) {
        case LabOptions::Command::Help:
            std::fputs(LabCommandLine::usage().c_str(), stdout);
            return 0;
        case LabOptions::Command::List:
            return list();
        case LabOptions::Command::Open:
            return open(options);
        case LabOptions::Command::Gallery:
            return gallery(options);
        case LabOptions::Command::Monkey:
            return monkey(options);
    }
    return kBadUsage;
}

int LabProgram::list() const {
    for (const Screen* screen : ScreenRegistry::all()) {
        // A screen without states prints no line.
        for (const ScreenState& state : screen->states)
            std::printf("%s %s\n", screen->name.c_str(), state.name.c_str());
    }
    return 0;
}

int LabProgram::open(const LabOptions& options) const {
    const Screen* screen = ScreenRegistry::find(options.screen);
    if (!screen) {
        complain("no screen '" + options.screen + "' (see makeover-lab list)");
        return kBadUsage;
    }
    std::vector<std::string> args = options.windowArgs;
    // A screen opened in the lab starts from nothing saved, and leaves nothing in the player's own folder.
    support::TempFolder scratch;
    // A folder the developer named wins. scratch is declared before program, so it is destroyed
    // after it and lasts for the whole run.
    if (!namesDataFolder(args) && !scratch.path().empty()) args.insert(args.end(), {"--data-dir", scratch.path()});
    // LabApplication keeps a reference to the screen, not a copy, so the registry's screen must
    // outlive the program.
    desktop::DesktopProgram program([screen] { return std::make_unique<LabApplication>(*screen); });
    return program.run(args);
}

// The pack the developer named, or the one beside the program, with the game's Java part started on it: the item
// grids count their icons through it, as the game does, and without it they show empty. "" when there is none.
std::string LabProgram::playablePack(const LabOptions& options) const {
    std::string content = options.contentDir.empty() ? desktop::DesktopPaths::contentFolder(programFolder())
                                                     : desktop::DesktopPaths::absolute(options.contentDir);
    if (content.empty() || !std::filesystem::is_directory(content)) {
        complain("no content pack found; name one with --content DIR");
        return "";
    }
    platform::JavaVmSettings java;
    java.contentFolder = content;
    // A failed Java start is reported but doesn't end the run: the pack is still returned.
    if (std::string error = platform::JavaVmHost::start(java); !error.empty()) complain(error);
    return content;
}

int LabProgram::gallery(const LabOptions& options) const {
    std::string content = playablePack(options);
    if (content.empty()) return kFailure;
    return Gallery(options, content).run();
}

int LabProgram::monkey(const LabOptions& options) const {
    const Screen* screen = nullptr;
    // Without --screen the pointer stays null, and the whole game is played. An unknown name is
    // turned away here, before playablePack starts Java.
    if (!options.only.empty() && !(screen = ScreenRegistry::find(options.only.front()))) {
        complain("no screen '" + options.only.front() + "' (see makeover-lab list)");
        return kBadUsage;
    }
    std::string content = playablePack(options);
    if (content.empty()) return kFailure;
    return Monkey(options, content, screen).run();
}

}  // namespace lab
