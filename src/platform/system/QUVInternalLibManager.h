#pragma once

#include <functional>
#include <string>

namespace engine {
class Image;
}

namespace platform {

class QUVInternalLibNetworkDelegate;

// The system services of the Java part: the network notice, alerts and toasts, the album, the rating prompt,
// e-mail, the more-games page, the storage path and the number of files in a folder of the pack.
class QUVInternalLibManager {
public:
    static QUVInternalLibManager* getInstance();

    virtual ~QUVInternalLibManager() = default;

    // Calls the delegate at once when the Java part already reports the network ready (or is not there to ask).
    virtual void setNetworkDelegate(QUVInternalLibNetworkDelegate* delegate);
    virtual QUVInternalLibNetworkDelegate* getNetworkDelegate() { return networkDelegate_; }
    virtual void showNetworkAlert();
    virtual void popAlertDialog(const std::string& text);
    virtual bool checkNetworkAvailable();
    virtual bool isTablet();
    // Writes the picture as a JPEG named by the local time into the album's folder under the storage path, tells
    // `done` whether that worked, then asks the Java part to index the file. What an earlier save killed on the
    // way left in that folder is removed first.
    virtual void saveToAlbum(engine::Image* image, std::function<void(bool)> done, std::string album);
    virtual void rateUs();
    virtual void sendEmail(const std::string& subject, const std::string& body);
    virtual void sendEmailAndFilePic(const std::string& subject, const std::string& body,
                                     const std::string& picturePath);
    virtual void endSession();
    virtual bool hasRated();

    void showMoreGames();
    void doNewsBlast();
    void refreshDCIM(const std::string& path);
    std::string getSDCardPath();
    void makeToast(const std::string& text);
    int listAssetFiles(const std::string& folder);
    float densityScale();
    // True when the directory was made or is there already; parents are not made.
    bool createDirectory(const char* path);

    // The file a save in this second writes to: the stamp itself when it is free, otherwise the stamp and a counter.
    static std::string albumFilePath(const std::string& folder, const std::string& stamp);
    static std::string timeStamp(double epochSeconds);

protected:
    QUVInternalLibManager() = default;

private:
    QUVInternalLibNetworkDelegate* networkDelegate_ = nullptr;
};

}  // namespace platform
