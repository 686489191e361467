/*
 * Keeps a pointer to the one application object, set by its constructor and cleared by its
 * destructor, and passes the frame interval on to the director. Web pages go to a replaceable
 * opener if one is set, otherwise to SDL.
 */
#include "engine/scene/Application.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
Application* current = nullptr;

Application::URLOpener& urlOpener() {
    static auto* opener = new Application::URLOpener();  // never destroyed: set and read until the process ends
    return *opener;
}
}  // namespace

Application* Application::getInstance() {
    return current;
}

Application::Application() {
    ENGINE_ASSERT(current == nullptr, "only one application object may exist");
    current = this;
}

Application::~Application() {
    if (current == this) current = nullptr;
}

void Application::setAnimationInterval(double seconds) {
    Director::getInstance()->setAnimationInterval(seconds);
}

bool Application::openURL(const std::string& url) {
    if (url.empty()) return false;
    // An empty std::function tests false, so after one is set the call falls through to SDL.
    if (const URLOpener& opener = urlOpener()) return opener(url);
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    ENGINE_WARN("cannot open %s: %s", url.c_str(), SDL_GetError());
    return false;
}

void Application::setURLOpener(URLOpener opener) {
    urlOpener() = std::move(opener);
}

}  // namespace engine
