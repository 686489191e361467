#include "engine/scene/Application.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
Application* current = nullptr;
}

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

}  // namespace engine
