#pragma once

#include <functional>
#include <string>

namespace engine {

// The game's application object: the platform calls it at launch, on going to the background and on
// coming back. Exactly one exists; the platform creates it before the engine starts.
class Application {
public:
    static Application* getInstance();

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Asked before the GL view is made.
    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // The frame interval the platform loop should keep (the director's setting).
    void setAnimationInterval(double seconds);

    // Shows a web page in the system's browser; false when it could not be asked to.
    bool openURL(const std::string& url);
    // Replaces the browser (tests see the pages asked for instead); an empty function restores it.
    using URLOpener = std::function<bool(const std::string& url)>;
    static void setURLOpener(URLOpener opener);
};

}  // namespace engine
