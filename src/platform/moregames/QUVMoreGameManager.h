#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class QUVMoreGameDelegate;

// How the Java part brings its page on screen.
enum MoreGameAnimationType : int {
    MoreGameFromSystem = 1,
    MoreGameFromButton = 2,
};

// The more-games service: its page, and the pictures of the more-games button.
class QUVMoreGameManager {
public:
    static QUVMoreGameManager* getInstance();

    void show(MoreGameAnimationType type, const std::map<std::string, std::string>* params = nullptr);
    // Asks the Java part to start the service (its "init"; its "refreshIcons" is never asked from here).
    void refresh();
    std::vector<std::string> getIconsPath();
    std::string getButtonImagePath();
    std::string getSmallButtonImagePath();
    std::string getFirstAppIconPath();
    std::string getDefaultAppIconPath();

    // The button that shows the pictures; it clears this only while it is still the one set.
    QUVMoreGameDelegate* delegate = nullptr;
    std::function<void()> downloadImagesFinished;
    std::function<void()> moreGameDidAppear;
    std::function<void()> moreGameDidDisappear;

private:
    QUVMoreGameManager() = default;
};

}  // namespace platform
