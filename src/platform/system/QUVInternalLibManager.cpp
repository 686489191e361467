#include "platform/system/QUVInternalLibManager.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "platform/moregames/MoreGamesJNI.h"
#include "platform/system/LocalFiles.h"
#include "platform/system/NewBlastJNI.h"
#include "platform/system/QUVInternalLibNetworkDelegate.h"
#include "platform/system/SystemFunctionJNI.h"

namespace platform {

namespace {
constexpr int kMoreGamesFromSystem = 1;

SystemFunctionJNI* systemFunction() {
    return SystemFunctionJNI::getInstance();
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// The names albumFilePath gives: a stamp ("2026-03-07 09:05:30"), perhaps a counter ("-3"), ".jpg".
bool isAlbumFileName(const std::string& name) {
    std::size_t at = 0;
    auto digits = [&](std::size_t least, std::size_t most) {
        std::size_t start = at;
        while (at < name.size() && at - start < most && std::isdigit(static_cast<unsigned char>(name[at]))) ++at;
        return at - start >= least;
    };
    auto mark = [&](char c) {
        if (at >= name.size() || name[at] != c) return false;
        ++at;
        return true;
    };
    constexpr std::size_t kAny = std::string::npos;
    bool stamp = digits(1, kAny) && mark('-') && digits(2, 2) && mark('-') && digits(2, 2) && mark(' ') &&
                 digits(2, 2) && mark(':') && digits(2, 2) && mark(':') && digits(2, 2);
    if (!stamp || (mark('-') && !digits(1, kAny))) return false;
    return name.compare(at, kAny, ".jpg") == 0;
}

// The temporary files of album saves that were killed on the way, and no other file of the folder. Saves run one
// at a time on the engine's thread, so none of them is being written now.
void removeUnfinishedPhotos(const std::string& folder) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string suffix = engine::FileUtils::kPartSuffix;
    for (const std::string& name : files->listFiles(folder)) {
        if (!name.ends_with(suffix) || !isAlbumFileName(name.substr(0, name.size() - suffix.size()))) continue;
        if (!files->removeFile(folder + "/" + name)) ENGINE_WARN("cannot remove the unfinished photo %s", name.c_str());
    }
}
}  // namespace

QUVInternalLibManager* QUVInternalLibManager::getInstance() {
    static auto* instance = new QUVInternalLibManager();
    return instance;
}

void QUVInternalLibManager::setNetworkDelegate(QUVInternalLibNetworkDelegate* delegate) {
    networkDelegate_ = delegate;
    if (systemFunction()->isNetworkIsReady() && networkDelegate_) networkDelegate_->networkIsReady();
}

void QUVInternalLibManager::showNetworkAlert() {
    systemFunction()->showNetworkDlg();
}
void QUVInternalLibManager::popAlertDialog(const std::string& text) {
    systemFunction()->popAlertDialog(text);
}
bool QUVInternalLibManager::checkNetworkAvailable() {
    return systemFunction()->checkNetworkAvailable();
}
bool QUVInternalLibManager::isTablet() {
    return systemFunction()->isTabletAvailable();
}
void QUVInternalLibManager::rateUs() {
    systemFunction()->rateUs();
}

void QUVInternalLibManager::sendEmail(const std::string& subject, const std::string& body) {
    systemFunction()->sendEmail(subject, body);
}

void QUVInternalLibManager::sendEmailAndFilePic(const std::string& subject, const std::string& body,
                                                const std::string& picturePath) {
    systemFunction()->sendEmailAndFilePic(subject, body, picturePath);
}

void QUVInternalLibManager::endSession() {
    systemFunction()->endSession();
}
bool QUVInternalLibManager::hasRated() {
    return systemFunction()->hasRated();
}
void QUVInternalLibManager::showMoreGames() {
    MoreGamesJNI::getInstance()->show(kMoreGamesFromSystem, nullptr);
}
void QUVInternalLibManager::doNewsBlast() {
    NewBlastJNI::getInstance()->doNewsBlast();
}
void QUVInternalLibManager::refreshDCIM(const std::string& path) {
    systemFunction()->refreshDCIM(path);
}
std::string QUVInternalLibManager::getSDCardPath() {
    return systemFunction()->getSdCardPath();
}
void QUVInternalLibManager::makeToast(const std::string& text) {
    systemFunction()->makeToast(text);
}
int QUVInternalLibManager::listAssetFiles(const std::string& folder) {
    return systemFunction()->listAssetFiles(folder);
}
float QUVInternalLibManager::densityScale() {
    return systemFunction()->densityScale();
}

void QUVInternalLibManager::saveToAlbum(engine::Image* image, std::function<void(bool)> done, std::string album) {
    auto finish = [&done](bool saved) {
        if (done) done(saved);
    };
    std::string storage = getSDCardPath();
    // Without a storage path the album would land at the root of the file system.
    if (storage.empty() || !image) return finish(false);

    std::string folder = storage + "/" + album;
    createDirectory(folder.c_str());
    removeUnfinishedPhotos(folder);
    std::string stamp = timeStamp(engine::Clock::now());
    std::printf("%s\n", stamp.c_str());
    std::string path = albumFilePath(folder, stamp);
    finish(image->saveToFile(path, true));
    refreshDCIM(path);
}

std::string QUVInternalLibManager::timeStamp(double epochSeconds) {
    auto seconds = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    char buffer[100] = {};
    std::snprintf(buffer, sizeof buffer, "%d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return buffer;
}

// Two photos in the same second must not share a name, or the second would silently replace the first.
std::string QUVInternalLibManager::albumFilePath(const std::string& folder, const std::string& stamp) {
    std::string path = folder + "/" + stamp + ".jpg";
    for (int counter = 2; exists(path); ++counter) path = folder + "/" + stamp + "-" + std::to_string(counter) + ".jpg";
    return path;
}

bool QUVInternalLibManager::createDirectory(const char* path) {
    return LocalFiles::ensureDirectory(path);
}

}  // namespace platform
