/*
 * Carries calls between the C++ side and the Java more-games object, in both directions. Java
 * opens the link through nativeInit, which binds its object into java_; until then each query logs
 * and gives an empty result, and each command logs and does nothing. Queries then go through a
 * method index checked with has() before a JavaCall is made. In the other direction, Java's
 * download notice ends in onDownloadImagesFinished(), which passes it to the callback and the
 * delegate held by QUVMoreGameManager.
 */
#include "platform/moregames/MoreGamesJNI.h"

#include "platform/jni/AndroidLog.h"
#include "platform/moregames/QUVMoreGameDelegate.h"
#include "platform/moregames/QUVMoreGameManager.h"

namespace platform {

namespace {
// These values index kMethods, so both lists must keep the same order: Show is 2 and must name the
// third row. A method added to one list needs its place in the other.
enum Method {
    Init,
    RefreshIcons,
    Show,
    GetIconsPath,
    GetButtonImagePath,
    GetDefaultAppIconPath,
    GetFirstAppIconPath,
    GetSmallButtonImagePath
};

// Each row holds the Java name, the JNI signature and a message. The signature must match the Java
// declaration exactly: show takes an int and a HashMap and returns nothing.
constexpr JavaMethod kMethods[] = {
    {"init", "()V", "get Method init Failed!"},
    {"refreshIcons", "()V", "get Method refreshIcons Failed!"},
    {"show", "(ILjava/util/HashMap;)V", "get Method show Failed!"},
    {"getIconsPath", "()Ljava/util/ArrayList;", ""},
    {"getButtonImagePath", "()Ljava/lang/String;", "get Method getButtonImagePath Failed!"},
    {"getDefaultAppIconPath", "()Ljava/lang/String;", "get Method getDefaultAppIconPath Failed!"},
    {"getFirstAppIconPath", "()Ljava/lang/String;", "get Method getFirstAppIconPath Failed!"},
    {"getSmallButtonImagePath", "()Ljava/lang/String;", "get Method getSmallButtonImagePath Failed!"},
};

constexpr JavaBindingMessages kMessages{"get MoreGames class Failed!", "Cache Java Obj Failed!"};

MoreGamesJNI* instance = nullptr;
}  // namespace

// The first caller makes the object, be it Java's nativeInit or a C++ query that comes earlier;
// such an early query finds java_ unbound.
MoreGamesJNI* MoreGamesJNI::getInstance() {
    if (!instance) instance = new MoreGamesJNI();
    return instance;
}

MoreGamesJNI::MoreGamesJNI() : java_(kMethods) {}

bool MoreGamesJNI::init(JNIEnv* env, jobject obj) {
    return java_.bind(env, obj, kMessages);
}

// Java is handed a HashMap even when params is null, an empty one then. If the map can't be made,
// the call is dropped.
void MoreGamesJNI::show(int type, const std::map<std::string, std::string>* params) {
    if (!java_.has(Show)) return jniLog("MoreGamesJNI::show() failed!");
    JavaCall trip("show");
    jobject map = trip.newHashMap(params ? *params : std::map<std::string, std::string>{});
    if (map) trip.callVoidMethod(java_.object(), java_.id(Show), type, map);
}

void MoreGamesJNI::initMoreGame() {
    if (!java_.has(Init)) return jniLog("MoreGamesJNI::init failed!");
    java_.callVoid(Init);
}

void MoreGamesJNI::refresh() {
    if (!java_.has(RefreshIcons)) return jniLog("MoreGamesJNI::refresh() failed!");
    java_.callVoid(RefreshIcons);
}

// Gives the paths in the list's order and stops at the first element that is null or no String:
// "a", null, "c" gives just "a".
std::vector<std::string> MoreGamesJNI::getIconsPath() {
    std::vector<std::string> paths;
    if (!java_.has(GetIconsPath)) {
        jniLog("MoreGamesJNI::getIconsPath() failed!");
        return paths;
    }
    JavaCall trip("getIconsPath");
    jobject list = trip.callMethod<jobject>(java_.object(), java_.id(GetIconsPath), nullptr);
    jclass listClass = trip.findClass("java/util/ArrayList");
    jmethodID size = trip.methodId(listClass, "size", "()I");
    jmethodID get = trip.methodId(listClass, "get", "(I)Ljava/lang/Object;");
    jclass stringClass = trip.findClass("java/lang/String");
    // The Java part may answer with no list at all: that is an empty one.
    int count = list ? trip.callMethod(list, size, 0) : 0;
    for (int i = 0; i < count; ++i) {
        auto element = static_cast<jstring>(trip.callMethod<jobject>(list, get, nullptr, i));
        // The null test has to come first, since JNI's IsInstanceOf answers true for a null
        // object. The type test guards the unchecked cast to jstring above.
        if (!element || !trip.env()->IsInstanceOf(element, stringClass)) break;
        paths.push_back(trip.readString(element));
        // Frees the element's local reference in each round, so a long list doesn't pile them up.
        trip.deleteLocal(element);
        jniLog("----+++---%s", paths.back().c_str());
    }
    return paths;
}

// Shared by the four picture getters. A missing method and a null answer both give "", so only the
// log tells them apart.
std::string MoreGamesJNI::path(std::size_t method, const char* missing, const char* returnedNull) {
    if (!java_.has(method)) {
        jniLog("%s", missing);
        return "";
    }
    JavaCall trip("more-games picture");
    auto text = static_cast<jstring>(trip.callMethod<jobject>(java_.object(), java_.id(method), nullptr));
    if (!text) {
        jniLog("%s", returnedNull);
        return "";
    }
    std::string result = trip.readString(text);
    jniLog("----+++---%s", result.c_str());
    return result;
}

std::string MoreGamesJNI::getButtonImagePath() {
    return path(GetButtonImagePath, "get Method getButtonImagePath Failed!", "Method getButtonImagePath return NULL!");
}

std::string MoreGamesJNI::getSmallButtonImagePath() {
    return path(GetSmallButtonImagePath, "get Method getSmallButtonImagePath Failed!",
                "Method getSmallButtonImagePath return NULL!");
}

std::string MoreGamesJNI::getFirstAppIconPath() {
    return path(GetFirstAppIconPath, "get getFirstAppIconPath Failed!", "Method getFirstAppIconPath return NULL!");
}

std::string MoreGamesJNI::getDefaultAppIconPath() {
    return path(GetDefaultAppIconPath, "get Method getDefaultAppIconPath Failed!",
                "Method getDefaultAppIconPath return NULL!");
}

void MoreGamesJNI::onDownloadImagesFinished() {
    jniLog("----------->MoreGamesJNI::onDownloadImagesFinished()");
    auto* manager = QUVMoreGameManager::getInstance();
    if (manager->downloadImagesFinished) {
        jniLog("----------->MoreGamesJNI::downloadImagesFinished is not null");
        // The copy keeps the function alive while it runs, even if it replaces or clears the
        // manager's member. The delegate is read afterwards, so one set by the callback gets the
        // notice.
        auto call = manager->downloadImagesFinished;
        call();
    }
    if (manager->delegate) {
        jniLog("----------->MoreGamesJNI:delegate is not null");
        manager->delegate->downloadImagesFinished();
    }
}

}  // namespace platform

extern "C" {

// The VM finds this function by its exported name, which spells the Java package, class and
// method; renaming either side alone breaks the link.
JNIEXPORT void JNICALL Java_com_common_android_moregame_MoreGamesJni_nativeInit(JNIEnv* env, jobject thiz) {
    platform::MoreGamesJNI::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_common_android_moregame_MoreGamesJni_nativeMoreGamesIconDownloaded(JNIEnv*, jobject) {
    platform::MoreGamesJNI::getInstance()->onDownloadImagesFinished();
}
}
