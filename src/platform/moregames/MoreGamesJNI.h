#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/jni/JavaBinding.h"

namespace platform {

// The more-games object of the Java part (com.common.android.moregame.MoreGamesJni).
class MoreGamesJNI {
public:
    static MoreGamesJNI* getInstance();

    bool init(JNIEnv* env, jobject obj);
    // Lets go of the Java object: calls give their neutral values again.
    void unregister() { java_.unbind(); }

    // No parameters count as none.
    void show(int type, const std::map<std::string, std::string>* params);
    void initMoreGame();
    void refresh();
    std::vector<std::string> getIconsPath();
    std::string getButtonImagePath();
    std::string getSmallButtonImagePath();
    std::string getFirstAppIconPath();
    std::string getDefaultAppIconPath();

    void onDownloadImagesFinished();

    const JavaBinding& binding() const { return java_; }

private:
    MoreGamesJNI();
    std::string path(std::size_t method, const char* missing, const char* returnedNull);
    JavaBinding java_;
};

}  // namespace platform
