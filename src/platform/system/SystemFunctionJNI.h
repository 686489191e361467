/*
 * Declares a single shared C++ object that passes system requests such as dialogs, mail and
 * network checks to a Java object held in a JavaBinding. getInstance() gives the object and init()
 * hands it the Java side, so init() comes before the requests.
 */
#pragma once

#include <string>

#include "platform/jni/JavaBinding.h"

namespace platform {

// The system-function object of the Java part (com.common.android.system.SystemFunction).
class SystemFunctionJNI {
public:
    static SystemFunctionJNI* getInstance();
    // Forgets the registered object; the next getInstance() starts unregistered.
    static void destroy();

    virtual ~SystemFunctionJNI() = default;
    // In JNI, a local reference ends with the native call that supplied it, and env is valid only
    // on its own thread.
    bool init(JNIEnv* env, jobject obj);

    void popAlertDialog(const std::string& text);
    void makeToast(const std::string& text);
    std::string getSdCardPath();
    bool checkNetworkAvailable();
    bool isTabletAvailable();
    float densityScale();
    void refreshDCIM(const std::string& path);
    int listAssetFiles(const std::string& folder);
    void rateUs();
    virtual void sendEmail(const std::string& subject, const std::string& body);
    virtual void sendEmailAndFilePic(const std::string& subject, const std::string& body,
                                     const std::string& picturePath);
    virtual void endSession();
    bool hasRated();
    bool isNetworkIsReady();
    void showNetworkDlg();
    virtual void notifyNetworkIsReady();

private:
    SystemFunctionJNI();
    bool registered(const char* failure) const;
    JavaBinding java_;
};

}  // namespace platform
