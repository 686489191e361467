#pragma once

#include <string>
#include <vector>

namespace platform {

enum class OverlayKind { Alert = 1, Toast = 2, Rating = 3, MoreGames = 4 };

// Where the Java part's alerts, toasts, rating prompt and more-games page appear. On the desktop the game shows them
// inside its own window; whoever shows one reports its closing through closed().
class SystemOverlay {
public:
    virtual ~SystemOverlay() = default;
    virtual void show(OverlayKind kind, const std::string& text, const std::vector<std::string>& pictures) = 0;

    // The one in use; the game's own in-window overlay unless another was installed (not owned; null restores it).
    static SystemOverlay* current();
    static void install(SystemOverlay* overlay);
    // Tells the Java part that the player closed one.
    static void closed(OverlayKind kind);
};

}  // namespace platform
