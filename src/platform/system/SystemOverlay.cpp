/*
 * Picks the overlay that shows messages in the game and reports its closing to Java through a
 * static JNI call.
 */
#include "platform/system/SystemOverlay.h"

#include "platform/jni/JavaCall.h"
#include "platform/system/InGameOverlay.h"

namespace platform {

namespace {
SystemOverlay* installed = nullptr;
}  // namespace

SystemOverlay* SystemOverlay::current() {
    // Built on the first call and kept until the program ends, so the pointer stays valid.
    static InGameOverlayPresenter inGame;
    return installed ? installed : &inGame;
}

void SystemOverlay::install(SystemOverlay* overlay) {
    installed = overlay;
}

void SystemOverlay::closed(OverlayKind kind) {
    JavaCall trip("overlay closed");
    jclass overlay = trip.findClass("com/makeover/desktop/Overlay");
    jmethodID closed = trip.staticMethodId(overlay, "closed", "(I)V");
    trip.callVoidStatic(overlay, closed, static_cast<int>(kind));
}

}  // namespace platform
