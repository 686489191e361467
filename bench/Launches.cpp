#include <GLES2/gl2.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "Figures.h"
#include "engine/graphics/SdlGLView.h"
#include "platform/jni/JavaVmHost.h"
#include "scenes/story_steps/StoryRoad.h"
#include "support/TempFolder.h"

extern char** environ;

// A launch is timed from outside, from the moment its process is asked for to the byte it writes once its first
// frame is on the screen, so that loading the program and its libraries counts too.
namespace figures {

namespace {

constexpr int kLaunches = 3;  // of each, in turns

double launchSeconds(const std::string& program, const char* which) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args{program, "--launch", which};
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    char ready = 0;
    bool read = spawned == 0 && ::read(pipeEnds[0], &ready, 1) == 1;
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ::close(pipeEnds[0]);
    int status = 0;
    if (spawned == 0) ::waitpid(child, &status, 0);
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : 0;
}

void sayReady() {
    glFinish();
    char ready = '1';
    (void)::write(STDOUT_FILENO, &ready, 1);
}

}  // namespace

Launches measureLaunches(const std::string& program) {
    std::vector<double> game, bare;
    for (int i = 0; i < kLaunches; ++i) {
        game.push_back(launchSeconds(program, "game"));
        bare.push_back(launchSeconds(program, "bare"));
    }
    return {median(game), median(bare)};
}

int launchOnce(const std::string& which) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (which == "game") {
        // The game as the desktop starts it: the Java part, the window, the launch, one frame drawn.
        StoryRoad road;
        support::Player::Options options;
        options.rasterizeToScreen = true;
        road.launch(options);
        if (!road.player->isReady()) return 1;
        sayReady();
        road.end();
        return 0;
    }
    if (which == "bare") {
        // The same VM with nothing of the game's Java part in it (no class of the JDK has its start and pump, so
        // the part stops before it begins), and a window of the game's frame cleared once.
        support::TempFolder data;
        platform::JavaVmSettings settings;
        settings.contentFolder = support::Player::builtPack();
        settings.dataFolder = data.path();
        settings.bootClass = "java/lang/Object";
        platform::JavaVmHost::start(settings);
        engine::SdlGLView::Options window;
        window.frameSize = {640, 960};
        window.hidden = true;
        engine::Ptr<engine::SdlGLView> view = engine::SdlGLView::create("bare", window);
        if (!view || !platform::JavaVmHost::isRunning()) return 1;
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        view->swapBuffers();
        sayReady();
        return 0;
    }
    return 2;
}

}  // namespace figures
