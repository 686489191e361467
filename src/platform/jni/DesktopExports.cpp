// What the desktop's own Java classes call: the game's log, the overlay and the game's trips to the background.
#include <jni.h>

#include "engine/scene/Application.h"
#include "platform/jni/AndroidLog.h"
#include "platform/jni/JavaCall.h"
#include "platform/system/SystemOverlay.h"

using platform::JavaCall;

extern "C" {

// Java must pass the numbers of AndroidLog::Priority: 2 and 3 come out at the game's debug level,
// 4 and above at its info level.
JNIEXPORT void JNICALL Java_com_makeover_desktop_NativeLog_write(JNIEnv* env, jclass, jint priority, jstring tag,
                                                                 jstring text) {
    // Held in a local variable so that the pointer from c_str stays valid throughout the write.
    std::string tagText = JavaCall::readString(env, tag, "log");
    platform::AndroidLog::write(priority, tagText.c_str(), JavaCall::readString(env, text, "log"));
}

JNIEXPORT void JNICALL Java_com_makeover_desktop_Overlay_nativeShow(JNIEnv* env, jclass, jint kind, jstring text,
                                                                    jobjectArray pictures) {
    // The kind is cast without a check, so the Java constants must match OverlayKind. Null text
    // becomes an empty string, and a null array an empty list.
    platform::SystemOverlay::current()->show(static_cast<platform::OverlayKind>(kind),
                                             JavaCall::readString(env, text, "overlay"),
                                             JavaCall::readStrings(env, pictures, "overlay"));
}

JNIEXPORT void JNICALL Java_com_makeover_desktop_Lifecycle_nativeEnterBackground(JNIEnv*, jclass) {
    // Java may report this while there is no Application; the event is then ignored, not kept for
    // later.
    if (auto* application = engine::Application::getInstance()) application->applicationDidEnterBackground();
}

JNIEXPORT void JNICALL Java_com_makeover_desktop_Lifecycle_nativeEnterForeground(JNIEnv*, jclass) {
    if (auto* application = engine::Application::getInstance()) application->applicationWillEnterForeground();
}
}
