#include "platform/system/SystemFunctionJNI.h"

#include "platform/jni/AndroidLog.h"
#include "platform/system/QUVInternalLibManager.h"
#include "platform/system/QUVInternalLibNetworkDelegate.h"

namespace platform {

namespace {
constexpr const char* kUnit = "platform/system/SystemFunctionJNI.cpp";

enum Method {
    PopAlertDialog,
    MakeToast,
    RefreshDCIM,
    ListAssetFiles,
    GetSdCardPath,
    CheckNetworkAvailable,
    IsTablet,
    DensityScale,
    RateUs,
    SendMailByIntent,
    SendEmailAndFilePic,
    EndSession,
    IsRate,
    IsNetworkIsReady,
    ShowNetworkAlertDialog,
};

constexpr JavaMethod kMethods[] = {
    {"popAlertDialog", "(Ljava/lang/String;)V", "get Method popAlertDialog id Failed!"},
    {"makeToast", "(Ljava/lang/String;)V", "get Method makeToast id Failed!"},
    {"refreshDCIM", "(Ljava/lang/String;)V", "get MethodRefreshDCIM id Failed!"},
    {"listAssetFiles", "(Ljava/lang/String;)I", "get MethodListAsset id Failed!"},
    {"getSdCardPath", "()Ljava/lang/String;", "get MethodGetSdCardPath id Failed!"},
    {"checkNetworkAvailable", "()Z", "get MethodCheckNetworkAvailable id Failed!"},
    {"isTablet", "()Z", "get MethodIsTableAvailable id Failed!"},
    {"densityScale", "()F", "get MethodDensityScale id Failed!"},
    {"rateUs", "()V", "get MethodRateUs id Failed!"},
    {"sendMailByIntent", "(Ljava/lang/String;Ljava/lang/String;)V", "get MethodSendEmail id Failed!"},
    {"sendEmailAndFilePic", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
     "get MethodSendEmailAndFilePic id Failed!"},
    {"endSession", "()V", "get MethodEndSession id Failed!"},
    {"isRate", "()Z", "get MethodHasRated id Failed!"},
    {"isNetworkIsReady", "()Z", "get MethodIsNetworkIsReady id Failed!"},
    {"showNetworkAlertDialog", "()V", "get MethodShowNetworkDlg id Failed!"},
};

constexpr JavaBindingMessages kMessages{"get SystemFunction class Failed!", "Cache Java Obj Failed!"};

SystemFunctionJNI* instance = nullptr;

void trace(const char* operation) {
    jniLog("%s %s", kUnit, operation);
}
}  // namespace

SystemFunctionJNI* SystemFunctionJNI::getInstance() {
    if (!instance) instance = new SystemFunctionJNI();
    return instance;
}

void SystemFunctionJNI::destroy() {
    delete instance;
    instance = nullptr;
}

SystemFunctionJNI::SystemFunctionJNI() : java_(kMethods) {}

bool SystemFunctionJNI::init(JNIEnv* env, jobject obj) {
    return java_.bind(env, obj, kMessages);
}

bool SystemFunctionJNI::registered(const char* failure) const {
    if (java_.isBound()) return true;
    jniLog("%s", failure);
    return false;
}

void SystemFunctionJNI::popAlertDialog(const std::string& text) {
    if (!registered("SystemFunctionJNI::popAlertDialog() failed!")) return;
    if (!java_.has(PopAlertDialog)) return jniLog("pop error!MethodPopAlertDialog is null");
    java_.callVoid(PopAlertDialog, text);
}

void SystemFunctionJNI::makeToast(const std::string& text) {
    if (registered("SystemFunctionJNI::makeToast() failed!")) java_.callVoid(MakeToast, text);
}

std::string SystemFunctionJNI::getSdCardPath() {
    if (!registered("SystemFunctionJNI::getSdCardPath() failed!")) return "";
    return java_.call(GetSdCardPath, std::string());
}

// Whenever Java cannot answer a yes-or-no question (it is not there, lacks the method or throws), the answer is yes:
// the splash screen waits for the network until it hears that it is ready.
bool SystemFunctionJNI::checkNetworkAvailable() {
    if (!registered("SystemFunctionJNI::checkNetworkAvailable() failed!")) return true;
    return java_.call(CheckNetworkAvailable, true);
}

bool SystemFunctionJNI::isTabletAvailable() {
    if (!registered("SystemFunctionJNI::isTabletAvailable() failed!")) return true;
    return java_.call(IsTablet, true);
}

float SystemFunctionJNI::densityScale() {
    if (!registered("SystemFunctionJNI::densityScale() failed!")) return 0.0f;
    return java_.call(DensityScale, 0.0f);
}

void SystemFunctionJNI::refreshDCIM(const std::string& path) {
    if (!registered("SystemFunctionJNI::refreshDCIM() failed!")) return;
    trace("refreshDCIM");
    java_.callVoid(RefreshDCIM, path);
}

int SystemFunctionJNI::listAssetFiles(const std::string& folder) {
    if (!registered("SystemFunctionJNI::listAssetFiles() failed!")) return 0;
    trace("listAssetFiles");
    return java_.call(ListAssetFiles, 0, folder);
}

void SystemFunctionJNI::rateUs() {
    if (!registered("SystemFunctionJNI::rateUs() failed!")) return;
    trace("rateUs");
    java_.callVoid(RateUs);
}

void SystemFunctionJNI::sendEmail(const std::string& subject, const std::string& body) {
    if (registered("SystemFunctionManager::sendEmail() failed!")) java_.callVoid(SendMailByIntent, subject, body);
}

void SystemFunctionJNI::sendEmailAndFilePic(const std::string& subject, const std::string& body,
                                            const std::string& picturePath) {
    if (!registered("SystemFunctionManager::sendEmailAndFilePic() failed!")) return;
    java_.callVoid(SendEmailAndFilePic, subject, body, picturePath);
}

void SystemFunctionJNI::endSession() {
    if (!registered("SystemFunctionJNI::endSession() failed!")) return;
    trace("endSession");
    java_.callVoid(EndSession);
}

bool SystemFunctionJNI::hasRated() {
    if (!registered("SystemFunctionJNI::hasRated() failed!")) return true;
    return java_.call(IsRate, true);
}

bool SystemFunctionJNI::isNetworkIsReady() {
    if (!registered("SystemFunctionJNI::isNetworkIsReady() failed!")) return true;
    return java_.call(IsNetworkIsReady, true);
}

void SystemFunctionJNI::showNetworkDlg() {
    if (!registered("SystemFunctionJNI::showNetworkDlg() failed!")) return;
    trace("showNetworkDlg");
    java_.callVoid(ShowNetworkAlertDialog);
}

void SystemFunctionJNI::notifyNetworkIsReady() {
    auto* delegate = QUVInternalLibManager::getInstance()->getNetworkDelegate();
    if (!delegate) return;
    jniLog("----------->MoreGamesJNI:delegate is not null");
    delegate->networkIsReady();
}

}  // namespace platform

using platform::SystemFunctionJNI;

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_system_SystemFunction_nativeInit(JNIEnv* env, jobject thiz) {
    SystemFunctionJNI::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_common_android_system_SystemFunction_nativeDestroy(JNIEnv*, jobject) {
    SystemFunctionJNI::destroy();
}

JNIEXPORT void JNICALL Java_com_common_android_system_SystemFunction_nativeNotifyNetworkIsReady(JNIEnv*, jobject) {
    SystemFunctionJNI::getInstance()->notifyNetworkIsReady();
}
}
